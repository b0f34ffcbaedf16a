// The shop screen's own pictures, in the menus' warm palette: the parchment card panel every card
// and fixed panel stands on, the status panel, the screen's background, an achievement row, its
// check mark, the lock of a hidden bike, the red line that strikes an old price, and the icons of
// the fixed panels (retries, stars, no ads, restore) and of the two collection cards.
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Channels run from 0 to 1, as cairo takes them, not from 0 to 255.
struct Rgb {
  double r, g, b;
};

constexpr Rgb kParchment{0.99, 0.93, 0.78}, kRim{0.52, 0.24, 0.04}, kOrange{1.0, 0.62, 0.16};

// Sets the source colour and paints nothing itself; a cairo_fill or cairo_stroke must follow. The
// colour stays set until the next call, and several drawings below rely on that to paint a further
// shape in the same colour.
void fill(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Drawn at twice the point size ("@2x").
void panel(const std::filesystem::path& file, int w, int h, Rgb top, Rgb bottom) {
  // w and h are in points, so a 190 by 270 panel becomes 380 by 540 pixels. The insets, radii and
  // line widths below are in pixels and don't grow with the panel.
  Canvas c(w * 2, h * 2);
  cairo_t* cr = c.cr();
  // A stroke is centred on its path, so the 6-pixel border reaches from 3 to 9 pixels in from the
  // edge. A smaller inset than 3 would cut it off.
  roundedRect(cr, 6, 6, w * 2 - 12, h * 2 - 12, 22);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h * 2);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  // Keeps the path, so that the border below follows the same outline.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the gradient; this gives up only ours.
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 6);
  fill(cr, kOrange);
  cairo_stroke(cr);
  // The inner rim covers 13 to 15 pixels from the edge, which leaves 4 pixels of gradient showing
  // between it and the orange border.
  roundedRect(cr, 14, 14, w * 2 - 28, h * 2 - 28, 16);
  cairo_set_line_width(cr, 2);
  fill(cr, kRim, 0.6);
  cairo_stroke(cr);
  c.save(file);
}

void background(const std::filesystem::path& file) {
  // Drawn at these pixels as they stand, without the doubling that panel() does.
  Canvas c(568, 320);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 320);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.78, 0.42);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.52, 0.22);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Planks along the bottom, as the race's tracks are laid.
  for (int i = 0; i < 12; ++i) {
    // Planks are 46 wide on a 50-pixel step, so 4 pixels of background show between them. The
    // first starts at -10 and the last ends at 586, so the row runs off both sides of the
    // 568-pixel canvas. Odd planks sit 4 pixels higher.
    cairo_rectangle(cr, i * 50 - 10, 296 - (i % 2) * 4, 46, 10);
    fill(cr, kRim, 0.55);
    cairo_fill(cr);
  }
  c.save(file);
}

void row(const std::filesystem::path& file) {
  Canvas c(348, 40);
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, 344, 36, 10);
  // The white is translucent, so what the row is laid over tints it.
  fill(cr, {1, 1, 1}, 0.55);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  fill(cr, kRim, 0.5);
  cairo_stroke(cr);
  c.save(file);
}

void check(const std::filesystem::path& file) {
  Canvas c(36, 36);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 18, 18, 16, 0, 2 * M_PI);
  fill(cr, {0.25, 0.70, 0.25});
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  // Rounds the two open ends of the tick; the corner at the bottom is a join, which this doesn't
  // change.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  fill(cr, {1, 1, 1});
  cairo_move_to(cr, 10, 18);
  cairo_line_to(cr, 16, 25);
  cairo_line_to(cr, 27, 11);
  cairo_stroke(cr);
  c.save(file);
}

void lock(const std::filesystem::path& file) {
  Canvas c(60, 72);
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 7);
  fill(cr, {0.55, 0.58, 0.62});
  // Cairo adds a full turn to an end angle below the start, so this runs from pi to 2 pi. With y
  // pointing down that is the upper half circle, from (15, 30) over the top to (45, 30).
  cairo_arc(cr, 30, 30, 15, M_PI, 0);
  cairo_stroke(cr);
  roundedRect(cr, 7, 32, 46, 36, 6);
  fill(cr, kOrange);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  fill(cr, kRim);
  cairo_stroke(cr);
  // The keyhole takes the rim colour still set from the stroke above.
  cairo_arc(cr, 30, 48, 5, 0, 2 * M_PI);
  cairo_fill(cr);
  c.save(file);
}

void discountLine(const std::filesystem::path& file) {
  Canvas c(160, 6);
  cairo_t* cr = c.cr();
  // Leaves one clear pixel above and below the 4-pixel line.
  cairo_rectangle(cr, 0, 1, 160, 4);
  fill(cr, {0.85, 0.1, 0.1});
  cairo_fill(cr);
  c.save(file);
}

// Only adds the outline to the current path; the caller fills and strokes it.
void star(cairo_t* cr, double cx, double cy, double R) {
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, alternate between tip and notch, beginning with a tip straight
    // up. For R = 30 the tips lie 30 from the centre and the notches 13.5.
    const double r = i % 2 ? R * 0.45 : R, a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The number picks the drawing and has to agree with the calls in the generator below. Any value
// outside 0 to 4 draws the globe.
void icon(const std::filesystem::path& file, int kind) {
  Canvas c(140, 120);
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 5);
  switch (kind) {
    case 0:  // retries: a circling arrow
      // The arc stops short of a full turn and leaves a gap of 0.8 radians at the right, where the
      // arrowhead goes.
      cairo_arc(cr, 70, 62, 38, 0.3, 2 * M_PI - 0.5);
      fill(cr, kRim);
      cairo_stroke(cr);
      cairo_move_to(cr, 108, 40);
      cairo_line_to(cr, 112, 70);
      cairo_line_to(cr, 86, 56);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 1:  // stars
      for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 34, 70 and 106; the middle star is larger and stands 16 pixels
        // higher.
        star(cr, 34 + i * 36, i == 1 ? 50 : 66, i == 1 ? 30 : 22);
        fill(cr, {1.0, 0.80, 0.1});
        cairo_fill_preserve(cr);
        fill(cr, kRim);
        cairo_stroke(cr);
      }
      break;
    case 2:  // no ads: a struck-through board
      roundedRect(cr, 24, 26, 92, 64, 8);
      fill(cr, {1, 1, 1});
      cairo_fill_preserve(cr);
      fill(cr, kRim);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 9);
      fill(cr, {0.85, 0.1, 0.1});
      cairo_arc(cr, 70, 58, 48, 0, 2 * M_PI);
      cairo_stroke(cr);
      // The ends lie on the ring: at 45 degrees a radius of 48 gives an offset of about 34 each
      // way from (70, 58), hence (36, 24) and (104, 92).
      cairo_move_to(cr, 36, 24);
      cairo_line_to(cr, 104, 92);
      cairo_stroke(cr);
      break;
    case 3:  // restore: a box with an arrow coming back
      roundedRect(cr, 30, 50, 80, 54, 6);
      fill(cr, kOrange);
      cairo_fill_preserve(cr);
      fill(cr, kRim);
      cairo_stroke(cr);
      // The arrow is filled with the rim colour left from the box's stroke.
      cairo_move_to(cr, 70, 12);
      cairo_line_to(cr, 94, 40);
      cairo_line_to(cr, 46, 40);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    default:  // the collection cards: a trophy (tournaments) or a globe (the tour)
      if (kind == 4) {
        cairo_move_to(cr, 40, 14);
        cairo_line_to(cr, 100, 14);
        // The curve doesn't touch its control points: with both at y = 70 the cup's lowest point
        // is y = 56.
        cairo_curve_to(cr, 100, 70, 40, 70, 40, 14);
        fill(cr, {1.0, 0.78, 0.1});
        cairo_fill_preserve(cr);
        fill(cr, kRim);
        cairo_stroke(cr);
        cairo_rectangle(cr, 62, 62, 16, 24);
        cairo_rectangle(cr, 44, 86, 52, 14);
        cairo_fill(cr);
      } else {
        cairo_arc(cr, 70, 60, 46, 0, 2 * M_PI);
        fill(cr, {0.30, 0.62, 0.90});
        cairo_fill_preserve(cr);
        fill(cr, kRim);
        cairo_stroke(cr);
        cairo_move_to(cr, 24, 60);
        cairo_line_to(cr, 116, 60);
        // Starts a second subpath, so the equator and the meridians are stroked together. The
        // curves reach x = 47.5 and 92.5 at their widest, not the control points' 40 and 100.
        cairo_move_to(cr, 70, 14);
        cairo_curve_to(cr, 40, 40, 40, 80, 70, 106);
        cairo_curve_to(cr, 100, 80, 100, 40, 70, 14);
        cairo_stroke(cr);
      }
      break;
  }
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(shop_images) {
  panel(outDir / "shop_card_panel@2x.png", 190, 270, kParchment, {0.96, 0.84, 0.62});
  panel(outDir / "shop_status_panel@2x.png", 190, 270, {0.99, 0.88, 0.62}, {0.93, 0.72, 0.44});
  background(outDir / "shop_background.png");
  row(outDir / "shop_achievement_row@2x.png");
  check(outDir / "shop_check@2x.png");
  lock(outDir / "shop_lock@2x.png");
  discountLine(outDir / "shop_discount_line@2x.png");
  icon(outDir / "shop_retry.png", 0);
  icon(outDir / "shop_stars.png", 1);
  icon(outDir / "shop_noads.png", 2);
  icon(outDir / "shop_restore.png", 3);
  icon(outDir / "shop_fest_bikes.png", 4);
  icon(outDir / "shop_worldtour_bikes.png", 5);
}

}  // namespace velkor::assetgen
