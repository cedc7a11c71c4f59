#pragma once

#include "framework/Engine.h"

// The look of the hub's header and footer, which the story's guided tour shows as well.

namespace orlena {

enum class Room { title = 0, home = 1, stage = 2, library = 3, shop = 4, options = 5 };

inline constexpr float roomButtonScale = 0.5F;

/// What the header calls a room.
std::string roomName(Room room);
/// Where a room's button stands across the frame.
float roomButtonX(Room room);

/// Writes the home room's name on a header, and returns the label.
std::shared_ptr<Label> addRoomName(Node& header);
/// The strip with a button for each room. `onPress` gives all the feedback.
std::shared_ptr<Sprite> roomFooter(const std::function<void(Room, Button&)>& onPress);
/// Brings the two in from beyond the frame's upper and lower edge.
void slideInFrame(Node& header, Node& footer);

}  // namespace orlena
