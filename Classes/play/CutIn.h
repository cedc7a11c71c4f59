#pragma once

#include "framework/Engine.h"

namespace orlena {

/// The three characters, by the numbers of their animation projects.
enum class Cast { rezu = 1, orlena = 2, zedoz = 3 };

/// A character's dramatic entrance over the whole frame. It takes every touch while it lasts, then calls
/// `onEnd` and removes itself.
NodePtr cutInOf(Cast who, std::function<void()> onEnd);

}  // namespace orlena
