#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>

namespace platform {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A point or an offset, in points, with y upwards. It takes any numbers, so that layout arithmetic
/// needs no casts.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up)
        : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;

    /// The point at fractions of this size.
    constexpr Vec2 fraction(double across, double up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return fraction(0.5, 0.5); }
};

/// An upright rectangle; `origin` is the corner with the smallest coordinates.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    /// The smallest rectangle around the two, of which an empty one does not count.
    constexpr Rect joined(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
        return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
    }

    /// Larger by `margin` on every side.
    constexpr Rect grown(float margin) const {
        return {origin - Vec2{margin, margin}, {size.width + 2 * margin, size.height + 2 * margin}};
    }

    /// What the two have in common, which may be empty.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}};
    }
};

/// Maps one space into another: `xAxis` and `yAxis` are where the unit vectors go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    /// Scales about `pivot`, turns clockwise about it, and puts it at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
        Transform result{{scale.x, 0}, {0, scale.y}, {}};
        if (degrees != 0) {
            constexpr float radiansPerDegree = 3.14159265F / 180;
            const float sine = std::sin(degrees * radiansPerDegree);
            const float cosine = std::cos(degrees * radiansPerDegree);
            result.xAxis = Vec2{cosine, -sine} * scale.x;
            result.yAxis = Vec2{sine, cosine} * scale.y;
        }
        result.offset = position - result.direction(pivot);
        return result;
    }

    constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return direction(point) + offset; }

    /// The upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
        return {apply(rect.centre()) - size.centre(), size};
    }

    /// The point that maps to `point`; none when the space is squashed flat.
    constexpr std::optional<Vec2> unapply(Vec2 point) const {
        const float area = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (area == 0) return std::nullopt;
        const Vec2 from = point - offset;
        return Vec2{(from.x * yAxis.y - from.y * yAxis.x) / area,
                    (from.y * xAxis.x - from.x * xAxis.y) / area};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.apply(inner.offset)};
    }
};

}  // namespace platform
