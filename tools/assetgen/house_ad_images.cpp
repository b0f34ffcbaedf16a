// The house ads' full-screen pictures, at twice the point size of the 480 × 320 screen: the still
// interstitial "house_interstitial" (dusk hills, a bike's two wheels and the game's name) and the
// rewarded video's backdrop "house_video" (the same hills with a ring where the countdown sits).
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Draws two 960 × 640 pictures with cairo and saves each to its own file. Both painters begin with
// the shared backdrop, which covers the whole canvas and so has to come first, then add their
// shapes and two centred lines of text. The backdrop and the centring use these two sizes, so the
// canvases must keep them.
constexpr int kWidth = 960;
constexpr int kHeight = 640;

void backdrop(cairo_t* cr) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.13, 0.26);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.36, 0.22, 0.30);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.45, 0.18);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  // Two rows of hills, the nearer one darker.
  for (int row = 0; row < 2; ++row) {
    // The far crest swings between 410 and 486 and the near one between about 499 and 551, so the
    // two never cross; larger amplitudes could make them.
    const double base = kHeight * (row == 0 ? 0.70 : 0.82);
    const double amp = row == 0 ? 38 : 26;
    cairo_move_to(cr, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 8) {
      cairo_line_to(cr, x, base - amp * std::sin(x * (row == 0 ? 0.009 : 0.014) + row));
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
    if (row == 0) cairo_set_source_rgb(cr, 0.22, 0.14, 0.20);
    else cairo_set_source_rgb(cr, 0.10, 0.07, 0.10);
    cairo_fill(cr);
  }
}

void wheel(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, 10);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 1.0, 0.62, 0.16);
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI * i / 3;
    cairo_move_to(cr, x, y);
    // With r = 54 the spokes end at 48, just short of the inner edge of the 10-wide rim at 49.
    cairo_line_to(cr, x + (r - 6) * std::cos(a), y + (r - 6) * std::sin(a));
  }
  cairo_stroke(cr);
}

void title(cairo_t* cr, const char* text, double y, double size, double r, double g, double b) {
  cairo_select_font_face(cr, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // The ink may begin beside the pen position, so x_bearing is taken off as well; y is the
  // baseline. Font and size must be set before measuring.
  const double x = (kWidth - e.width) / 2 - e.x_bearing;
  cairo_move_to(cr, x + 4, y + 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_show_text(cr, text);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_show_text(cr, text);
}

void interstitial(const std::filesystem::path& file) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.cr();
  backdrop(cr);
  wheel(cr, 380, 470, 54);
  wheel(cr, 580, 470, 54);
  // The frame's ends repeat the wheels' centres and must move with them.
  cairo_move_to(cr, 380, 470);
  cairo_line_to(cr, 450, 400);
  cairo_line_to(cr, 540, 400);
  cairo_line_to(cr, 580, 470);
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0.86, 0.10, 0.08);
  cairo_stroke(cr);
  title(cr, "VELKOR", 200, 150, 1.0, 0.86, 0.30);
  title(cr, "More tracks, more bikes: keep riding!", 280, 40, 1, 1, 1);
  c.save(file);
}

void video(const std::filesystem::path& file) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.cr();
  backdrop(cr);
  title(cr, "REWARD VIDEO", 170, 90, 1.0, 0.86, 0.30);
  title(cr, "Watch to the end to earn your reward", 240, 36, 1, 1, 1);
  // The ring the countdown label sits in (62 % down, 48 points high).
  cairo_arc(cr, kWidth / 2.0, kHeight * 0.62 + 48, 70, 0, 2 * M_PI);
  // The centre lies at 640 × 0.62 + 48 = 444.8, where 48 pixels are half of 48 points at double
  // size. The path is kept after filling so the rim follows the same circle.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgb(cr, 1.0, 0.62, 0.16);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(house_ad_images) {
  interstitial(outDir / "house_interstitial@2x.png");
  video(outDir / "house_video@2x.png");
}

}  // namespace velkor::assetgen
