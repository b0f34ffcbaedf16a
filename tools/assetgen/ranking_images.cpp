// The ranking cards' position badges at twice the point size (60×30 points): a tab in gold
// "tag_1st@2x.png", silver "tag_2nd@2x.png", bronze "tag_3rd@2x.png" and the race screen's blue
// for every later place "tag_4thplus@2x.png". The card writes the place itself over the badge.
#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

struct Rgb {
  double r, g, b;
};

void badge(const std::filesystem::path& file, Rgb light, Rgb dark) {
  Canvas c(120, 60);
  cairo_t* cr = c.cr();
  // A tab with a notch under it, as if pinned to the card's top edge.
  roundedRect(cr, 4, 4, 112, 46, 12);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 4, 0, 50);
  cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.85);
  cairo_stroke(cr);
  cairo_move_to(cr, 50, 50);
  cairo_line_to(cr, 60, 58);
  cairo_line_to(cr, 70, 50);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, dark.r, dark.g, dark.b);
  cairo_fill(cr);
  // The shine along the top.
  roundedRect(cr, 12, 9, 96, 14, 7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(ranking_images) {
  badge(outDir / "tag_1st@2x.png", {1.00, 0.86, 0.30}, {0.80, 0.55, 0.05});
  badge(outDir / "tag_2nd@2x.png", {0.92, 0.93, 0.96}, {0.58, 0.61, 0.67});
  badge(outDir / "tag_3rd@2x.png", {0.93, 0.64, 0.38}, {0.62, 0.34, 0.14});
  badge(outDir / "tag_4thplus@2x.png", {0.36, 0.66, 0.98}, {0.10, 0.34, 0.70});
}

}  // namespace velkor::assetgen
