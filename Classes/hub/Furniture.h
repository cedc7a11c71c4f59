#pragma once

#include "framework/Engine.h"

// Pieces that several of the hub's rooms show.

namespace orlena {

/// The hub's own children, from back to front. Rooms, settings and news stand at 0.
namespace hubZ {
inline constexpr int panel = 5;
inline constexpr int worldList = 8;
inline constexpr int footer = 10;
/// Added later than the footer, and so in front of it.
inline constexpr int overlay = 10;
inline constexpr int dialog = 13;
inline constexpr int alliance = 15;
inline constexpr int header = 20;
inline constexpr int overAll = 50;
}  // namespace hubZ

/// Where a room's heading hangs.
inline constexpr float headingY = frame::height * 0.82F;

/// A button at `scale` that bounces and sounds the forward cue before it acts.
std::shared_ptr<Button> bouncingButton(std::string_view picture, float scale, std::function<void()> action);
/// Lays a bar along a panel's upper and lower edge.
void addBars(Node& panel, std::string_view picture);

}  // namespace orlena
