// Plain geometry of the UI layer, in points: positions, sizes, rectangles, insets, and the 2D
// affine transform views carry (x' = a·x + c·y + tx, y' = b·x + d·y + ty).
#pragma once

#include <algorithm>
#include <cmath>

namespace velkor::platform::ui {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
  Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
  double width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct EdgeInsets {
  double top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const EdgeInsets&) const = default;
};

// Sizes are kept as given: a negative width is not normalised, and isEmpty() counts it as empty.
struct Rect {
  Point origin;
  Size size;
  Rect() = default;
  Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  Rect(Point o, Size s) : origin(o), size(s) {}
  bool operator==(const Rect&) const = default;

  double minX() const { return origin.x; }
  double minY() const { return origin.y; }
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  double width() const { return size.width; }
  double height() const { return size.height; }
  Point center() const { return {midX(), midY()}; }
  bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  // The far edges are excluded, so of two rectangles that meet at x = 100 only the right one
  // contains a point there.
  bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
  bool intersects(const Rect& o) const {
    // Rectangles that merely touch do not intersect. A zero-width one strictly inside another
    // does, although their intersection is empty.
    return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
  }
  Rect intersection(const Rect& o) const {
    double x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
    double x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
    // Without overlap the size is zero, never negative: spans 0 to 10 and 20 to 30 give width 0 at
    // x = 20.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
  Rect inset(const EdgeInsets& i) const {
    // Nothing is clamped: width 10 with 6 on both sides gives -2, which is empty. Negative insets
    // grow the rectangle.
    return Rect(origin.x + i.left, origin.y + i.top, size.width - i.left - i.right, size.height - i.top - i.bottom);
  }
};

// The default values are the identity, which identity(), isIdentity() and the singular case of
// inverted() rely on.
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const AffineTransform&) const = default;

  static AffineTransform identity() { return {}; }
  static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // A quarter turn takes (1, 0) to (0, 1), which is clockwise on screen where y grows downwards.
  static AffineTransform rotation(double radians) {
    double s = std::sin(radians), co = std::cos(radians);
    return {co, s, -s, co, 0, 0};
  }
  static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

  // The comparison is exact, so a rotation by a full turn, whose sine is not quite 0 in floating
  // point, does not count as identity.
  bool isIdentity() const { return *this == AffineTransform{}; }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// `this` applied first, then `then` (row-vector order, as the phone platform composes).
  AffineTransform concat(const AffineTransform& then) const {
    const AffineTransform& t = then;
    // Order matters: scale(2, 2).concat(translation(10, 0)) takes x = 1 to 12, while the reverse
    // order takes it to 22.
    return {a * t.a + b * t.c, a * t.b + b * t.d, c * t.a + d * t.c, c * t.b + d * t.d,
            tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
  }
  // These three apply the new step before the existing transform, so translation(10, 0).scaled(2,
  // 2) leaves the offset at 10 and takes x = 1 to 12.
  AffineTransform scaled(double sx, double sy) const { return scale(sx, sy).concat(*this); }
  AffineTransform rotated(double r) const { return rotation(r).concat(*this); }
  AffineTransform translated(double x, double y) const { return translation(x, y).concat(*this); }
  double determinant() const { return a * d - b * c; }
  /// The inverse; a singular transform (scale 0) has none and answers identity with ok = false.
  AffineTransform inverted(bool* ok = nullptr) const {
    double det = determinant();
    // Set before the early return, so the caller's flag is written in both cases. The test is for
    // exactly zero; a tiny determinant still gives an inverse, with very large entries.
    if (ok) *ok = det != 0;
    if (det == 0) return {};
    // Scale 2 with tx = 10 has determinant 4 and inverts to scale 0.5 with tx = -20 / 4 = -5,
    // which takes 12 back to 1.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  /// The axis-aligned box around `r` once transformed.
  Rect applyToRect(const Rect& r) const {
    // Once rotated, any corner can be the outermost, so all four are needed. A 10 by 4 rectangle
    // at the origin, given a quarter turn, yields x from -4 to 0 and y from 0 to 10.
    Point p[4] = {apply(r.origin), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
};

}  // namespace velkor::platform::ui
