#pragma once

#include <algorithm>
#include <optional>

namespace engine {

/// A point or a movement in design units; y points up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (other.isEmpty()) return *this;
        if (isEmpty()) return other;
        return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }
    /// Empty when they do not overlap.
    constexpr Rect intersected(const Rect& other) const {
        if (!overlaps(other)) return {};
        return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    static constexpr Rect between(Point low, Point high) { return {low, {high.x - low.x, high.y - low.y}}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: where the two unit vectors and the origin of one space lie in another.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Point apply(Point point) const { return origin + turn(point); }

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }

    /// The point that `apply` takes to the given one; none when the space is scaled to nothing.
    constexpr std::optional<Point> unapply(Point point) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return std::nullopt;
        const Point offset = point - origin;
        return Point{(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                     (offset.y * xAxis.x - offset.x * xAxis.y) / area};
    }
};

}  // namespace engine
