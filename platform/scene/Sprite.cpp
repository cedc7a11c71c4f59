#include "platform/scene/Sprite.h"

#include <array>

#include "platform/base/Service.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

/// What is drawn in the place of a picture that is damaged: a dim square, by which the player can still find
/// what it was.
constexpr Color standInShade{0, 0, 0};
constexpr float standInAlpha = 0.35F;

/// Where the three slices of one axis begin and end, in the picture and on the sprite.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;

    Cuts(float whole, float middleStart, float middleEnd, float length)
        : source{0, middleStart, middleEnd, whole} {
        const float rims = middleStart + whole - middleEnd;
        const float squeeze = rims > length ? length / rims : 1;
        target = {0, middleStart * squeeze, length - (whole - middleEnd) * squeeze, length};
    }
};

}  // namespace

bool Sprite::setPicture(std::string_view name) {
    auto picture = service<PictureCache>().find(name);
    if (!picture) {
        lacksPicture_ = !picture_;
        return false;
    }
    picture_ = std::move(picture);
    lacksPicture_ = false;
    setTextureRect({{}, picture_->size()});
    return true;
}

void Sprite::setTextureRect(const Rect& source) {
    source_ = source;
    setSize(source.size);
}

void Sprite::exchangePicture(std::shared_ptr<Picture>& other) {
    if (!picture_ || !other) return;
    picture_.swap(other);
    source_ = {{}, picture_->size()};
}

bool Sprite::solid() const {
    return blend_ == Blend::normal && (picture_ ? picture_->opaque() : !lacksPicture_);
}

void Sprite::draw(Renderer& renderer, const Transform& transform, float alpha) {
    const Rect box{{}, size()};
    if (box.empty()) return;
    const Paint paint{color(), alpha, blend_};
    if (!picture_) {
        if (lacksPicture_) return drawDamaged(renderer, transform, alpha);
        return renderer.fillRect(box, transform, paint);
    }

    // Whether the pixels are lost is known only where drawing waits for them.
    const Transform placed = flipped_ ? transform * Transform{{-1, 0}, {0, 1}, {width(), 0}} : transform;
    if (!middle_) {
        if (!renderer.drawPicture(*picture_, source_, box, placed, paint))
            drawDamaged(renderer, transform, alpha);
        return;
    }

    // Picture rows count from the top, so the middle's lowest y is its upper edge.
    const Cuts across(source_.size.width, middle_->left(), middle_->right(), width());
    const Cuts down(source_.size.height, middle_->bottom(), middle_->top(), height());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& xs, const auto& ys) {
                return Rect{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            };
            Rect source = slice(across.source, down.source);
            Rect target = slice(across.target, down.target);
            source.origin += source_.origin;
            target.origin.y = height() - target.top();
            if (!target.empty() && !renderer.drawPicture(*picture_, source, target, placed, paint))
                return drawDamaged(renderer, transform, alpha);
        }
    }
}

void Sprite::drawDamaged(Renderer& renderer, const Transform& transform, float alpha) {
    renderer.fillRect({{}, size()}, transform, {standInShade, alpha * standInAlpha});
}

std::shared_ptr<Sprite> sprite(std::string_view picture) {
    auto node = std::make_shared<Sprite>();
    node->setPicture(picture);
    return node;
}

std::shared_ptr<Sprite> rectangle(Size size, Color color) {
    auto node = std::make_shared<Sprite>();
    node->setSize(size);
    node->setColor(color);
    return node;
}

std::shared_ptr<Sprite> nineSlice(std::string_view picture, Size size, std::optional<Rect> middle) {
    auto node = sprite(picture);
    if (!node->picture()) return node;
    const Vec2 third = node->fraction(1.0 / 3, 1.0 / 3);
    node->setNineSlice(middle.value_or(Rect{third, {third.x, third.y}}));
    node->setSize(size);
    return node;
}

}  // namespace platform
