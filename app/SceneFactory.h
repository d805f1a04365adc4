#pragma once

#include <memory>

#include "app/SceneBase.h"

// The scene for an id of the scene table (Ini to Album), or nullptr for any other id.
std::unique_ptr<SceneBase> CreateScene(SceneId id);

// What the frame loop builds scenes with; tests give their own.
using SceneFactory = std::unique_ptr<SceneBase> (*)(SceneId id);
