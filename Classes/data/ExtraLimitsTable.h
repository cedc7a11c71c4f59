#pragma once

#include <optional>

#include "platform/storage/Files.h"
#include "rules/ExtraKind.h"
#include "rules/Wave.h"

namespace orlena {

/// The limits of one extra kind. None, and reported, when the table lacks them or they are not
/// `ExtraLimits::playable`: a kind without them starts no wave.
std::optional<ExtraLimits> loadExtraLimits(platform::Files& files, ExtraKind kind);

}  // namespace orlena
