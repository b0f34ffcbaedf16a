// The bike wheel as the race draws it (tyre with tread, rim, spokes and one bright spoke that
// shows the turn), centred on (cx, cy) with radius R in pixels; the race atlas and the bike
// pictures both paint it.
#pragma once

#include <cmath>

#include "race_Paint.hpp"

namespace velkor::assetgen::race {

enum class WheelStyle { Default, Ultra, Halloween };

inline void paintWheel(cairo_t* cr, double cx, double cy, double R, WheelStyle style) {
  const Rgb tyre = style == WheelStyle::Halloween ? rgb(0x2b1a0e) : rgb(0x1f2124);
  const Rgb rim = style == WheelStyle::Ultra ? rgb(0xf5c542) : style == WheelStyle::Halloween ? rgb(0xff8c1a) : rgb(0xc9ced6);
  const Rgb spoke = style == WheelStyle::Ultra ? rgb(0xd6336c) : style == WheelStyle::Halloween ? rgb(0x3b2a14) : rgb(0x868e96);
  setColor(cr, tyre);
  circle(cr, cx, cy, R);
  cairo_fill(cr);
  // tread blocks, so the tyre's turning shows too
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * M_PI / 16;
    setColor(cr, shade(tyre, 1.35));
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * (R - 2.5), cy + std::sin(a) * (R - 2.5));
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -1.5, -2.5, 3, 5);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  setColor(cr, rim);
  cairo_set_line_width(cr, 3);
  circle(cr, cx, cy, R * 0.7);
  cairo_stroke(cr);
  setColor(cr, spoke);
  cairo_set_line_width(cr, style == WheelStyle::Ultra ? 4 : 2.5);
  const int spokes = style == WheelStyle::Ultra ? 5 : 6;
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * R * 0.68, cy + std::sin(a) * R * 0.68);
  }
  cairo_stroke(cr);
  // one bright spoke marks the turn clearly
  setColor(cr, style == WheelStyle::Default ? rgb(0xff6b6b) : rgb(0xffffff));
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + R * 0.68, cy);
  cairo_stroke(cr);
  setColor(cr, rim);
  circle(cr, cx, cy, R * 0.18);
  cairo_fill(cr);
  setColor(cr, rgb(0x343a40));
  circle(cr, cx, cy, R * 0.07);
  cairo_fill(cr);
}

}  // namespace velkor::assetgen::race
