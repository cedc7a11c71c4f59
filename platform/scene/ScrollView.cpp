#include "platform/scene/ScrollView.h"

#include "platform/scene/Shape.h"

namespace platform {
namespace {

constexpr float dragThreshold = 12;
constexpr float pointsPerNotch = 90;
constexpr float restingSpeed = 8;
// Rates per second of exponential decays.
constexpr float glideFriction = 2.6F;
constexpr float edgeFriction = 28;
constexpr float springBack = 11;
constexpr float speedSmoothing = 24;

}  // namespace

ScrollView::ScrollView(Size size, const ScrollBarStyle& bar)
    : content_(add(layout(size))),
      bar_(add(std::make_shared<Shape>(std::vector<Vec2>{}),
               {.z = 1, .opacity = bar.alwaysShown ? 255 : 0, .color = bar.color})),
      barStyle_(bar) {
    setSize(size);
    setCascade(true);
    setClipping(true);
    setTouchMode(TouchMode::overseeing);
    setUpdating(true);
    layOut();
}

void ScrollView::setContentHeight(float height) {
    content_->setSize({width(), std::max(height, this->height())});
    scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0F, maxOffset());
    velocity_ = 0;
    layOut();
}

void ScrollView::moveContent(float offset) {
    offset_ = offset;
    layOut();
    if (barStyle_.alwaysShown) return;
    bar_->stopActions();
    bar_->setOpacity(180);
    bar_->run(act::sequence(act::delay(0.5), act::fadeOut(0.3)));
}

void ScrollView::layOut() {
    content_->setPosition({0, offset_ - maxOffset()});

    const float track = height() - 2 * barStyle_.inset.y - barStyle_.width;
    const float length = track * height() / std::max(content_->height() + 4 * std::abs(overshoot()), 1.0F);
    const float progress = maxOffset() > 0 ? std::clamp(offset_ / maxOffset(), 0.0F, 1.0F)
                           : offset_ > 0   ? 1.0F
                                           : 0.0F;
    const Vec2 top{width() - barStyle_.inset.x, (height() + track) / 2 - (track - length) * progress};
    bar_->setCorners(lineCorners(top, top - Vec2{0, length}, barStyle_.width));
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (dragging_) {
        velocity_ =
            std::lerp(std::exchange(draggedThisFrame_, 0) / seconds, velocity_, decay(speedSmoothing));
        return;
    }

    const float beyond = overshoot();
    if (velocity_ == 0 && beyond == 0) return;
    velocity_ *= decay(beyond == 0 ? glideFriction : edgeFriction);
    if (std::abs(velocity_) < restingSpeed) velocity_ = 0;
    if (velocity_ == 0 && std::abs(beyond) < 0.5F) return scrollTo(offset_);
    moveContent(offset_ + velocity_ * seconds - beyond * (1 - decay(springBack)));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!covers(touch.location)) return false;
    velocity_ = 0;
    draggedThisFrame_ = 0;
    fingerY_ = fromWorld(touch.location).y;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    dragging_ = dragging_ || (touch.location - touch.start).length() > dragThreshold;
    if (!dragging_) return;
    const float fingerY = fromWorld(touch.location).y;
    const float travel = fingerY - std::exchange(fingerY_, fingerY);
    const bool pullingOut = overshoot() * travel > 0;
    draggedThisFrame_ += travel;
    moveContent(offset_ + (pullingOut ? travel * 0.4F : travel));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!std::exchange(dragging_, false) && covers(touch.location)) onTap(touch);
}

void ScrollView::onTouchCancelled() {
    dragging_ = false;
}

bool ScrollView::onWheel(Vec2 point, float notches) {
    if (!covers(point)) return false;
    velocity_ = 0;
    moveContent(std::clamp(offset_ - notches * pointsPerNotch, 0.0F, maxOffset()));
    return true;
}

NodePtr ListView::addRow(float height) {
    rowsHeight_ += height;
    rows_.push_back(column_->add(layout({width(), height}), {.at = Vec2{0, -rowsHeight_}}));
    setContentHeight(rowsHeight_);
    column_->setPosition({0, content().height()});
    return rows_.back();
}

void ListView::removeAllRows() {
    column_->removeAllChildren();
    rows_.clear();
    rowsHeight_ = 0;
    setContentHeight(0);
}

void ListView::onTap(const Touch& touch) {
    const auto row =
        std::ranges::find_if(rows_, [&](const NodePtr& each) { return each->covers(touch.location); });
    if (row != rows_.end() && onSelect_) onSelect_(static_cast<std::size_t>(row - rows_.begin()));
}

std::shared_ptr<ScrollView> scrollView(Size size, const ScrollBarStyle& bar) {
    return std::make_shared<ScrollView>(size, bar);
}

std::shared_ptr<ListView> listOfRows(Size size, const ScrollBarStyle& bar) {
    return std::make_shared<ListView>(size, bar);
}

}  // namespace platform
