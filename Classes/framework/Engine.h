#pragma once

// The platform layer as every screen sees it.

#include <fmt/core.h>

#include "data/Account.h"
#include "data/Preferences.h"
#include "platform/animation/Figure.h"
#include "platform/base/Service.h"
#include "platform/scene/Button.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Shape.h"
#include "platform/storage/Files.h"
#include "platform/text/Label.h"

namespace orlena {

using namespace platform;

inline Files& files() {
    return service<Files>();
}

inline Preferences preferences() {
    return Preferences(service<Settings>());
}

inline Account account() {
    return {service<Settings>(), service<Secrets>()};
}

/// The present moment, which a repeatable run pins down.
std::time_t currentTime();

/// Every screen is laid out in this frame, which stands in the middle of the design area.
namespace frame {

inline constexpr Size size{640, 1139};
inline constexpr float width = size.width;
inline constexpr float height = size.height;
inline constexpr Vec2 centre = size.centre();

/// The point at fractions of the frame.
constexpr Vec2 at(double across, double up) {
    return size.fraction(across, up);
}

/// Tall enough to cover the frame while its overlay slides in.
inline constexpr Size backdropSize{width, height * 1.4};

}  // namespace frame
}  // namespace orlena
