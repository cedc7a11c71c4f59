#pragma once

#include <optional>

#include "platform/storage/Files.h"
#include "rules/ExtraKind.h"
#include "rules/Wave.h"

namespace orlena {

/// The limits of one extra kind. None, and reported, when the table lacks them or they leave a wave nothing
/// to play with: a kind without them cannot be played.
std::optional<ExtraLimits> loadExtraLimits(platform::Files& files, ExtraKind kind);

}  // namespace orlena
