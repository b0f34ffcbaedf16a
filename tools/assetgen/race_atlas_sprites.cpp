// The small sprites of the race atlas: finish pole and waving flag, crash explosion, wheels,
// plank band pieces, pillar, marker and the Easter egg looks.
#include <algorithm>

#include "race/draw/RaceSprites.hpp"
#include "race_Atlas.hpp"
#include "race_Props.hpp"
#include "race_Wheel.hpp"

namespace velkor::assetgen::race {
namespace {

struct Px {
  double x0, y0, x1, y1;
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
  double cx() const { return (x0 + x1) / 2; }
  double cy() const { return (y0 + y1) / 2; }
};
Px px(const SpriteCoords& c) {
  return {std::min(c.u0, c.u2) * kAtlas, c.v0 * kAtlas, std::max(c.u0, c.u2) * kAtlas, c.v1 * kAtlas};
}

void pole(cairo_t* cr) {
  const Px r = px(sprites::finishPole);
  const double cx = sprites::finishPole.pu * kAtlas, half = 5;
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - half, 0, cx + half, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.57, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 0.97, 0.97, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.47, 0.5);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, cx - half, r.y0 + 12, 2 * half, r.h() - 12);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  setColor(cr, rgb(0xffd43b));
  circle(cr, cx, r.y0 + 9, 8);
  cairo_fill(cr);
  setColor(cr, rgb(0x495057));
  cairo_rectangle(cr, cx - half - 2, r.y1 - 6, 2 * half + 4, 6);
  cairo_fill(cr);
}

/// A chequered flag fixed at its left edge, waving with phase k / 8 of a full wave.
void flag(cairo_t* cr, int k) {
  const Px r = px(sprites::flagFrame(k));
  const double x0 = sprites::flagFrame(k).pu * kAtlas, x1 = r.x1 - 3;
  const double y0 = r.y0 + 6, y1 = r.y1 - 6;
  const int cols = 8, rows = 5;
  const double phase = 2 * M_PI * k / sprites::flagFrameCount;
  auto dy = [&](double x) {
    const double f = (x - x0) / (x1 - x0);
    return 5.0 * f * std::sin(2 * M_PI * 1.2 * f - phase);
  };
  auto shadeAt = [&](double x) {
    const double f = (x - x0) / (x1 - x0);
    return 0.82 + 0.18 * std::cos(2 * M_PI * 1.2 * f - phase);
  };
  for (int c = 0; c < cols; ++c) {
    const double xa = x0 + (x1 - x0) * c / cols, xb = x0 + (x1 - x0) * (c + 1) / cols;
    for (int rr = 0; rr < rows; ++rr) {
      const double ya = y0 + (y1 - y0) * rr / rows, yb = y0 + (y1 - y0) * (rr + 1) / rows;
      const double s = shadeAt((xa + xb) / 2);
      const Rgb base = (c + rr) % 2 ? rgb(0x202225) : rgb(0xffffff);
      setColor(cr, shade(base, base.r > 0.5 ? s : 0.8 + 0.4 * s));
      cairo_move_to(cr, xa, ya + dy(xa));
      cairo_line_to(cr, xb + 0.4, ya + dy(xb));
      cairo_line_to(cr, xb + 0.4, yb + dy(xb) + 0.4);
      cairo_line_to(cr, xa, yb + dy(xa) + 0.4);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
}

/// Explosion frame k of 9: a flash, a growing fireball, then smoke that thins out.
void explosion(cairo_t* cr, int k) {
  const Px r = px(sprites::explosionFrame(k));
  const double cx = sprites::explosionFrame(k).pu * kAtlas, cy = r.cy();
  const double maxR = std::min(r.w(), r.h()) / 2 - 2;
  const double p = k / 8.0;
  Rng rng(900 + k);
  clipped(cr, r.x0, r.y0, r.w(), r.h(), [&] {
    // smoke puffs, thickening then fading
    const double smokeAlpha = k < 2 ? 0.0 : std::min(0.85, 0.25 * (k - 1)) * (k > 5 ? (9 - k) / 3.5 : 1.0);
    for (int i = 0; i < 9 && smokeAlpha > 0; ++i) {
      const double a = rng.range(0, 2 * M_PI), d = maxR * rng.range(0.2, 0.55) * (0.6 + p);
      setColor(cr, mix(rgb(0x5c5f66), rgb(0x2b2d31), rng.next()), smokeAlpha);
      circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d - p * 10, maxR * (0.3 + 0.3 * p));
      cairo_fill(cr);
    }
    // the fireball
    const double fire = k <= 5 ? 1.0 - std::max(0.0, (k - 3) / 3.0) : 0.0;
    if (fire > 0) {
      const double fr = maxR * (0.6 + 0.13 * std::min(k, 3));
      cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, fr);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, fire);
      cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.85, 0.2, fire);
      cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 0.4, 0.05, fire * 0.9);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.15, 0.0, 0);
      cairo_set_source(cr, g);
      // a ragged star outline
      cairo_new_path(cr);
      const int spikes = 12;
      for (int i = 0; i <= 2 * spikes; ++i) {
        const double a = i * M_PI / spikes, rad = fr * (i % 2 ? 0.72 : 1.0) * rng.range(0.85, 1.0);
        cairo_line_to(cr, cx + std::cos(a) * rad, cy + std::sin(a) * rad);
      }
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    // sparks and debris
    for (int i = 0; i < 10 && k >= 1 && k <= 6; ++i) {
      const double a = rng.range(0, 2 * M_PI), d = maxR * (0.5 + 0.45 * p) * rng.range(0.8, 1.0);
      setColor(cr, rgb(0xffe066), 1.0 - p);
      circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 2.5);
      cairo_fill(cr);
    }
  });
}

void wheel(cairo_t* cr, const SpriteCoords& c, WheelStyle style) {
  const Px r = px(c);
  paintWheel(cr, c.pu * kAtlas, c.pv * kAtlas, std::min(r.w(), r.h()) / 2 - 1, style);
}

/// A support under the free-standing track: two posts joined by cross braces, a cap plate under
/// the track and a foot, lit from the left like the track.
void pillar(cairo_t* cr, const Theme& t) {
  const Px r = px(sprites::pillar);
  const double w = r.w(), post = w * 0.2;
  const double left = r.x0 + w * 0.12, right = r.x1 - w * 0.12 - post;
  const Rgb dark = shade(t.pillar, 0.45), lit = shade(t.pillar, 1.25);
  // cross braces between the posts, behind them
  cairo_set_line_width(cr, w * 0.08);
  setColor(cr, shade(t.pillar, 0.7));
  const int bays = 4;
  for (int i = 0; i < bays; ++i) {
    const double ya = r.y0 + r.h() * i / bays, yb = r.y0 + r.h() * (i + 1) / bays;
    cairo_move_to(cr, left + post / 2, ya);
    cairo_line_to(cr, right + post / 2, yb);
    cairo_move_to(cr, right + post / 2, ya);
    cairo_line_to(cr, left + post / 2, yb);
  }
  cairo_stroke(cr);
  for (double x : {left, right}) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + post, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, t.pillar.r, t.pillar.g, t.pillar.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, r.y0 - 1, post, r.h() + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // the cap plate under the track and the foot on the ground
  setColor(cr, dark);
  cairo_rectangle(cr, r.x0 + w * 0.04, r.y0 - 1, w * 0.92, r.h() * 0.035 + 1);
  cairo_rectangle(cr, r.x0 + w * 0.04, r.y1 - r.h() * 0.03, w * 0.92, r.h() * 0.03 + 1);
  cairo_fill(cr);
}

void markerSprite(cairo_t* cr) {
  const Px r = px(sprites::marker);
  const double cx = r.cx();
  cairo_move_to(cr, r.x0 + 6, r.y0 + 8);
  cairo_line_to(cr, r.x1 - 6, r.y0 + 8);
  cairo_line_to(cr, cx, r.y1 - 6);
  cairo_close_path(cr);
  setColor(cr, rgb(0xffd43b));
  cairo_fill_preserve(cr);
  setColor(cr, rgb(0x5f3dc4));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void eggs(cairo_t* cr) {
  static const Rgb bases[] = {rgb(0xff8fab), rgb(0x74c0fc), rgb(0xffd43b), rgb(0x8ce99a),
                              rgb(0xb197fc), rgb(0xffa94d), rgb(0x66d9e8), rgb(0xf783ac)};
  for (int look = 0; look < 8; ++look) {
    const SpriteCoords c = sprites::eggLook(look);
    const double x = c.pu * kAtlas, y = c.pv * kAtlas;
    const double w = c.width() * kAtlas * 0.9, h = c.height() * kAtlas * 0.92;
    eggPath(cr, x, y, w, h);
    setColor(cr, bases[look]);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const Rgb deco = look % 2 ? rgb(0xffffff) : shade(bases[look], 0.6);
    setColor(cr, deco);
    if (look % 3 == 0) {  // zigzag bands
      cairo_set_line_width(cr, 8);
      for (int band = -1; band <= 1; ++band) {
        const double by = y + band * h * 0.25;
        cairo_move_to(cr, x - w, by);
        for (int i = 0; i < 10; ++i) cairo_line_to(cr, x - w / 2 + i * w / 9, by + (i % 2 ? -10 : 10));
        cairo_stroke(cr);
      }
    } else if (look % 3 == 1) {  // dots
      for (int i = 0; i < 14; ++i) {
        circle(cr, x + std::cos(i * 2.4) * w * 0.3 * (i % 3 + 1) / 3, y + std::sin(i * 1.7) * h * 0.38, 7);
        cairo_fill(cr);
      }
    } else {  // stripes
      for (int band = -2; band <= 2; ++band) {
        cairo_rectangle(cr, x - w, y + band * h * 0.18 - 6, 2 * w, 12);
        cairo_fill(cr);
      }
    }
    verticalGradient(cr, y - h / 2, y + h / 2, {1, 1, 1}, {0, 0, 0}, 0.35, 0.25);
    cairo_paint(cr);
    cairo_restore(cr);
    eggPath(cr, x, y, w, h);
    setColor(cr, shade(bases[look], 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

/// The board texture of the plank band, across the band's thickness from its upper edge (y0) to
/// its lower edge (y1): a lit edge where the wheels run, the surface, the board's side falling
/// into shadow and a dark lower edge, so the track reads as a solid thing in front of the hills.
void bandRows(cairo_t* cr, const Theme& t, double x0, double x1, double y0, double y1) {
  const double h = y1 - y0;
  const double lit = y0 + h * 0.16, surface = y0 + h * 0.46, shadow = y0 + h * 0.80;
  auto rows = [&](double a, double b, Rgb top, Rgb bottom) {
    verticalGradient(cr, a, b, top, bottom);
    cairo_rectangle(cr, x0, a, x1 - x0, b - a);
    cairo_fill(cr);
  };
  rows(y0, lit, shade(t.plankTop, 1.45), shade(t.plankTop, 1.15));
  rows(lit, surface, t.plankTop, shade(t.plankTop, 0.82));
  rows(surface, shadow, t.plankWood, shade(t.plankWood, 0.7));
  rows(shadow, y1, shade(t.plankWood, 0.4), shade(t.plankWood, 0.22));
  setColor(cr, shade(t.plankWood, 0.45));
  cairo_rectangle(cr, x0, surface - 1, x1 - x0, 2);
  cairo_fill(cr);
}

void planks(cairo_t* cr, const Theme& t) {
  // the patch of the free-standing planks: surface at the top row, underside at the bottom
  const Px patch = px(sprites::plankPatch);
  bandRows(cr, t, 0, patch.x1 + 6, patch.y0 - 3, patch.y1 + 3);
  // the strip of the solid track: boards every 67 pixels, repeating every 402 pixels (the phase wrap)
  const double y0 = sprites::stripV0 * kAtlas, y1 = sprites::stripV1 * kAtlas;
  const double start = sprites::stripU0 * kAtlas, period = sprites::stripPhaseWrap * kAtlas;
  bandRows(cr, t, start - 2, kAtlas, y0 - 2, y1 + 2);
  for (double x = start; x < kAtlas; x += period / 6) {
    setColor(cr, shade(t.plankWood, 0.45), 0.9);
    cairo_rectangle(cr, x, y0 + (y1 - y0) * 0.43, 2, (y1 - y0) * 0.57 + 2);
    cairo_fill(cr);
    setColor(cr, shade(t.plankWood, 1.3), 0.6);
    circle(cr, x + period / 12, y0 + (y1 - y0) * 0.72, 2.2);
    cairo_fill(cr);
  }
  // the run caps: a rounded end on the outer half, the band on the inner half
  const Px cap = px(sprites::runCap);
  clipped(cr, cap.x0, cap.y0 - 2, cap.w() + 4, cap.h() + 4, [&] {
    const double mid = cap.cx(), rad = cap.h() / 2;
    cairo_new_path(cr);
    cairo_arc(cr, mid, cap.cy(), rad, M_PI / 2, 3 * M_PI / 2);
    cairo_line_to(cr, cap.x1 + 4, cap.y0);
    cairo_line_to(cr, cap.x1 + 4, cap.y1);
    cairo_close_path(cr);
    cairo_clip(cr);
    bandRows(cr, t, cap.x0, cap.x1 + 4, cap.y0, cap.y1);
  });
}

}  // namespace

void paintRaceSprites(cairo_t* cr, const Theme& t) {
  pole(cr);
  for (int k = 0; k < sprites::flagFrameCount; ++k) flag(cr, k);
  for (int k = 0; k < sprites::explosionFrameCount; ++k) explosion(cr, k);
  wheel(cr, sprites::wheelDefault, WheelStyle::Default);
  wheel(cr, sprites::wheelUltra, WheelStyle::Ultra);
  wheel(cr, sprites::wheelHalloween, WheelStyle::Halloween);
  pillar(cr, t);
  markerSprite(cr);
  eggs(cr);
  planks(cr, t);
}

}  // namespace velkor::assetgen::race
