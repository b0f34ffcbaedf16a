// The chests of the tournaments: the closed-to-open frames of the three chest kinds (gold, silver,
// black), the gold chest's idle bounce, the spark of the opening burst, and the rays and flash
// behind an opening chest.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// A colour with channels from 0 to 1. chest takes two, one for the body and lid and one for the
// bands, and derives the dark edges from the first.
struct Metal {
  double r, g, b;
};

// A chest whose lid is open by `open` (0 closed, 1 wide open), raised by `lift` pixels and squashed
// by `squash` (1 none).
void chest(const std::filesystem::path& file, Metal body, Metal band, double open, double lift = 0, double squash = 1) {
  const int w = 200, h = 200;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Puts the origin at the middle of the chest's base, with the chest at negative y. The scaling
  // that follows therefore squashes it towards its base and not towards the canvas's corner.
  cairo_translate(cr, 100, 170 - lift);
  // The width grows as the height shrinks: a squash of 0.92 makes it about 1.04 times as wide.
  // squash must be above 0.
  cairo_scale(cr, 1 / std::sqrt(squash), squash);
  // Glow from inside once open.
  if (open > 0) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, -70, 4, 0, -70, 90);
    // The glow strengthens with the lid, from alpha 0.18 at open = 0.2 to 0.9 at 1. It is painted
    // first, so the body covers its lower part.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9 * open);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, -70, 90, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Body.
  roundedRect(cr, -70, -80, 140, 80, 8);
  cairo_set_source_rgb(cr, body.r, body.g, body.b);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, body.r * 0.4, body.g * 0.4, body.b * 0.4);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, band.r, band.g, band.b);
  cairo_rectangle(cr, -70, -52, 140, 10);
  cairo_rectangle(cr, -12, -80, 24, 80);
  cairo_fill(cr);
  // Lid, turning back about its hinge at the body's top back edge.
  cairo_save(cr);
  cairo_translate(cr, 0, -80);
  // The turn is shown by flattening the lid. Fully open means 99 degrees, so the factor goes from
  // 1 when closed through about 0.19 at 0.8 to about -0.16 at 1, where the lid is mirrored below
  // the hinge line.
  cairo_scale(cr, 1, std::cos(open * M_PI * 0.55));
  cairo_move_to(cr, -72, 0);
  cairo_curve_to(cr, -72, -46, 72, -46, 72, 0);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, body.r * 1.05, body.g * 1.05, body.b * 1.05);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, body.r * 0.4, body.g * 0.4, body.b * 0.4);
  // Uses the line width of 4 set for the body, flattened along with the lid because the scale is
  // still in force.
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, band.r, band.g, band.b);
  cairo_rectangle(cr, -12, -34, 24, 34);
  cairo_fill(cr);
  cairo_restore(cr);
  // Lock.
  if (open < 0.3) {
    // Shown in the frames at 0 and 0.2 and gone from 0.4 on. It straddles the seam at y = -80 and
    // is drawn after the restore, so the lid's flattening does not touch it.
    roundedRect(cr, -10, -90, 20, 22, 4);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_fill(cr);
  }
  c.save(file);
}

void spark(const std::filesystem::path& file) {
  Canvas c(32, 32);
  cairo_t* cr = c.cr();
  // The gradient ends at radius 15 while the points reach 16, so they fade to nothing at their
  // tips.
  cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 1, 16, 16, 15);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, g);
  cairo_move_to(cr, 16, 0);
  cairo_line_to(cr, 20, 12);
  cairo_line_to(cr, 32, 16);
  cairo_line_to(cr, 20, 20);
  cairo_line_to(cr, 16, 32);
  cairo_line_to(cr, 12, 20);
  cairo_line_to(cr, 0, 16);
  cairo_line_to(cr, 12, 12);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  c.save(file);
}

void rays(const std::filesystem::path& file) {
  const int s = 256;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  cairo_translate(cr, s / 2.0, s / 2.0);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 4, 0, 0, s / 2.0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.3, 0);
  cairo_set_source(cr, g);
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * M_PI / 16;
    cairo_move_to(cr, 0, 0);
    // Each ray starts at a and is 7.5 degrees wide, a third of the 22.5 degree step. One fill
    // after the loop paints them all.
    cairo_arc(cr, 0, 0, s / 2.0, a, a + M_PI / 24);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  c.save(file);
}

void flash(const std::filesystem::path& file) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  // The radius of 46 is just more than the 45.3 pixels from the centre to a corner, so the fade
  // runs across the whole square and the corners stay almost opaque.
  cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 2, 32, 32, 46);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.9, 0.85);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  c.save(file);
}

// Pads n with zeros to five digits: 7 gives "00007" and 15 gives "00015". n must not need more
// than five characters, because the unsigned count of zeros would wrap round and the string
// constructor would throw.
std::string frame(int n) {
  std::string digits = std::to_string(n);
  return std::string(5 - digits.size(), '0') + digits;
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_chests) {
  const Metal gold{0.95, 0.72, 0.18}, silver{0.75, 0.78, 0.82}, black{0.22, 0.2, 0.24};
  const Metal goldBand{0.55, 0.3, 0.05}, silverBand{0.35, 0.38, 0.45}, blackBand{0.75, 0.1, 0.12};
  const struct {
    const char* prefix;
    Metal body, band;
  } kinds[] = {{"OURO", gold, goldBand}, {"SILVER", silver, silverBand}, {"PRETO", black, blackBand}};
  for (const auto& k : kinds) {
    // Six frames, open by 0, 0.2, 0.4, 0.6, 0.8 and 1. The divisor has to be 5.0, as whole-number
    // division would leave the lid shut until the last frame.
    for (int i = 0; i <= 5; ++i) chest(outDir / (std::string(k.prefix) + "_" + frame(i) + ".png"), k.body, k.band, i / 5.0);
  }
  // The idle bounce: up and down once, squashed as it lands.
  for (int i = 0; i < 16; ++i) {
    // t stops at 15/16, so the frame at lift 0 is not repeated at the end. The lift peaks at 24 in
    // frame 8 and is about 4.7 in frame 15.
    const double t = i / 16.0;
    const double lift = 24 * std::sin(t * M_PI);
    // The squash falls on the last frame and the first, which are neighbours when the frames run
    // in a loop.
    const double squash = i == 0 || i == 15 ? 0.92 : 1.0;
    chest(outDir / ("ouro_bounce_" + frame(i) + ".png"), gold, goldBand, 0, lift, squash);
  }
  spark(outDir / "Particula0.png");
  rays(outDir / "fest_rays.png");
  flash(outDir / "fest_flash.png");
}

}  // namespace velkor::assetgen
