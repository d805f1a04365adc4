#pragma once

#include <memory>

#include "app/SceneBase.h"

// The scene for an id of the scene table (0 to 5), or nullptr for any other id.
std::unique_ptr<SceneBase> CreateScene(int id);

// What the frame loop builds scenes with; tests give their own.
using SceneFactory = std::unique_ptr<SceneBase> (*)(int id);
