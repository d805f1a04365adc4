/*
 * Keeps no state and draws nothing, just polling input each frame.
 */
#include "app/Scene_Standin.h"

#include "system/Input.h"

int Scene_Standin::Update() { return IsConfirm() || IsCancel() ? 1 : 0; }
