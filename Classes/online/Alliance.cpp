/*
 * Builds the main page of the alliance screen and slides side pages in beside it. The main page
 * lives in one container, which leaves to the left as a side page comes from the right and returns
 * when that page closes. The backdrop is outside the container and so stays put. The list and the
 * own alliance are asked for last, because their replies fill nodes made here.
 */
#include "online/Alliance.h"

#include "online/AllianceSearch.h"
#include "online/Controls.h"
#include "online/NameChange.h"

namespace orlena {
namespace {

constexpr int panelZ = 50;
// A page as large as the frame, centred half a width past an edge, is just out of view: with a
// width of 640 it would span -640 to 0.
constexpr Vec2 leftOfFrame = frame::at(-0.5, 0.5);
constexpr Vec2 rightOfFrame = frame::at(1.5, 0.5);

Action slideTo(Vec2 point) {
    return act::easeOut(0.3, act::moveTo(0.6, point));
}

/// A button's handler that bounces it and sounds the forward cue before `action`.
Button::Handler forward(float scale, std::function<void()> action) {
    return [scale, action = std::move(action)](Button& sender) {
        XTLayer::buttonMotion(sender, scale, SeCue::ORGEL1);
        action();
    };
}

}  // namespace

bool Alliance::init() {
    allianceShow();
    return true;
}

void Alliance::backIn() {
    backdrop->run(act::sequence(act::delay(0.2), act::fadeTo(0.2, 160)));
}

void Alliance::allianceShow() {
    backdrop = addBackdrop(0, color::black, {2 * frame::width, 2 * frame::height});
    container = add(platform::container(frame::size), {.at = frame::centre});
    container->add(sprite("res/alliance/title2.png"),
                   {.at = frame::at(0, 0.86), .anchor = Anchor::left, .scale = 0.5, .z = 2});
    addButtons();
    listBackground = container->add(sprite("res/home/stage/s1.jpg"), {.at = frame::centre, .cascade = true});
    getAlliance();
    // The own panel is added to listBackground, which must exist by now. There is no earlier panel
    // to remove, hence false.
    getPlayerAlliance(false);
}

void Alliance::addButtons() {
    const auto buttons = container->add(menu(), {.z = 1});
    const auto addTab = [&buttons](std::string_view picture, double up, std::function<void()> action) {
        constexpr float scale = 0.5F;
        buttons->add(button(picture, forward(scale, std::move(action))),
                     {.at = frame::at(1, up), .anchor = Anchor::right, .scale = scale});
    };
    // The flag is read at the tap, so this one button deletes for a leader and founds for others.
    // Until the own alliance is known it founds.
    addTab("res/alliance/create.png", 0.9, [this] { ownerFlag ? confirmDeletion() : createAlliance(); });
    addTab("res/alliance/search.png", 0.8, [this] { openSearch(); });
    buttons->add(optionStr("名前変更", forward(1, [this] { popIn(NameChange::create(), panelZ); })),
                 {.at = frame::at(0.5, 0.1) + Vec2{0, 70}});
    buttons->add(backButton([this] { close(0.2); }), {.at = Vec2{frame::centre.x, 120}});
}

void Alliance::openSearch() {
    popIn(AllianceSearch::create(), panelZ)->setCall([this](AllianceSearch& panel) {
        searchAlliance(panel.getSearchId());
    });
}

NodePtr Alliance::openPage(std::string heading) {
    // The slide starts slowly, so the button that opens a page is still there for a second tap.
    if (!sidePage_.expired()) return nullptr;
    const NodePtr page = add(platform::container(frame::size), {.at = rightOfFrame});
    // Held weakly, so the removal that ends closePage also makes room for the next page, with
    // nothing to reset.
    sidePage_ = page;
    // The button belongs to the page, so its handler takes a reference. A shared pointer would be
    // a cycle that keeps the page alive and sidePage_ from expiring.
    page->add(backButton([this, &page = *page] { closePage(page); }), {.at = Vec2{frame::centre.x, 36}});
    // A little smaller than in a ranking, because the hub's header stays in front of this screen.
    NodePtr parchment = page->add(sprite("res/ranking/frame.png"), {.at = frame::centre, .scale = 0.94});
    addHeading(*parchment, std::move(heading));

    container->run(slideTo(leftOfFrame));
    page->run(slideTo(frame::centre));
    return parchment;
}

void Alliance::closePage(Node& page) {
    // A second tap on the back button would start both slides again.
    page.setTouchable(false);
    container->run(slideTo(frame::centre));
    page.run(act::sequence(slideTo(rightOfFrame), act::removeSelf()));
}

}  // namespace orlena
