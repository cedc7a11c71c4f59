/*
 * Builds one stage's button in three layers: the graded seal, the number on it and a tile of the
 * map behind it. A press goes through the wrapper made here, which plays the bounce and sound and
 * then hands the same sender to the caller's handler.
 */
#include "play/StageButton.h"

#include "framework/XTLayer.h"
#include "play/TileData.h"

namespace orlena {
namespace {

constexpr float buttonScale = 0.45F;

std::string sealPicture(int map, ClearGrade grade) {
    // The test for OVER comes first, so SKIPPED gets picture 3 only because it ranks below OVER.
    // Grades that match neither test get picture 1.
    const int look = grade >= ClearGrade::OVER ? 2 : grade == ClearGrade::SKIPPED ? 3 : 1;
    return fmt::format("res/game/target/{}{}.png", map, look);
}

}  // namespace

std::shared_ptr<Button> stageButton(int number, int map, ClearGrade grade, Button::Handler onPress) {
    auto seal = button(sealPicture(map, grade), [onPress = std::move(onPress)](Button& sender) {
        XTLayer::buttonMotion(sender, buttonScale, SeCue::ORGEL1);
        onPress(sender);
    });
    seal->setScale(buttonScale);
    seal->add(label(std::to_string(number), style::plain(font::target, 72)),
              {.at = seal->centre() + Vec2{0, 66}});

    const auto tile =
        seal->add(sprite(fmt::format("res/tile/{}/a.png", map)), {.at = seal->centre(), .z = -1});
    // The glowing rim breathes only behind a stage graded UNDER.
    if (grade == ClearGrade::UNDER) {
        tile->add(sprite(fmt::format("res/tile/{}/a_on.png", map)), {.at = tile->centre()})->run(rimPulse());
    }
    return seal;
}

}  // namespace orlena
