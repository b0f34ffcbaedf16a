// One sprite inside a texture: the four corners of its rectangle in triangle-strip order (upper
// left, lower left, upper right, lower right; v grows downwards in the image), then the pivot,
// the texture point that lands on the sprite's position.
#pragma once

namespace velkor {

struct SpriteCoords {
  float u0, v0;  // upper left
  float u1, v1;  // lower left
  float u2, v2;  // upper right
  float u3, v3;  // lower right
  float pu, pv;  // pivot

  /// Width in texture units (third point's u minus the first's).
  constexpr float width() const { return u2 - u0; }
  /// Height in texture units (second point's v minus the first's).
  constexpr float height() const { return v1 - v0; }
  const float* data() const { return &u0; }
  constexpr bool operator==(const SpriteCoords&) const = default;
};
static_assert(sizeof(SpriteCoords) == 10 * sizeof(float));

/// The axis-aligned sprite u range [ua, ub] x v range [va, vb] with its pivot.
constexpr SpriteCoords spriteRect(float ua, float va, float ub, float vb, float pu, float pv) {
  return {ua, va, ua, vb, ub, va, ub, vb, pu, pv};
}

/// The same sprite mirrored left to right (the two u values swapped).
constexpr SpriteCoords mirrored(const SpriteCoords& c) {
  return {c.u2, c.v0, c.u3, c.v1, c.u0, c.v2, c.u1, c.v3, c.pu, c.pv};
}

}  // namespace velkor
