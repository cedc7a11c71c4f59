/*
 * Draws the hub's header name and footer buttons from one table, which gives each room its icon,
 * name and place. The footer's buttons only report the pressed room to the caller.
 */
#include "framework/HubFrame.h"

#include "framework/MoveKavel.h"
#include "framework/Styles.h"

namespace orlena {
namespace {

struct RoomLook {
    Room room;
    std::string_view icon;
    std::string_view name;
    float across;
};

// The order must follow Room from home on, because lookOf picks an entry by position and does not
// compare the room field.
constexpr RoomLook looks[] = {
    {Room::home, "home", "魔女の家", 0.14F},        {Room::stage, "stage", "魔女の試練", 0.32F},
    {Room::library, "library", "本棚を見る", 0.5F}, {Room::shop, "item", "魔法の道具屋", 0.68F},
    {Room::options, "config", "設定変更", 0.86F},
};

// Home, 1, gives entry 0 and options, 5, gives entry 4. Title, 0, would give -1 and is raised to
// 0, so it shares home's look.
const RoomLook& lookOf(Room room) {
    return looks[std::max(static_cast<int>(room) - 1, 0)];
}

}  // namespace

std::string roomName(Room room) {
    return std::string(lookOf(room).name);
}

float roomButtonX(Room room) {
    return frame::width * lookOf(room).across;
}

std::shared_ptr<Label> addRoomName(Node& header) {
    return header.add(label(roomName(Room::home), style::medium(24, ink::ivory)),
                      {.at = header.fraction(0.08, 0.56), .anchor = Anchor::left});
}

std::shared_ptr<Sprite> roomFooter(const std::function<void(Room, Button&)>& onPress) {
    auto footer = sprite("res/footer.png");
    const auto buttons = footer->add(menu());
    for (const RoomLook& look : looks) {
        // Each handler keeps its own copy of onPress and the room, since it outlives this call.
        buttons->add(button(fmt::format("res/icon/{}_off.png", look.icon),
                            fmt::format("res/icon/{}_on.png", look.icon),
                            [onPress, room = look.room](Button& sender) { onPress(room, sender); }),
                     {.at = Vec2{roomButtonX(look.room), 43}, .scale = roomButtonScale});
    }
    return footer;
}

// Replaces any earlier position and anchor. Each strip starts exactly its own height outside,
// touching the frame's edge, whatever its picture's size.
void slideInFrame(Node& header, Node& footer) {
    const Vec2 top = frame::at(0.5, 1);
    const Vec2 bottom = frame::at(0.5, 0);
    header.set({.at = top + Vec2{0, header.height()}, .anchor = Anchor::top});
    footer.set({.at = bottom - Vec2{0, footer.height()}, .anchor = Anchor::bottom});
    header.run(MoveKavel::modalUp(0.3, top));
    footer.run(MoveKavel::modalUp(0.3, bottom));
}

}  // namespace orlena
