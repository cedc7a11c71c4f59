#pragma once

#include "platform/storage/Files.h"
#include "rules/ExtraKind.h"
#include "rules/Wave.h"

namespace orlena {

/// The limits of one extra kind; all zeros when the table lacks it.
ExtraLimits loadExtraLimits(platform::Files& files, ExtraKind kind);

}  // namespace orlena
