// The World Tour's small pictures: the lit and unlit rating stars and the part slots' backgrounds
// of the bike cards (plain for a part still missing, yellow for one owned), and the thirteen
// countries' flags "<country>.png", simplified to shapes that read at card size; the event
// screen's own pictures: its background, coin and gem, badge, tabs, the slot machine's frame and
// cards, the daily bonus's day cards (an arrow for days 1 to 4, a square for day 5, in green for
// collected, yellow for today and blue for days to come), the gem packs and the video card.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Draws a five-pointed star whose shape and outline are the same lit or unlit; only the fill
// differs, so one can replace the other in place.
void ratingStar(const std::filesystem::path& file, bool lit) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 9.5 : 21;
    // On an empty path the first cairo_line_to acts as a move, so the loop needs no special case
    // for i = 0.
    cairo_line_to(cr, 24 + r * std::cos(a), 25.5 + r * std::sin(a));
  }
  cairo_close_path(cr);
  if (lit) {
    // The gradient from 4 to 44 just covers the star, which reaches from y = 4.5 down to about
    // 42.5.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 44);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.68, 0.05);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  } else {
    cairo_set_source_rgba(cr, 0.45, 0.45, 0.48, 0.9);
    cairo_fill_preserve(cr);
  }
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.30, 0.16, 0.04);
  cairo_stroke(cr);
  c.save(file);
}

void slotBackground(const std::filesystem::path& file, bool owned) {
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, 152, 152, 18);
  // The gradient's inner circle sits 10 pixels above the middle, so the glow looks lit from above.
  // The outer radius of 110 reaches beyond the card's corners, at most about 107 from the centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(80, 70, 10, 80, 80, 110);
  if (owned) {
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.66, 0.12);
  } else {
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.90, 0.84);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.68, 0.64, 0.58);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.36, 0.20, 0.06);
  cairo_stroke(cr);
  c.save(file);
}

// Channels run from 0 to 1, as cairo takes them. Being a plain aggregate, it can be passed as a
// braced list, which the calls further down rely on.
struct Colour {
  double r, g, b;
};
constexpr Colour kRed{0.80, 0.10, 0.15}, kWhite{1, 1, 1}, kBlue{0.05, 0.15, 0.50}, kGreen{0.0, 0.55, 0.25},
    kYellow{1.0, 0.82, 0.0}, kBlack{0.08, 0.08, 0.08}, kSky{0.45, 0.70, 0.90}, kOrange{0.95, 0.45, 0.05};

// Every flag gets the same 3:2 size in pixels, whatever the country's real proportions. As doubles
// they divide without truncation, as in kFlagH / 13; the fixed coordinates in flag() assume
// exactly these values.
constexpr double kFlagW = 120, kFlagH = 80;

// Uses up the current path: cairo_fill clears it, so the next shape starts afresh.
void fill(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_fill(cr);
}
// The rectangle joins whatever path is already open, so call it with an empty one, or the earlier
// shape is filled in this colour too.
void rect(cairo_t* cr, double x, double y, double w, double h, Colour c) {
  cairo_rectangle(cr, x, y, w, h);
  fill(cr, c);
}
// Splits the flag into equal stripes in list order, from the left when vertical and from the top
// otherwise. Three vertical colours give stripes starting at 0, 40 and 80.
void bands(cairo_t* cr, std::initializer_list<Colour> colours, bool vertical) {
  const double n = static_cast<double>(colours.size());
  int i = 0;
  for (Colour c : colours) {
    if (vertical) {
      // The extra half pixel runs under the next stripe, which is painted over it, so no blended
      // seam shows where an edge falls between pixels. The last one's excess falls outside the
      // canvas.
      rect(cr, i * kFlagW / n, 0, kFlagW / n + 0.5, kFlagH, c);
    } else {
      rect(cr, 0, i * kFlagH / n, kFlagW, kFlagH / n + 0.5, c);
    }
    ++i;
  }
}
// A filled star without an outline, `r` being the distance to its points. It needs an empty path,
// as its first cairo_line_to would otherwise draw a line from the previous shape.
void star(cairo_t* cr, double cx, double cy, double r, Colour c) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double d = i % 2 ? r * 0.42 : r;
    cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
  }
  cairo_close_path(cr);
  fill(cr, c);
}
void disc(cairo_t* cr, double cx, double cy, double r, Colour c) {
  // Without a new sub-path the arc would be joined by a line to any current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fill(cr, c);
}
// Strokes both diagonals of the box in one go. The square-cut line ends stick out beyond the
// corners, so unionCrosses clips to the box before calling it.
void saltire(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Colour c) {
  cairo_set_line_width(cr, w);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_move_to(cr, x0, y1);
  cairo_line_to(cr, x1, y0);
  cairo_stroke(cr);
}
/// The crosses of a union flag in the given box (the whole flag, or a canton).
void unionCrosses(cairo_t* cr, double x, double y, double w, double h) {
  // A clip can only be narrowed by further clipping, so the saved state is what lifts it again;
  // otherwise later drawing outside the box would vanish.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  rect(cr, x, y, w, h, kBlue);
  // Painted from back to front: the wide white diagonals, the narrow red ones on them, then the
  // upright cross in the same order, hiding the point where the diagonals meet. Widths follow the
  // box height: at 80 the diagonals are 16 and 5.6 wide, the upright bars 27.2 and 16.
  saltire(cr, x, y, x + w, y + h, h * 0.2, kWhite);
  saltire(cr, x, y, x + w, y + h, h * 0.07, kRed);
  rect(cr, x + w / 2 - h * 0.17, y, h * 0.34, h, kWhite);
  rect(cr, x, y + h / 2 - h * 0.17, w, h * 0.34, kWhite);
  rect(cr, x + w / 2 - h * 0.1, y, h * 0.2, h, kRed);
  rect(cr, x, y + h / 2 - h * 0.1, w, h * 0.2, kRed);
  cairo_restore(cr);
}

// `country` both selects the drawing and names the file, spaces included, so it must match one of
// these strings exactly. An unknown name still yields a file, a plain orange field with the usual
// border.
void flag(const std::filesystem::path& dir, const std::string& country) {
  Canvas c(static_cast<int>(kFlagW), static_cast<int>(kFlagH));
  cairo_t* cr = c.cr();
  if (country == "United States") {
    // Even stripes are red, so the first and the thirteenth both are.
    for (int i = 0; i < 13; ++i) rect(cr, 0, i * kFlagH / 13, kFlagW, kFlagH / 13 + 0.5, i % 2 ? kWhite : kRed);
    // The canton is seven stripes high, about 43 pixels, and ends on a stripe's edge.
    rect(cr, 0, 0, 52, 7 * kFlagH / 13, kBlue);
    for (int row = 0; row < 4; ++row) {
      // Twenty stars are enough at this size; every second row is shifted by 4 pixels.
      for (int col = 0; col < 5; ++col) star(cr, 6 + col * 10 + (row % 2) * 4, 6 + row * 9.5, 3.2, kWhite);
    }
  } else if (country == "United Kingdom") {
    unionCrosses(cr, 0, 0, kFlagW, kFlagH);
  } else if (country == "Brazil") {
    rect(cr, 0, 0, kFlagW, kFlagH, kGreen);
    cairo_move_to(cr, 10, 40);
    cairo_line_to(cr, 60, 8);
    cairo_line_to(cr, 110, 40);
    cairo_line_to(cr, 60, 72);
    cairo_close_path(cr);
    fill(cr, kYellow);
    disc(cr, 60, 40, 19, kBlue);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Angles grow clockwise on screen, so 225 to 315 degrees is the upper part of the circle: a
    // band arching across the disc, highest at y = 34.
    cairo_arc(cr, 60, 62, 28, M_PI * 1.25, M_PI * 1.75);
    cairo_stroke(cr);
  } else if (country == "Italy") {
    bands(cr, {kGreen, kWhite, kRed}, true);
  } else if (country == "Australia") {
    rect(cr, 0, 0, kFlagW, kFlagH, kBlue);
    // The crosses fill the upper left quarter. Their clip is gone when the call returns, so the
    // stars outside it still show.
    unionCrosses(cr, 0, 0, 60, 40);
    star(cr, 30, 62, 9, kWhite);
    // Only the first pair names its type; the list takes its element type from it, and the rest
    // can be bare braces.
    for (const auto& [x, y] : {std::pair{92.0, 16.0}, {80.0, 36.0}, {104.0, 34.0}, {92.0, 64.0}}) star(cr, x, y, 5, kWhite);
  } else if (country == "Netherlands") {
    bands(cr, {kRed, kWhite, kBlue}, false);
  } else if (country == "Belgium") {
    bands(cr, {kBlack, kYellow, kRed}, true);
  } else if (country == "France") {
    bands(cr, {kBlue, kWhite, kRed}, true);
  } else if (country == "Argentina") {
    bands(cr, {kSky, kWhite, kSky}, false);
    disc(cr, 60, 40, 9, kYellow);
  } else if (country == "Germany") {
    bands(cr, {kBlack, kRed, kYellow}, false);
  } else if (country == "Mexico") {
    bands(cr, {kGreen, kWhite, kRed}, true);
    // The smaller green disc leaves a brown ring 5 pixels wide, which tells this flag from
    // Italy's, whose bands are the same.
    disc(cr, 60, 40, 11, Colour{0.55, 0.35, 0.15});
    disc(cr, 60, 40, 6, kGreen);
  } else if (country == "Spain") {
    rect(cr, 0, 0, kFlagW, kFlagH, kRed);
    // The yellow band takes the middle half of the height, from 20 to 60.
    rect(cr, 0, 20, kFlagW, 40, kYellow);
    roundedRect(cr, 26, 28, 14, 20, 3);
    fill(cr, kRed);
  } else if (country == "Japan") {
    rect(cr, 0, 0, kFlagW, kFlagH, kWhite);
    disc(cr, 60, 40, 24, kRed);
  } else {
    rect(cr, 0, 0, kFlagW, kFlagH, kOrange);
  }
  // Drawn last so that no flag colour covers it. The 2-pixel line centred 1 pixel inside the edge
  // fills exactly the outer two pixels, and keeps white flags visible on a light card.
  cairo_rectangle(cr, 1, 1, kFlagW - 2, kFlagH - 2);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_stroke(cr);
  c.save(dir / (country + "@2x.png"));
}

// Fills the current path with a vertical gradient and keeps the path, so that stroke() can outline
// the same shape. Outside y0…y1 the end colours simply continue.
void linear(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}
// Outlines the path and clears it. Shapes here are therefore built as path, linear(), stroke();
// where no stroke follows, the path must be cleared by hand.
void stroke(cairo_t* cr, double width, Colour c) {
  cairo_set_line_width(cr, width);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_stroke(cr);
}
constexpr Colour kBrown{0.30, 0.16, 0.04};

/// A stadium at dusk: sky, stands with crowd dots, the pitch.
void background(const std::filesystem::path& file) {
  Canvas c(1136, 640);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 1136, 640);
  linear(cr, 0, 640, {0.10, 0.18, 0.45}, {0.35, 0.20, 0.45});
  // linear() kept the sky's rectangle, which would otherwise become part of the stands.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 300);
  // The curve doesn't touch its control points: the top of the stands is at y = 240 in the middle
  // and 300 at the sides.
  cairo_curve_to(cr, 300, 220, 836, 220, 1136, 300);
  cairo_line_to(cr, 1136, 640);
  cairo_line_to(cr, 0, 640);
  cairo_close_path(cr);
  linear(cr, 220, 460, {0.22, 0.20, 0.30}, {0.12, 0.10, 0.18});
  cairo_new_path(cr);
  for (int i = 0; i < 420; ++i) {
    // Fixed multipliers scatter the dots without a random source, so each run draws the same
    // crowd. Dot 20 lands at x = 1940 % 1136 = 804 and y = 270 + 1060 % 180 = 430. No x repeats
    // within the 420 dots, and y stays below 450, above the pitch's edge at 470.
    const double x = (i * 97) % 1136, y = 270 + ((i * 53) % 180);
    const Colour crowd[] = {kRed, kYellow, kWhite, kSky, kOrange};
    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, crowd[i % 5].r, crowd[i % 5].g, crowd[i % 5].b, 0.55);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 470, 1136, 170);
  linear(cr, 470, 640, {0.20, 0.60, 0.25}, {0.10, 0.40, 0.15});
  cairo_new_path(cr);
  // Eight light stripes, each 71 wide with an equal gap, fill the width exactly: 8 × 142 = 1136.
  for (int i = 0; i < 8; ++i) {
    cairo_rectangle(cr, i * 142, 470, 71, 170);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_fill(cr);
  }
  for (double x : {120.0, 1016.0}) {
    cairo_pattern_t* light = cairo_pattern_create_radial(x, 60, 0, x, 60, 260);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.9, 0.55);
    // The glow is fully transparent from radius 260 on, so painting the whole canvas changes only
    // the area around each light.
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
  }
  c.save(file);
}

void coin(const std::filesystem::path& file) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
  linear(cr, 4, 60, {1.0, 0.90, 0.35}, {0.90, 0.58, 0.05});
  stroke(cr, 4, kBrown);
  cairo_arc(cr, 32, 32, 18, 0, 2 * M_PI);
  stroke(cr, 3, {0.75, 0.45, 0.05});
  c.save(file);
}

// Draws on a 64-unit grid scaled to `size`, so the line widths scale with the shape.
void gem(const std::filesystem::path& file, double size = 64) {
  Canvas c(static_cast<int>(size), static_cast<int>(size));
  cairo_t* cr = c.cr();
  cairo_scale(cr, size / 64, size / 64);
  cairo_move_to(cr, 14, 10);
  cairo_line_to(cr, 50, 10);
  cairo_line_to(cr, 60, 24);
  cairo_line_to(cr, 32, 58);
  cairo_line_to(cr, 4, 24);
  cairo_close_path(cr);
  linear(cr, 10, 58, {0.55, 0.90, 1.0}, {0.10, 0.45, 0.85});
  stroke(cr, 3.5, {0.05, 0.15, 0.35});
  // The facet lines go on after the outline: one across the widest part, then a single run from
  // the top edge down to the tip and back up.
  cairo_move_to(cr, 4, 24);
  cairo_line_to(cr, 60, 24);
  cairo_move_to(cr, 22, 10);
  cairo_line_to(cr, 18, 24);
  cairo_line_to(cr, 32, 58);
  cairo_line_to(cr, 46, 24);
  cairo_line_to(cr, 42, 10);
  stroke(cr, 2, {0.05, 0.25, 0.50});
  c.save(file);
}

void ball(const std::filesystem::path& file) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 24, 24, 21, 0, 2 * M_PI);
  linear(cr, 3, 45, {1.0, 0.35, 0.30}, {0.75, 0.05, 0.05});
  stroke(cr, 3, kWhite);
  c.save(file);
}

// The 3-pixel inset leaves room for the outer half of the 5-pixel line, which would be cut off at
// the canvas edge otherwise. A 240 × 110 tab thus has a 234 × 104 body.
void panel(const std::filesystem::path& file, int w, int h, Colour top, Colour bottom, Colour line, double radius = 18) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, radius);
  linear(cr, 0, h, top, bottom);
  stroke(cr, 5, line);
  c.save(file);
}

/// A day card of the daily bonus: an arrow pointing on to the next day, or a square for day 5.
void dayCard(const std::filesystem::path& file, Colour top, Colour bottom, bool arrow) {
  // Both shapes share one canvas size and the same left, top and bottom edges, so they can stand
  // in one row. The arrow's straight edges end at x = 140 and its tip lies at 162, halfway down.
  Canvas c(168, 300);
  cairo_t* cr = c.cr();
  if (arrow) {
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 140, 6);
    cairo_line_to(cr, 162, 150);
    cairo_line_to(cr, 140, 294);
    cairo_line_to(cr, 6, 294);
    cairo_close_path(cr);
  } else {
    roundedRect(cr, 6, 6, 156, 288, 16);
  }
  linear(cr, 0, 300, top, bottom);
  stroke(cr, 5, kBrown);
  c.save(file);
}

/// Gem packs of growing size: a few loose gems up to a vault full of them.
void gemPack(const std::filesystem::path& dir, const std::string& name, int count, int kind) {
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  // `kind` picks the container, and values below 3 draw none, leaving loose gems. The container
  // comes first so that the gems lie on top of it.
  if (kind == 3) {  // bag
    cairo_move_to(cr, 50, 60);
    cairo_curve_to(cr, 10, 90, 20, 150, 80, 150);
    cairo_curve_to(cr, 140, 150, 150, 90, 110, 60);
    cairo_close_path(cr);
    linear(cr, 60, 150, {0.75, 0.55, 0.30}, {0.50, 0.32, 0.15});
    stroke(cr, 4, kBrown);
  } else if (kind == 4) {  // cup
    cairo_move_to(cr, 30, 70);
    cairo_line_to(cr, 130, 70);
    cairo_curve_to(cr, 130, 130, 100, 140, 80, 140);
    cairo_curve_to(cr, 60, 140, 30, 130, 30, 70);
    cairo_close_path(cr);
    linear(cr, 70, 140, {1.0, 0.85, 0.30}, {0.85, 0.55, 0.05});
    stroke(cr, 4, kBrown);
    // The foot begins on an empty path, since the stroke above used up the bowl's.
    cairo_rectangle(cr, 60, 140, 40, 12);
    linear(cr, 140, 152, {0.85, 0.55, 0.05}, {0.6, 0.4, 0.05});
    stroke(cr, 3, kBrown);
  } else if (kind == 5) {  // vault
    roundedRect(cr, 20, 50, 120, 100, 10);
    linear(cr, 50, 150, {0.65, 0.68, 0.72}, {0.35, 0.38, 0.42});
    stroke(cr, 4, {0.15, 0.15, 0.18});
    cairo_arc(cr, 112, 100, 12, 0, 2 * M_PI);
    stroke(cr, 4, {0.15, 0.15, 0.18});
  }
  for (int i = 0; i < count; ++i) {
    // Steps of 37 modulo 70 spread the gems over x = 45…114, while i % 3 stacks them in three rows
    // 16 pixels apart. With a container they sit 30 pixels higher, near its opening: gem 1 of the
    // vault lands at x = 82, y = 75 − 16 − 10 = 49.
    const double x = 80 + ((i * 37) % 70) - 35 + (count == 1 ? 0 : 0), y = 75 - (i % 3) * 16 + (kind >= 3 ? -10 : 20);
    cairo_save(cr);
    // Shifting by half of the 40-pixel size centres the gem on (x, y). The same 64-unit outline as
    // in gem() is then shrunk to fit, its line to about 2.2 pixels. Save and restore keep the
    // shifts and scales from adding up from gem to gem.
    cairo_translate(cr, x - 20, y - 20);
    cairo_scale(cr, 40.0 / 64, 40.0 / 64);
    cairo_move_to(cr, 14, 10);
    cairo_line_to(cr, 50, 10);
    cairo_line_to(cr, 60, 24);
    cairo_line_to(cr, 32, 58);
    cairo_line_to(cr, 4, 24);
    cairo_close_path(cr);
    linear(cr, 10, 58, {0.55, 0.90, 1.0}, {0.10, 0.45, 0.85});
    stroke(cr, 3.5, {0.05, 0.15, 0.35});
    cairo_restore(cr);
  }
  c.save(dir / (name + "@2x.png"));
}

void videoCard(const std::filesystem::path& file) {
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  roundedRect(cr, 16, 30, 128, 96, 14);
  linear(cr, 30, 126, {0.25, 0.25, 0.30}, {0.10, 0.10, 0.12});
  stroke(cr, 4, kBrown);
  cairo_move_to(cr, 66, 56);
  cairo_line_to(cr, 102, 78);
  cairo_line_to(cr, 66, 100);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

// These names must match the comparisons in flag() letter for letter; a new country needs a branch
// there as well, or it gets the orange fallback.
VELKOR_ASSET_GENERATOR(worldcup_flags) {
  for (const char* country : {"United States", "United Kingdom", "Brazil", "Italy", "Australia", "Netherlands", "Belgium",
                              "France", "Argentina", "Germany", "Mexico", "Spain", "Japan"}) {
    flag(outDir, country);
  }
}

VELKOR_ASSET_GENERATOR(worldcup_screens) {
  background(outDir / "WC_Background@2x.png");
  coin(outDir / "WC_Coin@2x.png");
  gem(outDir / "WC_Gem@2x.png");
  ball(outDir / "WC_Ball@2x.png");
  panel(outDir / "WC_Tab@2x.png", 240, 110, {0.25, 0.35, 0.70}, {0.12, 0.18, 0.45}, kBrown);
  panel(outDir / "WC_TabSelected@2x.png", 240, 110, {1.0, 0.80, 0.30}, {0.90, 0.50, 0.08}, kBrown);
  panel(outDir / "WC_SlotFrame@2x.png", 600, 428, {0.85, 0.25, 0.20}, {0.55, 0.10, 0.10}, {0.35, 0.08, 0.04}, 30);
  panel(outDir / "WC_SlotCard@2x.png", 340, 92, {0.98, 0.95, 0.86}, {0.85, 0.80, 0.70}, kBrown, 10);
  // Each colour's arrow and square take the same two gradient ends, so change them in pairs.
  dayCard(outDir / "WC_GreenBgSeta@2x.png", {0.45, 0.85, 0.40}, {0.20, 0.60, 0.20}, true);
  dayCard(outDir / "WC_GreenBgSquare@2x.png", {0.45, 0.85, 0.40}, {0.20, 0.60, 0.20}, false);
  dayCard(outDir / "WC_YellowBgSeta@2x.png", {1.0, 0.90, 0.40}, {0.95, 0.65, 0.10}, true);
  dayCard(outDir / "WC_YellowBgSquare@2x.png", {1.0, 0.90, 0.40}, {0.95, 0.65, 0.10}, false);
  dayCard(outDir / "WC_BlueBgSeta@2x.png", {0.45, 0.65, 0.95}, {0.20, 0.35, 0.75}, true);
  dayCard(outDir / "WC_BlueBgSquare@2x.png", {0.45, 0.65, 0.95}, {0.20, 0.35, 0.75}, false);
  // The numbers are the count of gems drawn and the kind of container.
  gemPack(outDir, "00_pack_gems", 1, 0);
  gemPack(outDir, "01_handful_gems", 3, 1);
  gemPack(outDir, "02_pile_gems", 6, 2);
  gemPack(outDir, "03_bag_gems", 3, 3);
  gemPack(outDir, "04_cup_gems", 4, 4);
  gemPack(outDir, "05_vault_gems", 3, 5);
  videoCard(outDir / "WC_Video@2x.png");
}

VELKOR_ASSET_GENERATOR(worldcup_ui) {
  ratingStar(outDir / "WC_StarYellow@2x.png", true);
  ratingStar(outDir / "WC_StarGray@2x.png", false);
  // The lit star of the shop's list of completed bikes.
  ratingStar(outDir / "VK_levelselect_estrela_acesa@2x.png", true);
  slotBackground(outDir / "WC_Bg_Bike_Shop_Small@2x.png", false);
  slotBackground(outDir / "WC_Bg_Bike_Shop_Small_yellow@2x.png", true);
}

}  // namespace velkor::assetgen
