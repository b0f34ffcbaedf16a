// Sky and hill layers of the race backgrounds. The hill tiles repeat sideways without a seam
// (every profile has whole-number periods) and keep the transparent and opaque bands that the
// race drawing relies on to skip hidden parts.
#include <algorithm>
#include <cmath>

#include "race/draw/RaceSprites.hpp"
#include "race_Atlas.hpp"
#include "race_Props.hpp"

namespace velkor::assetgen::race {
namespace {

struct Tile {
  double x0, y0, w, h;
  double clearY, opaqueY;  // absolute pixel rows of the two bands
};

Tile tileOf(const SpriteCoords& c, const sprites::HillBands& bands) {
  Tile t;
  t.x0 = c.u0 * kAtlas;
  t.y0 = c.v0 * kAtlas;
  t.w = c.width() * kAtlas;
  t.h = c.height() * kAtlas;
  t.clearY = t.y0 + bands.clearTop * t.h;
  t.opaqueY = t.y0 + bands.opaqueFrom * t.h;
  return t;
}

/// Props are placed once per tile at fixed fractions and drawn again one tile to each side, so
/// one that straddles an edge continues on the other side.
template <typename Fn>
void around(const Tile& tile, double t, Fn&& draw) {
  for (int k = -1; k <= 1; ++k) draw(tile.x0 + (t + k) * tile.w);
}

void stars(cairo_t* cr, double x0, double y0, double w, double h, Rng& rng, int n) {
  for (int i = 0; i < n; ++i) {
    setColor(cr, {1, 1, 0.95}, rng.range(0.4, 1.0));
    circle(cr, x0 + rng.next() * w, y0 + rng.next() * h * 0.7, rng.range(1.0, 2.6));
    cairo_fill(cr);
  }
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  setColor(cr, {1, 1, 1}, alpha);
  circle(cr, x, y, s * 0.5);
  circle(cr, x + s * 0.45, y + s * 0.1, s * 0.38);
  circle(cr, x - s * 0.45, y + s * 0.12, s * 0.34);
  circle(cr, x + s * 0.1, y + s * 0.2, s * 0.4);
  cairo_fill(cr);
}

}  // namespace

void paintSky(cairo_t* cr, const Theme& t) {
  const SpriteCoords& c = sprites::sky;
  const double x0 = c.u0 * kAtlas - 3, y0 = c.v0 * kAtlas - 3, w = c.width() * kAtlas + 6, h = c.height() * kAtlas + 6;
  Rng rng(t.seed * 7 + 1);
  clipped(cr, x0, y0, w, h, [&] {
    verticalGradient(cr, y0, y0 + h, t.skyTop, t.skyHorizon);
    cairo_paint(cr);
    const double cx = x0 + w * 0.72, cy = y0 + h * 0.22;
    switch (t.skyDeco) {
      case SkyDeco::Sun:
      case SkyDeco::Sunset: {
        const bool sunset = t.skyDeco == SkyDeco::Sunset;
        const double r = sunset ? h * 0.16 : h * 0.09;
        const double sy = sunset ? y0 + h * 0.5 : cy;
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, sy, r, cx, sy, r * 3.5);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        setColor(cr, sunset ? rgb(0xffb347) : rgb(0xfff4c2));
        circle(cr, cx, sy, r);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) cloud(cr, x0 + w * (0.12 + 0.3 * i), y0 + h * (0.15 + 0.08 * (i % 2)), h * 0.08, 0.6);
        break;
      }
      case SkyDeco::Clouds:
        for (int i = 0; i < 6; ++i)
          cloud(cr, x0 + w * rng.range(0.05, 0.95), y0 + h * rng.range(0.08, 0.4), h * rng.range(0.06, 0.11), 0.85);
        break;
      case SkyDeco::Moon:
        stars(cr, x0, y0, w, h, rng, 140);
        setColor(cr, rgb(0xfff7d6));
        circle(cr, cx, cy, h * 0.11);
        cairo_fill(cr);
        setColor(cr, rgb(0xe8dcae), 0.6);
        circle(cr, cx - h * 0.03, cy - h * 0.02, h * 0.025);
        circle(cr, cx + h * 0.04, cy + h * 0.03, h * 0.018);
        cairo_fill(cr);
        break;
      case SkyDeco::Stars:
        stars(cr, x0, y0, w, h, rng, 220);
        break;
      case SkyDeco::Snow:
        stars(cr, x0, y0, w, h, rng, 60);
        for (int i = 0; i < 220; ++i) {
          setColor(cr, {1, 1, 1}, rng.range(0.5, 0.95));
          circle(cr, x0 + rng.next() * w, y0 + rng.next() * h, rng.range(1.5, 4.0));
          cairo_fill(cr);
        }
        break;
      case SkyDeco::StadiumLights:
        stars(cr, x0, y0, w, h, rng, 60);
        for (int i = 0; i < 4; ++i) {
          // high and soft, so the night stays dark behind the bright track
          const double lx = x0 + w * (0.1 + 0.27 * i), ly = y0 + h * 0.12;
          cairo_pattern_t* beam = cairo_pattern_create_radial(lx, ly, 5, lx, ly, h * 0.25);
          cairo_pattern_add_color_stop_rgba(beam, 0, 1, 1, 0.9, 0.55);
          cairo_pattern_add_color_stop_rgba(beam, 1, 1, 1, 0.9, 0);
          cairo_set_source(cr, beam);
          cairo_paint(cr);
          cairo_pattern_destroy(beam);
        }
        break;
    }
  });
}

// Both hill layers sit well back from the track: hazed towards the horizon and dulled, so that no
// part of them reads as ground to ride on. The far layer gets more air than the near one.
static Theme pushedBack(const Theme& t, double haze, double fade) {
  // The air between: the sky low down, a little lighter on a day scenery (the night ones stay dark
  // so that their pale boards keep standing out).
  const Rgb low = mix(t.skyTop, t.skyHorizon, 0.7);
  const bool day = 0.3 * low.r + 0.59 * low.g + 0.11 * low.b > 0.45;
  const Rgb air = day ? mix(low, {1, 1, 1}, 0.25) : low;
  Theme b = t;
  for (Rgb* c : {&b.farTop, &b.farBottom, &b.nearTop, &b.nearBottom, &b.prop}) *c = distant(*c, air, haze, fade);
  return b;
}

// Out of focus as well: the hills' crests and props are blurred by a few pixels into what is
// seen behind them, so the planks' crisp band is the only hard edge in the picture. Behind a
// row of the far layer is about the same row of the sky; behind the near layer, sky and far hills.
static void outOfFocus(cairo_t* cr, const Theme& t, const SpriteCoords& c, const sprites::HillBands& bands, int radius,
                       const std::function<Rgb(Rgb sky)>& behind) {
  const Tile tile = tileOf(c, bands);
  soften(cr, static_cast<int>(std::floor(tile.x0)), static_cast<int>(std::lround(tile.w)),
         static_cast<int>(std::floor(tile.clearY)), static_cast<int>(std::ceil(tile.y0 + tile.h)), radius,
         [&](int row) { return behind(mix(t.skyTop, t.skyHorizon, std::clamp((row - tile.y0) / tile.h, 0.0, 1.0))); });
}

void paintFarHills(cairo_t* cr, const Theme& theme) {
  const Theme t = pushedBack(theme, 0.6, 0.55);
  const Tile tile = tileOf(sprites::farHills, sprites::farHillBands);
  Rng rng(t.seed * 13 + 5);
  const double top = tile.clearY + 8, low = tile.opaqueY - 6;  // the silhouette lives between
  const double span = low - top;
  std::vector<Wave> waves;
  std::function<double(double)> topY;
  switch (t.far) {
    case FarStyle::Mesas:
      waves = {{1.0, 3, 0.1}, {0.35, 7, 0.4}};
      topY = [&](double x) { return top + span * (0.55 - 0.45 * std::clamp(profile(waves, x) * 1.6, -1.0, 1.0)); };
      break;
    case FarStyle::Mountains:
      topY = [&](double x) {
        double m = 0;
        const int periods[] = {4, 7, 11};
        const double amps[] = {0.55, 0.3, 0.15};
        for (int i = 0; i < 3; ++i) {
          double f = x * periods[i] + 0.37 * i;
          f -= std::floor(f);
          m += amps[i] * (1 - 2 * std::fabs(f - 0.5));
        }
        return top + span * (1.0 - m);
      };
      break;
    case FarStyle::TallDunes:
      waves = {{0.5, 2, 0.0}, {0.25, 5, 0.3}, {0.08, 9, 0.7}};
      topY = [&](double x) { return top + span * (0.5 - profile(waves, x) * 0.9); };
      break;
    case FarStyle::Rolling:
      waves = {{0.35, 3, 0.2}, {0.2, 5, 0.6}, {0.07, 13, 0.1}};
      topY = [&](double x) { return top + span * (0.55 - profile(waves, x)); };
      break;
    case FarStyle::SeaIslands:
      waves = {{0.5, 2, 0.1}, {0.3, 5, 0.5}};
      topY = [&](double x) { return top + span * (0.9 - std::max(0.0, profile(waves, x)) * 0.9); };
      break;
    case FarStyle::Plateau:
      waves = {{0.3, 2, 0.3}, {0.12, 6, 0.1}};
      topY = [&](double x) { return top + span * (0.62 - std::clamp(profile(waves, x) * 2.2, -0.3, 0.35)); };
      break;
    case FarStyle::Skyline:
    case FarStyle::Stadium: {
      const bool stadium = t.far == FarStyle::Stadium;
      topY = [stadium, top, span](double x) {
        if (stadium) return top + span * (0.45 + 0.25 * std::fabs(std::sin(2 * M_PI * x * 2)));
        const int b = static_cast<int>(x * 36);
        const double hgt = 0.25 + 0.6 * std::fmod(std::fabs(std::sin(b * 12.9898) * 43758.5453), 1.0);
        return top + span * (1.0 - hgt);
      };
      break;
    }
  }
  const std::function<double(double)> rawTop = topY;
  topY = [&](double x) { return std::clamp(rawTop(x), top, low); };
  clipped(cr, tile.x0 - 1, tile.clearY, tile.w + 2, tile.y0 + tile.h + 1 - tile.clearY, [&] {
    silhouettePath(cr, tile.x0, tile.w, tile.y0 + tile.h + 1, 4, topY);
    verticalGradient(cr, top, tile.opaqueY, t.farTop, t.farBottom);
    cairo_fill(cr);
    if (t.far == FarStyle::Mountains) {  // snow caps
      cairo_save(cr);
      silhouettePath(cr, tile.x0, tile.w, tile.y0 + tile.h + 1, 4, topY);
      cairo_clip(cr);
      setColor(cr, rgb(0xf4f9ff), 0.9);
      cairo_rectangle(cr, tile.x0 - 4, top - 2, tile.w + 8, span * 0.32);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    if (t.far == FarStyle::SeaIslands) {  // the sea in front of the islands
      verticalGradient(cr, low - span * 0.12, tile.opaqueY, rgb(0x3fa9d6), rgb(0x2a7fb8));
      cairo_rectangle(cr, tile.x0 - 4, low - span * 0.12, tile.w + 8, tile.y0 + tile.h + 1 - (low - span * 0.12));
      cairo_fill(cr);
      for (int i = 0; i < 40; ++i) {
        setColor(cr, {1, 1, 1}, 0.35);
        cairo_rectangle(cr, tile.x0 + rng.next() * tile.w, low - span * 0.1 + rng.next() * span * 0.2, 18, 2);
        cairo_fill(cr);
      }
    }
    if (t.far == FarStyle::Skyline || t.far == FarStyle::Stadium) {  // lit windows / crowd dots
      for (int i = 0; i < 500; ++i) {
        const double x = tile.x0 + rng.next() * tile.w, y = top + span * rng.range(0.15, 1.0);
        if (y < topY((x - tile.x0) / tile.w) + 6) continue;
        setColor(cr, t.far == FarStyle::Stadium ? mix(rgb(0xffffff), rgb(0xd04040), rng.next()) : rgb(0xffe89a), 0.7);
        cairo_rectangle(cr, x, y, 5, 6);
        cairo_fill(cr);
      }
    }
    // a second, nearer ridge and haze towards the base, so the far layer reads as distant
    cairo_save(cr);
    silhouettePath(cr, tile.x0, tile.w, tile.y0 + tile.h + 1, 4, topY);
    cairo_clip(cr);
    silhouettePath(cr, tile.x0, tile.w, tile.y0 + tile.h + 1, 4, [&](double x) {
      double f = x + 0.37;
      f -= std::floor(f);
      return std::min(topY(f) + span * 0.3, low + span * 0.1);
    });
    setColor(cr, shade(mix(t.farTop, t.farBottom, 0.4), 0.9), 0.55);
    cairo_fill(cr);
    verticalGradient(cr, top + span * 0.5, tile.opaqueY, t.farBottom, t.farBottom, 0.0, 1.0);
    cairo_rectangle(cr, tile.x0 - 4, top + span * 0.5, tile.w + 8, tile.opaqueY - (top + span * 0.5));
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, t.farBottom);
    cairo_rectangle(cr, tile.x0 - 4, tile.opaqueY, tile.w + 8, tile.y0 + tile.h + 1 - tile.opaqueY);
    cairo_fill(cr);
  });
  outOfFocus(cr, theme, sprites::farHills, sprites::farHillBands, 7, [](Rgb sky) { return sky; });
}

void paintNearHills(cairo_t* cr, const Theme& theme) {
  const Theme t = pushedBack(theme, 0.42, 0.5);
  const Tile tile = tileOf(sprites::nearHills, sprites::nearHillBands);
  Rng rng(t.seed * 31 + 11);
  // The crests sit about as high as where a level starts on screen, so the track runs in front of
  // the near hills rather than over the far layer's sky or sea.
  const double top = tile.clearY + tile.h * 0.14, low = tile.opaqueY - 8;
  const double span = low - top;
  std::vector<Wave> waves;
  switch (t.near) {
    case NearStyle::Dunes: waves = {{0.4, 2, 0.15}, {0.22, 3, 0.5}, {0.05, 8, 0.2}}; break;
    case NearStyle::SnowPines: waves = {{0.3, 2, 0.4}, {0.15, 5, 0.1}}; break;
    case NearStyle::Palms: waves = {{0.2, 2, 0.3}, {0.1, 3, 0.7}}; break;
    default: waves = {{0.3, 2, 0.1}, {0.18, 4, 0.55}, {0.06, 9, 0.3}}; break;
  }
  auto topY = [&](double x) { return std::clamp(top + span * (0.42 - profile(waves, x)), top, low); };
  clipped(cr, tile.x0 - 1, tile.clearY, tile.w + 2, tile.y0 + tile.h + 1 - tile.clearY, [&] {
    // props behind the ground line first, so they stand on the hill
    const int props = t.near == NearStyle::Turf ? 0 : 9;
    for (int i = 0; i < props; ++i) {
      const double f = (i + rng.range(0.1, 0.9)) / props;
      const double scale = rng.range(0.75, 1.15);
      around(tile, f, [&](double x) {
        const double y = topY(f) + 6;
        const double hMax = y - tile.clearY - 4;
        const double h = std::min(tile.h * 0.2 * scale, hMax);
        switch (t.near) {
          case NearStyle::Cactus: cactus(cr, x, y, h * 0.8, t.prop); break;
          case NearStyle::SnowPines: pine(cr, x, y, h, t.prop, true, false); break;
          case NearStyle::HolidayPines: pine(cr, x, y, h, t.prop, true, true, &rng); break;
          case NearStyle::Trees: roundTree(cr, x, y, h, t.prop); break;
          case NearStyle::Autumn: roundTree(cr, x, y, h, i % 2 ? rgb(0xd9480f) : rgb(0xf08c00)); break;
          case NearStyle::Palms: palm(cr, x, y, h * 0.8, t.prop); break;
          case NearStyle::Acacia: acacia(cr, x, y, h, t.prop); break;
          case NearStyle::Pumpkins:
            if (i % 2) deadTree(cr, x, y, h, t.prop); else pumpkin(cr, x, y + 2, h * 0.2, true);
            break;
          case NearStyle::Flowers: flower(cr, x, y, h * 0.35, i % 2 ? rgb(0xf783ac) : rgb(0xb197fc)); break;
          case NearStyle::Bunting:
          case NearStyle::Dunes:
          case NearStyle::Turf: break;
        }
      });
    }
    silhouettePath(cr, tile.x0, tile.w, tile.y0 + tile.h + 1, 4, topY);
    verticalGradient(cr, top, tile.opaqueY, t.nearTop, t.nearBottom);
    cairo_fill(cr);
    // No lit rim along the crest: a bright edge there would read as a riding surface.
    // ground texture: soft speckles and strokes
    for (int i = 0; i < 700; ++i) {
      const double x = tile.x0 + rng.next() * tile.w, f = (x - tile.x0) / tile.w;
      const double y = topY(f) + 10 + rng.next() * (tile.y0 + tile.h - topY(f));
      setColor(cr, shade(mix(t.nearTop, t.nearBottom, 0.5), rng.next() < 0.5 ? 0.85 : 1.12), 0.35);
      cairo_rectangle(cr, x, y, rng.range(6, 22), rng.range(2, 5));
      cairo_fill(cr);
    }
    if (t.near == NearStyle::Turf) {  // yard lines
      for (int k = 0; k < 10; ++k) {
        const double x = tile.x0 + tile.w * k / 10.0;
        setColor(cr, {1, 1, 1}, 0.3);  // faint, so only the track reads as a bright line
        cairo_move_to(cr, x, topY(k / 10.0) + 4);
        cairo_line_to(cr, x - 40, tile.y0 + tile.h + 1);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
      }
    }
    if (t.near == NearStyle::Bunting) {  // a garland of red, white and blue pennants
      static const Rgb colours[] = {rgb(0xe03131), rgb(0xffffff), rgb(0x1c5dcc)};
      for (int k = 0; k < 60; ++k) {
        const double f = (k + 0.5) / 60.0;
        const double x = tile.x0 + f * tile.w, y = topY(f) - 30 - 12 * std::sin(f * 2 * M_PI * 12);
        setColor(cr, colours[k % 3]);
        cairo_move_to(cr, x - 12, y);
        cairo_line_to(cr, x + 12, y);
        cairo_line_to(cr, x, y + 26);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
    }
  });
  outOfFocus(cr, theme, sprites::nearHills, sprites::nearHillBands, 5, [&](Rgb sky) { return mix(sky, t.farTop, 0.3); });
}

}  // namespace velkor::assetgen::race
