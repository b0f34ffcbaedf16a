// The gift cards' small pictures for the badge, at twice the point size: a card in the shop's green
// with its value, in dollars ("5bucks", "10bucks") or as money marks for other currencies.
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

void thumbnail(const std::filesystem::path& file, const std::string& text, bool big) {
  const int w = 104, h = 68;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 10);
  if (big) cairo_set_source_rgb(cr, 0.85, 0.55, 0.10);
  else cairo_set_source_rgb(cr, 0.20, 0.62, 0.28);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 34);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(giftcard_images) {
  thumbnail(outDir / "5buckssmall@2x.png", "$5", false);
  thumbnail(outDir / "10buckssmall@2x.png", "$10", true);
  thumbnail(outDir / "Sbuckssmall@2x.png", "$", false);
  thumbnail(outDir / "SSbuckssmall@2x.png", "$$", true);
}

}  // namespace velkor::assetgen
