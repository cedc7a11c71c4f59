/*
 * Builds small nodes out of the engine's sprites, buttons and labels and returns them for the
 * caller to place, except that addQuestionMark adds its node to the frame it is given. Pieces that
 * move have their endless actions started while they are built, so placing them is enough.
 */
#include "framework/Widgets.h"

#include "framework/MoveKavel.h"

namespace orlena {
namespace {

class Shield : public Node {
public:
    Shield() { setTouchMode(TouchMode::swallowing); }

protected:
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

std::string faceAnimation(int face) {
    return fmt::format("1/{}", face);
}

}  // namespace

NodePtr touchShield() {
    return std::make_shared<Shield>();
}

std::shared_ptr<Button> answerButton(std::string_view picture, std::string text, Button::Handler action) {
    return captioned(button(picture, std::move(action)), std::move(text), style::heavy(54));
}

std::shared_ptr<Button> optionStr(std::string text, Button::Handler action) {
    return captioned(button("res/config/frame2.png", "res/config/frame2_on.png", std::move(action)),
                     std::move(text), style::outlined(28));
}

std::shared_ptr<Sprite> scrollTrack(float height) {
    return nineSlice("res/home/scroll.png", {20, height}, Rect{{10, 10}, {20, 180}});
}

std::shared_ptr<Sprite> selectionRing() {
    auto ring = sprite("res/game/select.png");
    ring->run(MoveKavel::spin(4.2));
    ring->add(sprite("res/game/select_light.png"), {.at = ring->centre(), .scale = 0.6, .z = 2})
        ->run(MoveKavel::pulse(1.2, 0, 1.2, 255));
    return ring;
}

std::shared_ptr<Sprite> clockEmblem(const NodePtr& caption, float gap) {
    using namespace act;
    auto face = sprite("res/extra/pause/pause1.png");
    face->set({.scale = 0.5, .cascade = true});
    const Vec2 middle = face->centre();

    // The picture is set 22 below the middle, then 14 below it a second later, and so on in turns,
    // which gives the tick without a glide.
    const Vec2 raised = middle - Vec2{0, 14};
    face->add(sprite("res/extra/pause/pause2.png"), {.at = raised})
        ->run(forever(place(middle - Vec2{0, 22}), delay(1), place(raised), delay(1)));
    face->add(sprite("res/extra/pause/pause3.png"), {.at = middle})->run(forever(sineOut(rotateBy(2, 90))));
    face->add(sprite("res/extra/pause/pause4.png"), {.at = middle})->run(forever(sineOut(rotateBy(4, -90))));
    // In the face's own space y is 0 at its lower edge, so with a middle at 100 and a gap of 20
    // the caption goes to -120. The face's scale of 0.5 halves that on screen.
    face->add(caption, {.at = Vec2{middle.x - 1, -middle.y - gap}, .z = 10})
        ->run(MoveKavel::pulse(2, 16, 1, 255));
    return face;
}

NodePtr addQuestionMark(Node& frame) {
    using namespace act;
    const Vec2 foot = frame.centre() - Vec2{0, 100};
    const Action stretch = sequence(scaleTo(0.3, 0.8, 1.3), delay(0.4), scaleTo(0.26, 1.3, 0.7));
    auto mark = frame.add(sprite("res/home/stage/ques.png"), {.at = foot, .anchor = Anchor::bottom, .z = 1});
    // The hop starts and lands at `foot`. It takes 0.8 seconds and the stretch 0.96, so the mark
    // is already flattening when it lands.
    mark->run(forever(delay(0.6), scaleTo(0.2, 1.3, 0.7), together(stretch, jumpTo(0.8, foot, 80, 1)),
                      scaleTo(0.2, 1)));
    return mark;
}

std::shared_ptr<Figure> character(int number, int face) {
    return figure(std::to_string(number), faceAnimation(face));
}

void showFace(Figure& figure, int face) {
    // Entering the new animation at the current frame keeps the body from jumping back to its
    // start.
    figure.play(faceAnimation(face), 0, figure.frame());
}

}  // namespace orlena
