#pragma once

#include "framework/Engine.h"
#include "rules/ClearGrade.h"

namespace orlena {

/// A stage in a grid of stages: a seal that wears the stage's number and shows how well it was finished.
/// It bounces and sounds by itself before it calls `onPress`.
std::shared_ptr<Button> stageButton(int number, int map, ClearGrade grade, Button::Handler onPress);

}  // namespace orlena
