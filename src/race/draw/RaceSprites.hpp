// The sprite tables of the race: where each sprite of the background atlas lies, and the body
// sprite of every classic bike inside its own image. The art generator lays its images out from
// these same tables, so drawing code and images always agree.
#pragma once

#include <array>

#include "race/draw/SpriteCoords.hpp"

namespace velkor::sprites {

// --- background atlas (texture type 0), 2048 or 1024 pixels square -------------------------
inline constexpr SpriteCoords sky = spriteRect(0.00146484375f, 0.6279296875f, 0.47021484375f, 0.9404296875f,
                                               0.4501953125f, 0.7841796875f);
inline constexpr SpriteCoords farHills = spriteRect(0.001220703125f, 0.0009765625f, 0.899169921875f, 0.3134765625f,
                                                    0.4501953125f, 0.1572265625f);
inline constexpr SpriteCoords nearHills = spriteRect(0.001220703125f, 0.314453125f, 0.899169921875f, 0.626953125f,
                                                     0.4501953125f, 0.470703125f);
/// Rows of a hill tile, as fractions of its height from the top: above `clearTop` the tile is fully
/// transparent, from `opaqueFrom` down it is fully opaque. The drawing uses them to skip hidden
/// and empty parts of the background layers.
struct HillBands {
  float clearTop, opaqueFrom;
};
inline constexpr HillBands farHillBands = {0.22f, 0.64f};
inline constexpr HillBands nearHillBands = {0.30f, 0.78f};

inline constexpr SpriteCoords plankPatch = spriteRect(0.001953125f, 0.94384765625f, 0.00830078125f, 0.99560546875f,
                                                      0.005126953125f, 0.9697265625f);
inline constexpr SpriteCoords pillar = spriteRect(0.9580078125f, 0.4296875f, 0.998046875f, 0.5634765625f,
                                                  0.9580078125f, 0.4296875f);
inline constexpr SpriteCoords runCap = spriteRect(0.2685546875f, 0.95166015625f, 0.2890625f, 0.970703125f,
                                                  0.27880859375f, 0.95166015625f);
inline constexpr SpriteCoords pillarMirrored = mirrored(pillar);
inline constexpr SpriteCoords runCapMirrored = mirrored(runCap);

/// The solid plank strip: u runs from stripU0 + phase at 1/13 texture width per world unit.
inline constexpr float stripU0 = 0.29150390625f;
inline constexpr float stripV0 = 0.95166015625f;
inline constexpr float stripV1 = 0.970703125f;
inline constexpr float stripUnitsPerTexture = 13.0f;
/// The texture phase wraps at this many texture units (201/1024).
inline constexpr float stripPhaseWrap = 0.1962890625f;

inline constexpr SpriteCoords finishPole = spriteRect(0.98681640625f, 0.32763671875f, 0.99853515625f, 0.42529296875f,
                                                      0.99267578125f, 0.42529296875f);

inline constexpr int flagFrameCount = 8;
inline constexpr float flagFrameTop0 = 0.08544921875f;
inline constexpr float flagFrameStep = 0.0302734375f;
inline constexpr float flagFrameHeight = 0.029296875f;
constexpr SpriteCoords flagFrame(int k) {
  const float top = flagFrameTop0 + flagFrameStep * static_cast<float>(k);
  return spriteRect(0.95361328125f, top, 0.99951171875f, top + flagFrameHeight, 0.9541015625f, top + 0.087890625f);
}

inline constexpr int explosionFrameCount = 9;
inline constexpr float explosionFrameHeight = 0.05517578125f;
/// Upper edges of the explosion frames, in playing order.
inline constexpr std::array<float, explosionFrameCount> explosionFrameTops = {
    0.19775390625f, 0.08544921875f, 0.31005859375f, 0.25390625f, 0.1416015625f,
    0.3662109375f,  0.53466796875f, 0.478515625f,   0.42236328125f};
constexpr SpriteCoords explosionFrame(int k) {
  const float top = explosionFrameTops[static_cast<unsigned>(k)];
  return spriteRect(0.900390625f, top, 0.951171875f, top + explosionFrameHeight, 0.927978515625f,
                    top + explosionFrameHeight / 2.0f);
}

inline constexpr SpriteCoords wheelDefault = spriteRect(0.95654296875f, 0.32763671875f, 0.98583984375f, 0.35693359375f,
                                                        0.97119140625f, 0.34228515625f);
inline constexpr SpriteCoords wheelUltra = spriteRect(0.95703125f, 0.3916015625f, 0.9853515625f, 0.419921875f,
                                                      0.97119140625f, 0.40576171875f);
inline constexpr SpriteCoords wheelHalloween = spriteRect(0.95654296875f, 0.35693359375f, 0.9873046875f, 0.38818359375f,
                                                          0.97119140625f, 0.372802734375f);
inline constexpr SpriteCoords marker = spriteRect(0.96142578125f, 0.568359375f, 0.9970703125f, 0.6064453125f,
                                                  0.979248046875f, 0.58740234375f);

/// Easter egg looks: 8 cells of 119 x 154 atlas pixels (of 2048) in 4 columns and 2 rows.
inline constexpr float eggAtlasPixels = 2048.0f;
inline constexpr float eggCellX0 = 1003.0f, eggCellY0 = 1290.0f, eggCellW = 119.0f, eggCellH = 154.0f;
constexpr int eggColumn(int look) { return look % 4; }
constexpr int eggRow(int look) { return (look / 4 + look) % 2; }
constexpr SpriteCoords eggLook(int look) {
  const float x = eggCellX0 + eggCellW * static_cast<float>(eggColumn(look));
  const float y = eggCellY0 + eggCellH * static_cast<float>(eggRow(look));
  return spriteRect(x / eggAtlasPixels, y / eggAtlasPixels, (x + eggCellW) / eggAtlasPixels,
                    (y + eggCellH) / eggAtlasPixels, (x + eggCellW / 2.0f) / eggAtlasPixels,
                    (y + eggCellH / 2.0f) / eggAtlasPixels);
}

// --- classic bike images -------------------------------------------------------------------
/// A classic bike's body sprite: the rectangle (0, 0)..(u, v) of its image, the pivot that sits on
/// the chassis, and the sprite's width in world units.
struct ClassicBikeSprite {
  float u, v, pu, pv, width;
  constexpr SpriteCoords coords() const { return spriteRect(0.0f, 0.0f, u, v, pu, pv); }
};

/// The row of a classic bike type; types without a row of their own use type 0's.
constexpr ClassicBikeSprite classicBikeSprite(int type) {
  constexpr float w0 = 0.53866667f, wBig = 0.65717334f;
  switch (type) {
    case 1: return {0.8984375f, 0.6640625f, 0.529296875f, 0.201171875f, 0.632f};
    case 2: return {0.7890625f, 0.703125f, 0.37890625f, 0.19140625f, w0};
    case 3: return {0.78125f, 0.6640625f, 0.39453125f, 0.154296875f, w0};
    case 4: return {0.80078125f, 0.64453125f, 0.40234375f, 0.111328125f, w0};
    case 5: return {0.859375f, 0.68359375f, 0.44921875f, 0.099609375f, w0};
    case 6: return {0.7890625f, 0.67578125f, 0.4140625f, 0.162109375f, w0};
    case 7: case 8: case 9: return {0.734375f, 0.65625f, 0.40625f, 0.18359375f, w0};
    case 10: return {0.7890625f, 0.66796875f, 0.39453125f, 0.158203125f, w0};
    case 11: return {0.765625f, 0.63671875f, 0.421875f, 0.16015625f, w0};
    case 12: return {1.0f, 0.61328125f, 0.57421875f, 0.05859375f, 0.7168f};
    case 13: return {0.8359375f, 0.7109375f, 0.421875f, 0.1640625f, 0.58666664f};
    case 14: return {1.0f, 0.67578125f, 0.51171875f, 0.15625f, 0.77f};
    case 15: return {0.76171875f, 0.6640625f, 0.390625f, 0.1953125f, w0};
    case 16: return {1.0f, 0.61328125f, 0.5546875f, 0.05859375f, 0.7168f};
    case 17: return {0.81640625f, 0.70703125f, 0.42578125f, 0.1953125f, w0};
    case 18: return {0.81640625f, 0.78125f, 0.48828125f, 0.28515625f, 0.58176f};
    case 19: return {0.81640625f, 0.70703125f, 0.41796875f, 0.1640625f, 0.5602133f};
    case 20: return {1.0f, 0.78125f, 0.4609375f, 0.1953125f, wBig};
    case 21: return {1.0f, 0.78125f, 0.44921875f, 0.13671875f, wBig};
    case 22: return {1.0f, 0.78125f, 0.44921875f, 0.1953125f, wBig};
    case 23: return {1.0f, 0.78125f, 0.4375f, 0.20703125f, wBig};
    case 24: return {1.0f, 0.78125f, 0.4375f, 0.17578125f, wBig};
    case 25: return {1.0f, 0.78125f, 0.44921875f, 0.203125f, wBig};
    case 26: return {1.0f, 0.78125f, 0.42578125f, 0.1953125f, wBig};
    case 27: return {1.0f, 0.78125f, 0.42578125f, 0.1640625f, wBig};
    case 28: return {1.0f, 0.78125f, 0.4296875f, 0.18359375f, 0.68949336f};
    case 29: return {1.0f, 0.78125f, 0.4375f, 0.1953125f, wBig};
    case 30: return {1.0f, 0.78125f, 0.4609375f, 0.203125f, 0.66256f};
    case 31: return {1.0f, 0.78125f, 0.4609375f, 0.203125f, wBig};
    case 32: return {1.0f, 0.78125f, 0.4296875f, 0.2109375f, wBig};
    case 33: return {1.0f, 0.859375f, 0.4296875f, 0.2265625f, wBig};
    case 34: return {1.0f, 0.78125f, 0.421875f, 0.21484375f, wBig};
    case 73: return {0.9921875f, 0.9921875f, 0.5078125f, 0.4140625f, 0.684f};
    default: return {0.7890625f, 0.6640625f, 0.39453125f, 0.158203125f, w0};
  }
}

}  // namespace velkor::sprites
