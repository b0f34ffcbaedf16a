#include "race/draw/TrackDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "race/draw/FireworksEmmiter.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "race/draw/HillProfile.hpp"
#include "race/draw/RaceSprites.hpp"
#include "race/draw/SkyProfile.hpp"
#include "race/draw/Sprite.hpp"
#include "race/TrackRenderPasses.hpp"

namespace velkor {
namespace {

constexpr float kHillAspect = 2.87890625f;

/// Where one hill layer sits this frame: its own zoom f, the vertical offset of its local
/// space, and the tile size.
struct HillLayer {
  float f, ty, th, tw;
  /// Screen y of a local y of the layer.
  float screenY(float localY) const { return (localY + ty) / f; }
  float localY(float screenY) const { return screenY * f - ty; }
};

HillLayer hillLayer(const RaceWorld& rs, const SpriteCoords& c, float d, float A) {
  HillLayer layer;
  layer.th = 2.0f * c.height() / c.width() * A;
  layer.tw = layer.th * A;
  layer.f = (rs.zoom + d - 1.0f) / d;
  const double L = static_cast<double>(rs.zoom) + rs.levelMinY - 0.2;
  const double cy = std::min(static_cast<double>(rs.posicaoCamera.y), L);
  layer.ty = static_cast<float>(-layer.f - rs.posicaoCamera.y / d + cy / d);
  return layer;
}

float aspectOfView(const RaceWorld& rs) {
  return rs.viewHeight > 0 ? rs.viewWidth / rs.viewHeight : 1.0f;
}

float nearDepth(const RaceWorld& rs) { return rs.world == 22 ? 8.0f : 6.0f; }

/// The tiles of a layer that cover the view, with a margin of about one tile on each side.
void tileRange(const RaceWorld& rs, const HillLayer& layer, float cx, int* i0, int* i1) {
  const float Wv = static_cast<float>(layer.f * aspectOfView(rs) * 1.2);
  *i0 = static_cast<int>(std::floor((cx + 2.0f - Wv) / layer.tw - 0.5f));
  *i1 = static_cast<int>(std::ceil((cx + Wv + 2.0f) / layer.tw + 0.5f));
}

/// One vertical strip of a hill tile this frame: its local x range, texture u range, bands and
/// screen x range and opaque top.
struct HillStrip {
  float lx0, lx1, u0, u1, clearTop, opaqueFrom, sx0, sx1, opaqueTopY;
};

constexpr int kMaxHillTiles = 16;
/// Overlap left under the edges where one layer stops and another covers it, so no gap opens.
constexpr float kSeam = 0.01f;

struct HillPlan {
  const SpriteCoords* c = nullptr;
  HillLayer layer{};
  bool fits = false;
  int count = 0;
  std::array<HillStrip, kMaxHillTiles * kHillStrips> strips{};
};

std::array<HillPlan, 2>& hillPlans() {
  static std::array<HillPlan, 2> plans;
  return plans;
}

void planHills(const RaceWorld& rs, HillPlan& plan, const SpriteCoords& c, float d, float A,
               const HillProfile& profile) {
  plan.c = &c;
  plan.layer = hillLayer(rs, c, d, A);
  const HillLayer& L = plan.layer;
  const float cx = rs.posicaoCamera.x / d;
  int i0, i1;
  tileRange(rs, L, cx, &i0, &i1);
  plan.fits = i1 - i0 + 1 <= kMaxHillTiles;
  plan.count = 0;
  if (!plan.fits) return;
  for (int i = i0; i <= i1; ++i) {
    const float x0 = L.tw * static_cast<float>(i) - 2.0f - cx, x1 = L.tw * static_cast<float>(i + 1) - 2.0f - cx;
    for (int k = 0; k < kHillStrips; ++k) {
      HillStrip& s = plan.strips[static_cast<std::size_t>(plan.count++)];
      s.lx0 = k == 0 ? x0 : x0 + (x1 - x0) * static_cast<float>(k) / kHillStrips;
      s.lx1 = k + 1 == kHillStrips ? x1 : x0 + (x1 - x0) * static_cast<float>(k + 1) / kHillStrips;
      s.u0 = c.u0 + c.width() * static_cast<float>(k) / kHillStrips;
      s.u1 = k + 1 == kHillStrips ? c.u2 : c.u0 + c.width() * static_cast<float>(k + 1) / kHillStrips;
      s.clearTop = profile.clearTop[static_cast<std::size_t>(k)];
      s.opaqueFrom = profile.opaqueFrom[static_cast<std::size_t>(k)];
      s.sx0 = s.lx0 / L.f;
      s.sx1 = s.lx1 / L.f;
      s.opaqueTopY = L.screenY(L.th * (1.0f - s.opaqueFrom));
    }
  }
}

/// The screen y down to which a plan covers everything, at screen x (below the view's bottom
/// where it does not reach).
float opaqueTopAt(const HillPlan& plan, float sx) {
  for (int k = 0; k < plan.count; ++k) {
    const HillStrip& s = plan.strips[static_cast<std::size_t>(k)];
    if (sx >= s.sx0 && sx < s.sx1) return s.opaqueTopY;
  }
  return -2.0f;
}

/// The lowest opaque top of a plan over a screen x range (below the view where it leaves a gap).
float lowestOpaqueTopOver(const HillPlan& plan, float sx0, float sx1) {
  float lowest = 2.0f, covered = sx0;
  for (int k = 0; k < plan.count; ++k) {
    const HillStrip& s = plan.strips[static_cast<std::size_t>(k)];
    if (s.sx1 <= sx0 || s.sx0 >= sx1) continue;
    if (s.sx0 > covered) return -2.0f;
    lowest = std::min(lowest, s.opaqueTopY);
    covered = std::max(covered, s.sx1);
  }
  return covered >= sx1 ? lowest : -2.0f;
}

SpriteCoords stripRows(const HillStrip& s, const SpriteCoords& c, float top, float bottom) {
  return spriteRect(s.u0, c.v0 + top * c.height(), s.u1, c.v0 + bottom * c.height(), c.pu, c.pv);
}

void drawHills(const HillPlan& plan, const HillPlan* nearer) {
  const HillLayer& L = plan.layer;
  const SpriteCoords& c = *plan.c;
  glPushMatrix();
  glScalef(1.0f / L.f, 1.0f / L.f, 1.0f);
  glTranslatef(0.0f, L.ty, 0.0f);
  static QuadBatch batch;
  for (int pass = 0; pass < 2; ++pass) {  // opaque rows without blending first, then the edges
    if (pass == 0) glDisable(GL_BLEND);
    for (int k = 0; k < plan.count; ++k) {
      const HillStrip& s = plan.strips[static_cast<std::size_t>(k)];
      const float hidden = nearer ? L.localY(lowestOpaqueTopOver(*nearer, s.sx0, s.sx1) - kSeam) : -1e9f;
      const float yClear = L.th * (1.0f - s.clearTop), yOpaque = L.th * (1.0f - s.opaqueFrom);
      if (pass == 0) {
        const float bottom = std::max(0.0f, hidden);
        if (bottom < yOpaque)
          batch.addRectangle(s.lx0, yOpaque, s.lx1, bottom, stripRows(s, c, s.opaqueFrom, 1.0f - bottom / L.th));
      } else {
        const float bottom = std::max(yOpaque, hidden);
        if (bottom < yClear)
          batch.addRectangle(s.lx0, yClear, s.lx1, bottom, stripRows(s, c, s.clearTop, 1.0f - bottom / L.th));
      }
    }
    batch.draw();
    if (pass == 0) glEnable(GL_BLEND);
  }
  glPopMatrix();
}

/// Colour-shaded quads of the plain sky, gathered for one draw call.
struct ShadedSky {
  std::vector<float> xy, rgba;

  void band(float xa, float xb, float ya, float yb, const std::array<float, 3>& ca, const std::array<float, 3>& cb) {
    // Two counter-clockwise triangles, the upper edge in ca, the lower in cb.
    const float corners[6][2] = {{xa, ya}, {xa, yb}, {xb, ya}, {xb, ya}, {xa, yb}, {xb, yb}};
    for (const auto& corner : corners) {
      xy.push_back(corner[0]);
      xy.push_back(corner[1]);
      const auto& c = corner[1] == ya ? ca : cb;
      for (float ch : c) rgba.push_back(ch / 255.0f);
      rgba.push_back(1.0f);
    }
  }

  /// The column's plain sky between screen y top and bottom (top at or below where it starts).
  void column(const SkyProfile::Column& column, float xa, float xb, float top, float bottom) {
    const auto& knots = column.knots;
    auto screenY = [](float t) { return 1.0f - 2.0f * t; };
    auto colourAt = [&](std::size_t i, float y) {  // on the line of knots i and i + 1
      const SkyProfile::Knot &a = knots[i], &b = knots[i + 1];
      const float f = (y - screenY(a.t)) / (screenY(b.t) - screenY(a.t));
      std::array<float, 3> c{};
      for (int ch = 0; ch < 3; ++ch) c[static_cast<std::size_t>(ch)] = a.rgb[ch] + (b.rgb[ch] - a.rgb[ch]) * f;
      return c;
    };
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
      // The last line runs on to the sky's bottom edge, half a texel below the last row's centre.
      const float ya = std::min(top, screenY(knots[i].t));
      const float yb = std::max(bottom, i + 2 == knots.size() ? -1.0f : screenY(knots[i + 1].t));
      if (!(yb < ya)) continue;
      band(xa, xb, ya, yb, colourAt(i, ya), colourAt(i, yb));
    }
  }

  void draw() {
    if (xy.empty()) return;
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, xy.data());
    glColorPointer(4, GL_FLOAT, 0, rgba.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(xy.size() / 2));
    glDisableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);  // the colour array leaves the current colour undefined
    xy.clear();
    rgba.clear();
  }
};

/// The sky, piece by piece across the view, down to where the hills cover it; where a profile
/// says the sky is a plain gradient, as shaded quads rather than from the texture.
void drawSkyAbove(const RaceWorld& rs, const HillPlan& far, const HillPlan& near, const SkyProfile* profile) {
  const float a = aspectOfView(rs);
  static std::array<float, 4 * kMaxHillTiles * kHillStrips + kSkyColumns + 2> edges;
  std::size_t n = 0;
  edges[n++] = -a;
  edges[n++] = a;
  for (const HillPlan* plan : {&far, &near})
    for (int k = 0; k < plan->count; ++k) {
      const HillStrip& s = plan->strips[static_cast<std::size_t>(k)];
      if (s.sx0 > -a && s.sx0 < a) edges[n++] = s.sx0;
    }
  // The sky is stretched across the view, so its columns stand still on screen.
  if (profile)
    for (int k = 1; k < kSkyColumns; ++k) edges[n++] = -a + 2.0f * a * static_cast<float>(k) / kSkyColumns;
  std::sort(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(n));
  const SpriteCoords& sky = sprites::sky;
  static ShadedSky shaded;
  static QuadBatch textured;
  glDisable(GL_BLEND);
  for (std::size_t e = 0; e + 1 < n; ++e) {
    const float xa = edges[e], xb = edges[e + 1];
    if (!(xb > xa)) continue;
    const float mid = (xa + xb) / 2.0f;
    const float bottom = std::clamp(std::max(opaqueTopAt(far, mid), opaqueTopAt(near, mid)) - kSeam, -1.0f, 1.0f);
    if (!(bottom < 1.0f)) continue;
    float textureBottom = bottom;
    if (profile) {
      const int k = std::clamp(static_cast<int>((mid + a) / (2.0f * a) * kSkyColumns), 0, kSkyColumns - 1);
      const SkyProfile::Column& column = profile->columns[static_cast<std::size_t>(k)];
      const float plainTop = 1.0f - 2.0f * column.plainFrom;
      if (column.knots.size() >= 2 && bottom < plainTop) {
        shaded.column(column, xa, xb, plainTop, bottom);
        textureBottom = plainTop;
      }
    }
    if (!(textureBottom < 1.0f)) continue;
    const float ua = sky.u0 + sky.width() * (xa + a) / (2.0f * a), ub = sky.u0 + sky.width() * (xb + a) / (2.0f * a);
    textured.addRectangle(xa, 1.0f, xb, textureBottom,
                          spriteRect(ua, sky.v0, ub, sky.v0 + sky.height() * (1.0f - textureBottom) / 2.0f, sky.pu, sky.pv));
  }
  textured.draw();
  shaded.draw();
  glEnable(GL_BLEND);
}

/// Whether the trimmed background writes every pixel of the view without blending, so that no
/// clear is needed under it: the near hills reach below the view, and the far hills reach down to
/// where the near hills' opaque part begins (the sky reaches down to the higher of the two).
bool trimmedBackgroundCoversView(const RaceWorld& rs, const HillPlan& far, const HillPlan& near) {
  // An edge on the view's bottom still covers every pixel centre; the slack is far below a pixel.
  constexpr float kSlack = 1e-4f;
  const float a = aspectOfView(rs);
  if (near.layer.screenY(0.0f) > -1.0f + kSlack) return false;
  const float farBottom = far.layer.screenY(0.0f);
  float coveredTo = -a;
  for (int k = 0; k < near.count; ++k) {
    const HillStrip& s = near.strips[static_cast<std::size_t>(k)];
    if (s.sx1 <= -a || s.sx0 >= a) continue;
    if (s.sx0 > coveredTo || farBottom > s.opaqueTopY + kSlack) return false;
    coveredTo = std::max(coveredTo, s.sx1);
  }
  return coveredTo >= a;
}

float length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

TrackDrawingState& trackDrawingState() {
  static TrackDrawingState state;
  return state;
}

std::string getBackgroundImageName(const RaceDrawSetup& setup) {
  TrackDrawingState& s = trackDrawingState();
  if (!s.highResolutionBackground) {
    const bool iPod = setup.deviceType.rfind("iPod", 0) == 0;
    s.highResolutionBackground = setup.isTablet ? !iPod : setup.mainScreenScale == 2.0f && !iPod;
  }
  const bool full = *s.highResolutionBackground;
  auto pick = [full](const char* big, const char* small) { return std::string(full ? big : small); };
  switch (setup.world) {
    case 2: case 8: return pick("velkor_textura2.png", "velkor_textura2b.png");
    case 3: case 9: return pick("velkor_textura3.png", "velkor_textura3b.png");
    case 4: case 10: return pick("velkor_textura4.png", "velkor_textura4b.png");
    case 5: case 11: return pick("velkor_textura5.png", "velkor_textura5b.png");
    case 6: case 12: return pick("velkor_textura6.png", "velkor_textura6b.png");
    case 13: case 14: case 18: case 20: return pick("velkor_textura_holiday1.png", "velkor_textura_holiday1b.png");
    case 16: return pick("velkor_textura_halloween.png", "velkor_textura_halloweenb.png");
    case 17: return pick("velkor_textura_thanksgiving.png", "velkor_textura_thanksgivingb.png");
    case 21: return pick("velkor_textura_superbowl_2048px.png", "velkor_textura_superbowl_1024px.png");
    case 22: return pick("velkor_textura_4thjuly_2048px.png", "velkor_textura_4thjuly_1024px.png");
    default:
      if (setup.world == 15 || setup.world == 19 || setup.world > 22)
        return pick("velkor_textura_easter.png", "velkor_textura_easterb.png");
      return pick("velkor_textura1.png", "velkor_textura1b.png");
  }
}

std::string getPaidChaoSolidoImageName(std::int32_t world) {
  switch (world) {
    case 1: case 7: return "pista_mundo1.png";
    case 3: case 9: return "pista_mundo3.png";
    case 4: case 10: return "pista_mundo4.png";
    case 5: return "pista_mundo5.png";
    case 6: return "pista_mundo6.png";
    default: return "pista_mundo2.png";
  }
}

void drawBackground(const RaceDrawView& view) {
  const RaceWorld& rs = view.world;
  GameTextureManager& textures = GameTextureManager::getInstance();
  if (!textures.bindTexture(kTextureBackground)) {  // no atlas: only the fireworks, on the clear colour
    glClear(GL_COLOR_BUFFER_BIT);
    if (view.fireworks) view.fireworks->draw();
    return;
  }
  const auto file = textures.gameTextures().find(GameTextureManager::getKeyForTextureType(kTextureBackground));
  const auto& profiles = trackDrawingState().hillProfiles;
  const auto measured = file == textures.gameTextures().end() ? profiles.end() : profiles.find(file->second);
  HillPlan& far = hillPlans()[0];
  HillPlan& near = hillPlans()[1];
  if (measured != profiles.end()) {
    planHills(rs, far, sprites::farHills, 16.0f, kHillAspect, measured->second[0]);
    planHills(rs, near, sprites::nearHills, nearDepth(rs), kHillAspect, measured->second[1]);
  }
  if (measured == profiles.end() || !far.fits || !near.fits) {
    // Without a measured atlas every layer is drawn whole, back to front, over the clear colour
    // wherever the hills leave the view open below them.
    glClear(GL_COLOR_BUFFER_BIT);
    drawLastBackground(rs);
    if (view.fireworks) view.fireworks->draw();
    drawPeriodicPlane(rs, sprites::farHills, 16.0f, kHillAspect);
    drawPeriodicPlane(rs, sprites::nearHills, nearDepth(rs), kHillAspect);
    return;
  }
  // Same picture with less fill: the sky only above the hills' opaque parts, the far hills only
  // above the near hills' opaque parts, empty rows skipped and opaque rows drawn without blending.
  if (!trimmedBackgroundCoversView(rs, far, near)) glClear(GL_COLOR_BUFFER_BIT);
  const auto& skies = trackDrawingState().skyProfiles;
  const auto sky = skies.find(file->second);
  drawSkyAbove(rs, far, near, sky == skies.end() ? nullptr : &sky->second);
  if (view.fireworks) view.fireworks->draw();
  drawHills(far, &near);
  drawHills(near, nullptr);
}

void drawLastBackground(const RaceWorld& rs) {
  const float a = aspectOfView(rs);
  glDisable(GL_BLEND);
  drawRectangle(-a, 1.0f, a, -1.0f, sprites::sky);
  glEnable(GL_BLEND);
}

void drawPeriodicPlane(const RaceWorld& rs, const SpriteCoords& c, float d, float A) {
  const HillLayer layer = hillLayer(rs, c, d, A);
  glPushMatrix();
  glScalef(1.0f / layer.f, 1.0f / layer.f, 1.0f);
  glTranslatef(0.0f, layer.ty, 0.0f);
  int i0, i1;
  tileRange(rs, layer, rs.posicaoCamera.x / d, &i0, &i1);
  const float cx = rs.posicaoCamera.x / d;
  for (int i = i0; i <= i1; ++i)
    drawRectangle(layer.tw * static_cast<float>(i) - 2.0f - cx, layer.th,
                  layer.tw * static_cast<float>(i + 1) - 2.0f - cx, 0.0f, c);
  glPopMatrix();
}

void measureBackgroundImage(const std::string& fileName, const platform::Bitmap& image) {
  trackDrawingState().hillProfiles[fileName] = {HillProfile::measure(image, sprites::farHills),
                                                HillProfile::measure(image, sprites::nearHills)};
  trackDrawingState().skyProfiles[fileName] = SkyProfile::measure(image, sprites::sky);
}

void drawTabuas(const RaceDrawView& view) {
  const RaceWorld& rs = view.world;
  GameTextureManager& textures = GameTextureManager::getInstance();
  const bool paid = view.paidEdition, solid = view.solidGround;
  // An empty drawing copy (a level that brought none) is drawn from the physics planks.
  const bool haveRender = rs.numTabuasRender > 0;
  // Missing images are drawn as nothing: each part only with its own texture bound.
  if (paid && !view.customLevel && solid && haveRender) {
    if (textures.bindTexture(kTextureSolidGround)) drawTerraSemStencil(rs.tabuasRender.data(), rs.numTabuasRender);
    if (textures.bindTexture(kTextureBackground))
      drawTabuas(rs.tabuasRender.data(), rs.numTabuasRender, true, rs.levelMinY);
  } else if (paid && (rs.world == 11 || rs.world == 12) && solid && haveRender) {
    if (textures.bindTexture(kTextureBackground))
      drawTabuas(rs.tabuasRender.data(), rs.numTabuasRender, true, rs.levelMinY);
  } else if (textures.bindTexture(kTextureBackground)) {
    drawTabuas(rs.tabuas.data(), rs.numTabuas, false, rs.zoom);
  }
}

void drawTabuas(const Tabua* planks, std::int32_t count, bool solid, float value) {
  if (solid) {
    for (std::int32_t i = 0; i < count;) {
      const std::int32_t n = runLength(planks + i, count - i);
      drawTabuasConexasSolido(planks + i, n, value);
      i += n;
    }
    return;
  }
  TrackDrawingState& s = trackDrawingState();
  const float ratio = std::fabs(value / s.tabuasBufferZoom);
  if (s.tabuasVertexBuffer == 0 || ratio > 1.5f || ratio < 0.5f) buildTabuasVertexBuffer(planks, count, value);
  if (s.tabuasVertexCount <= 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, s.tabuasVertexBuffer);
  glVertexPointer(2, GL_FLOAT, sizeof(PlankVertex), reinterpret_cast<const void*>(0));
  glTexCoordPointer(2, GL_FLOAT, sizeof(PlankVertex), reinterpret_cast<const void*>(8));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, s.tabuasVertexCount);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::int32_t plankVertexCountFor(const Tabua* planks, std::int32_t count) {
  if (count <= 0) return 0;
  if (count < 2) return 4;
  std::int32_t vertices = 0;
  for (std::int32_t i = 0; i < count;) {
    const std::int32_t n = runLength(planks + i, count - i);
    vertices += 4 * n + (i > 0 ? 2 : 0);
    i += n;
  }
  return vertices;
}

void buildTabuasVertexBuffer(const Tabua* planks, std::int32_t count, float zoom) {
  TrackDrawingState& s = trackDrawingState();
  if (s.tabuasVertexBuffer == 0) glGenBuffers(1, &s.tabuasVertexBuffer);
  std::vector<PlankVertex> vertices(static_cast<std::size_t>(plankVertexCountFor(planks, count)));
  std::int32_t k = 0;
  if (count == 1) {
    k = constroiTabuasConexasVertexArray(vertices.data(), 0, planks, 1, zoom);
  } else {
    const SpriteCoords& patch = sprites::plankPatch;
    for (std::int32_t i = 0; i < count;) {
      const std::int32_t n = runLength(planks + i, count - i);
      if (i > 0) {  // degenerate triangles bridge the gap between two runs
        vertices[k] = {vertices[k - 1].x, vertices[k - 1].y, patch.u3, patch.v3};
        vertices[k + 1] = {planks[i].x1, planks[i].y1, patch.u0, patch.v0};
        k += 2;
      }
      k = constroiTabuasConexasVertexArray(vertices.data(), k, planks + i, n, zoom);
      i += n;
    }
  }
  s.tabuasVertexCount = k;
  s.tabuasBufferZoom = zoom;
  glBindBuffer(GL_ARRAY_BUFFER, s.tabuasVertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PlankVertex)),
               vertices.empty() ? nullptr : vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::int32_t constroiTabuasConexasVertexArray(PlankVertex* array, std::int32_t k, const Tabua* planks,
                                              std::int32_t count, float zoom) {
  const float t = 0.05f * (1.0056123f - 0.01122449f * zoom + 0.005612245f * zoom * zoom);
  constexpr double kCos90 = 6.123233995736766e-17;
  const SpriteCoords& patch = sprites::plankPatch;
  for (std::int32_t i = 0; i < count; ++i) {
    const Tabua& p = planks[i];
    const float dx = p.x2 - p.x1, dy = p.y2 - p.y1;
    const float len = length(dx, dy);
    // A plank of no length has no direction: its four vertices collapse onto its point.
    const float nx = len > 0 ? static_cast<float>(dx * kCos90 + dy) / len : 0.0f;
    const float ny = len > 0 ? static_cast<float>(dy * kCos90 - dx) / len : 0.0f;
    array[k++] = {p.x1, p.y1, patch.u0, patch.v0};
    array[k++] = {p.x1 + t * nx, p.y1 + t * ny, patch.u1, patch.v1};
    array[k++] = {p.x2, p.y2, patch.u2, patch.v2};
    array[k++] = {p.x2 + t * nx, p.y2 + t * ny, patch.u3, patch.v3};
  }
  return k;
}

void drawTerraSemStencil(const Tabua* planks, std::int32_t count) {
  // The ground image is opaque: drawn without blending, which is cheaper and looks the same, and
  // so in one draw call (the order of opaque pieces of one texture changes no pixel); each
  // plank's quad is its strip's two triangles, wound as the strip winds them.
  static std::vector<float> xy, uv;
  xy.clear();
  uv.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    const Tabua& p = planks[i];
    if (p.mode != 0 || !(p.x1 < p.x2)) continue;
    const float quad[8] = {p.x1, p.y1, p.groundLeftX, p.groundLeftY, p.x2, p.y2, p.groundRightX, p.groundRightY};
    for (int v : {0, 1, 2, 2, 1, 3}) {
      xy.push_back(quad[2 * v]);
      xy.push_back(quad[2 * v + 1]);
      uv.push_back(quad[2 * v] / 3.0f);
      uv.push_back(2.0f * quad[2 * v + 1] / 3.0f);
    }
  }
  if (xy.empty()) return;
  glDisable(GL_BLEND);
  glVertexPointer(2, GL_FLOAT, 0, xy.data());
  glTexCoordPointer(2, GL_FLOAT, 0, uv.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(xy.size() / 2));
  glEnable(GL_BLEND);
}

void drawTabuasConexasSolido(const Tabua* P, std::int32_t n, float m) {
  if (n <= 0) return;
  const Tabua& first = P[0];
  const Tabua& last = P[n - 1];
  const double floorY = static_cast<double>(m) - 14.0;
  if (length(first.x1 - last.x2, first.y1 - last.y2) > 0.05f) {
    static QuadBatch pillars;
    if (first.mode == 0 && first.startBand2Y <= first.startBand1Y) {
      const double y0 = std::max(first.y1, first.startBand2Y);
      const float x = std::min(first.x1, first.startBand2X);
      for (double y = y0; y > floorY; y -= 1.15)
        pillars.addRectangle(x - 0.2f, static_cast<float>(y), x + 0.3f, static_cast<float>(y - 1.2), sprites::pillar);
    }
    if (last.mode == 0 && last.endBand2Y <= last.endBand1Y) {
      const double y0 = std::max(last.y2, last.endBand2Y);
      const float x = std::max(last.x2, last.endBand2X);
      for (double y = y0; y > floorY; y -= 1.15)
        pillars.addRectangle(x - 0.3f, static_cast<float>(y), x + 0.2f, static_cast<float>(y - 1.2),
                             sprites::pillarMirrored);
    }
    pillars.draw();
  }
  // The band: the planks in reverse order, so the triangles that bridge two planks face away
  // and are culled.
  constexpr int kStackPlanks = 64;
  float stackXY[kStackPlanks * 8], stackUV[kStackPlanks * 8];
  std::vector<float> heapXY, heapUV;
  float* xy = stackXY;
  float* uv = stackUV;
  if (n > kStackPlanks) {
    heapXY.resize(static_cast<std::size_t>(n) * 8);
    heapUV.resize(static_cast<std::size_t>(n) * 8);
    xy = heapXY.data();
    uv = heapUV.data();
  }
  for (std::int32_t k = 0; k < n; ++k) {
    const Tabua& p = P[n - 1 - k];
    const float u0 = p.fase + sprites::stripU0;
    const float u1 = u0 + length(p.x2 - p.x1, p.y2 - p.y1) / sprites::stripUnitsPerTexture;
    const float corners[8] = {p.startBand1X, p.startBand1Y, p.startBand2X, p.startBand2Y,
                              p.endBand1X,    p.endBand1Y,    p.endBand2X,    p.endBand2Y};
    const float tex[8] = {u0, sprites::stripV0, u0, sprites::stripV1, u1, sprites::stripV0, u1, sprites::stripV1};
    std::copy(corners, corners + 8, xy + 8 * k);
    std::copy(tex, tex + 8, uv + 8 * k);
  }
  glVertexPointer(2, GL_FLOAT, 0, xy);
  glTexCoordPointer(2, GL_FLOAT, 0, uv);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4 * n);
  glColor4f(1, 1, 1, 1);
  // Caps, 0.3 long and as high as the band, at both ends of the run.
  auto cap = [](float ax, float ay, float bx, float by, float ex, float ey, const SpriteCoords& c) {
    const float len = length(ex, ey);
    if (!(len > 0)) return;
    ex /= len;
    ey /= len;
    const float q[8] = {ax - 0.15f * ex, ay - 0.15f * ey, bx - 0.15f * ex, by - 0.15f * ey,
                        ax + 0.15f * ex, ay + 0.15f * ey, bx + 0.15f * ex, by + 0.15f * ey};
    drawQuad(q, c);
  };
  cap(first.startBand1X, first.startBand1Y, first.startBand2X, first.startBand2Y,
      first.endBand1X - first.startBand1X, first.endBand1Y - first.startBand1Y, sprites::runCap);
  // Given the forward direction, the end cap's corners come out in the order the mirrored sprite
  // needs: inside the band first, then beyond its end.
  cap(last.endBand1X, last.endBand1Y, last.endBand2X, last.endBand2Y, last.endBand1X - last.startBand1X,
      last.endBand1Y - last.startBand1Y, sprites::runCapMirrored);
}

}  // namespace velkor
