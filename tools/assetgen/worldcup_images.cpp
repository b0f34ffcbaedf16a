// The World Tour's small pictures: the lit and unlit rating stars and the part slots' backgrounds
// of the bike cards (plain for a part still missing, yellow for one owned).
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

void ratingStar(const std::filesystem::path& file, bool lit) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 9.5 : 21;
    cairo_line_to(cr, 24 + r * std::cos(a), 25.5 + r * std::sin(a));
  }
  cairo_close_path(cr);
  if (lit) {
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

}  // namespace

VELKOR_ASSET_GENERATOR(worldcup_ui) {
  ratingStar(outDir / "WC_StarYellow@2x.png", true);
  ratingStar(outDir / "WC_StarGray@2x.png", false);
  slotBackground(outDir / "WC_Bg_Bike_Shop_Small@2x.png", false);
  slotBackground(outDir / "WC_Bg_Bike_Shop_Small_yellow@2x.png", true);
}

}  // namespace velkor::assetgen
