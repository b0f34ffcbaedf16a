// Everything of the race scene that is not a bike: the world's background (sky and two scrolling
// hill layers), the track planks (one static vertex buffer, or the solid runs with pillars and
// caps of the paid edition) and the solid ground under them, plus the choice of images per world.
#pragma once

#include <cstdint>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/gl/Bitmap.hpp"
#include "platform/gl/GLES.hpp"
#include "race/draw/HillProfile.hpp"
#include "race/draw/RaceDrawView.hpp"
#include "race/draw/SkyProfile.hpp"
#include "race/draw/SpriteCoords.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// Drawing fields kept between races.
struct TrackDrawingState {
  GLuint tabuasVertexBuffer = 0;
  std::int32_t tabuasVertexCount = 0;
  float tabuasBufferZoom = 1.0f;
  std::optional<bool> highResolutionBackground;  // decided on first use
  /// Far and near hill profiles of each background atlas loaded so far, by file name.
  std::map<std::string, std::array<HillProfile, 2>> hillProfiles;
  /// Where the sky of each background atlas loaded so far is a plain gradient, by file name.
  std::map<std::string, SkyProfile> skyProfiles;
};
TrackDrawingState& trackDrawingState();

/// Plank buffer vertex: position and texture point.
struct PlankVertex {
  float x, y, u, v;
};
static_assert(sizeof(PlankVertex) == 16);

/// The world's background atlas, in the size the device takes (decided on first use).
std::string getBackgroundImageName(const RaceDrawSetup& setup);
std::string getPaidChaoSolidoImageName(std::int32_t world);

/// Sky, fireworks and the two hill layers, in screen space; clears the picture first unless they
/// cover every pixel of it without blending.
void drawBackground(const RaceDrawView& view);
/// The sky over the whole view, blending off.
void drawLastBackground(const RaceWorld& world);
/// One hill layer: whole tiles of c that scroll at 1/d of the camera's speed (A: the tile's aspect).
void drawPeriodicPlane(const RaceWorld& world, const SpriteCoords& c, float d, float A);
/// Measures the hill layers and the sky of a background atlas as it is loaded, for the trimmed drawing.
void measureBackgroundImage(const std::string& fileName, const platform::Bitmap& image);

/// The track of the race, in world space, one of the three ways of the edition.
void drawTabuas(const RaceDrawView& view);
/// Solid runs (value: the level's lowest y) or the plank buffer (value: the zoom).
void drawTabuas(const Tabua* planks, std::int32_t count, bool solid, float value);
void buildTabuasVertexBuffer(const Tabua* planks, std::int32_t count, float zoom);
/// Writes 4 vertices per plank of one run from index k; returns the index after them.
std::int32_t constroiTabuasConexasVertexArray(PlankVertex* array, std::int32_t k, const Tabua* planks,
                                              std::int32_t count, float zoom);
/// The number of vertices buildTabuasVertexBuffer writes for a list.
std::int32_t plankVertexCountFor(const Tabua* planks, std::int32_t count);
/// The solid ground under the render planks, with texture type 1 bound.
void drawTerraSemStencil(const Tabua* planks, std::int32_t count);
void drawTabuasConexasSolido(const Tabua* run, std::int32_t n, float lowestY);

}  // namespace velkor
