// The offers' pictures, at twice the point size: the special-offer stamp (a red starburst,
// "promo_stamp", 80 points) with the golden shine that turns behind it ("promo_shine", 116
// points), the tilted discount ribbon of a shop card ("promo_discount_stamp", 92×30), the in-race
// bike offer's banner ("offer_bike_banner", stretched around 16-point caps) and the bike badge of
// the shop's offer popup ("offer_bike_badge", 110 points).
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Builds a closed path of twice `points` vertices, alternating between the two radii, and leaves
// it current so the caller chooses to fill, stroke or both. A path already open on the context
// would be painted along with it.
void starburst(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    // Cairo's y axis points down, so the quarter turn taken off puts the first tip straight up.
    // With 18 points the step is 10 degrees: i = 0 is an outer tip at -90, i = 1 an inner corner
    // at -80.
    const double a = M_PI * i / points - M_PI / 2;
    const double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void stamp(const std::filesystem::path& file) {
  const int s = 160;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  starburst(cr, s / 2.0, s / 2.0, 78, 64, 18);
  // The inner circle sits 20 pixels above the centre, which moves the highlight up and makes the
  // star look lit from above.
  cairo_pattern_t* fill = cairo_pattern_create_radial(s / 2.0, s / 2.0 - 20, 10, s / 2.0, s / 2.0, 80);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.36, 0.24);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.72, 0.06, 0.06);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so only this function's reference is
  // dropped here.
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1.0, 0.86, 0.30);
  cairo_stroke(cr);
  // The stroke before this cleared the path; otherwise the arc would be joined to the star by a
  // line.
  cairo_arc(cr, s / 2.0, s / 2.0, 54, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_stroke(cr);
  c.save(file);
}

void shine(const std::filesystem::path& file) {
  const int s = 232;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  const double cx = s / 2.0;
  // Wedges start every 30 degrees and are 0.22 radians wide, about 12.6 degrees, so clear gaps of
  // about 17.4 degrees stay between the rays.
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * M_PI * i / 12;
    cairo_move_to(cr, cx, cx);
    cairo_arc(cr, cx, cx, cx, a - 0.11, a + 0.11);
    cairo_close_path(cr);
  }
  // Alpha reaches zero at radius 116, exactly the canvas edge, so the rays fade out instead of
  // ending in a visible cut.
  cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cx, 20, cx, cx, cx);
  cairo_pattern_add_color_stop_rgba(fill, 0, 1.0, 0.92, 0.45, 0.95);
  cairo_pattern_add_color_stop_rgba(fill, 1, 1.0, 0.80, 0.20, 0.0);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  c.save(file);
}

void discountRibbon(const std::filesystem::path& file) {
  const int w = 184, h = 60;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 0, 4);
  cairo_line_to(cr, w, 4);
  // Both ends are notched 14 pixels inwards at mid-height, here and at the left end below.
  cairo_line_to(cr, w - 14, h / 2.0);
  cairo_line_to(cr, w, h - 4);
  cairo_line_to(cr, 0, h - 4);
  cairo_line_to(cr, 14, h / 2.0);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.86, 0.10, 0.08);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 1.0, 0.86, 0.30);
  cairo_stroke(cr);
  c.save(file);
}

void banner(const std::filesystem::path& file) {
  const int s = 96;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  // The 2-pixel inset holds the outer half of the 4-pixel border. The corners end 20 pixels in,
  // inside the 32-pixel caps, so stretching the middle leaves them undistorted.
  roundedRect(cr, 2, 2, s - 4, s - 4, 18);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, s);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.22, 0.28, 0.42, 0.97);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.10, 0.12, 0.20, 0.97);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1.0, 0.62, 0.16);
  cairo_stroke(cr);
  c.save(file);
}

void badge(const std::filesystem::path& file) {
  const int s = 220;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  starburst(cr, s / 2.0, s / 2.0, 106, 92, 24);
  cairo_set_source_rgb(cr, 1.0, 0.70, 0.20);
  cairo_fill(cr);
  // The disc's radius of 84 stays below the star's inner 92, leaving an orange rim at least 8
  // pixels wide.
  cairo_arc(cr, s / 2.0, s / 2.0, 84, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.16, 0.20, 0.32);
  cairo_fill(cr);
  // Two wheels and a frame: a bike in the game's flat look.
  cairo_set_line_width(cr, 9);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_arc(cr, 70, 130, 26, 0, 2 * M_PI);
  // Each wheel is stroked separately, because a second arc on the same path would be joined to the
  // first by a line.
  cairo_stroke(cr);
  cairo_arc(cr, 150, 130, 26, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_move_to(cr, 70, 130);
  cairo_line_to(cr, 100, 92);
  cairo_line_to(cr, 136, 92);
  cairo_line_to(cr, 150, 130);
  cairo_move_to(cr, 100, 92);
  cairo_line_to(cr, 112, 130);
  cairo_line_to(cr, 150, 130);
  cairo_move_to(cr, 132, 80);
  cairo_line_to(cr, 146, 80);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(promo_images) {
  stamp(outDir / "promo_stamp@2x.png");
  shine(outDir / "promo_shine@2x.png");
  discountRibbon(outDir / "promo_discount_stamp@2x.png");
  banner(outDir / "offer_bike_banner@2x.png");
  badge(outDir / "offer_bike_badge@2x.png");
}

}  // namespace velkor::assetgen
