// The gift cards' pictures, at twice the point size: a card in the shop's green ($5) or gold ($10)
// with its value, in dollars ("5bucks", "10bucks") or as money marks for other currencies
// ("Sbucks", "SSbucks"); each full picture (150×100 points, for the earned-card popup and the
// card list) and a "…small" thumbnail (52×34, for the badge and the buy button). Also the value
// pictures the earned-card popup shows to players who do not pay in dollars, and the red line
// that strikes the regular price on a buy button.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, size / 18);
  cairo_set_source_rgba(cr, 0.15, 0.08, 0, 0.8);
  cairo_stroke(cr);
}

void cardFace(cairo_t* cr, int w, int h, bool big) {
  const double r = h * 0.14;
  roundedRect(cr, 3, 3, w - 6, h - 6, r);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, h);
  if (big) {
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.98, 0.78, 0.22);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.80, 0.45, 0.06);
  } else {
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.40, 0.82, 0.36);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.14, 0.52, 0.22);
  }
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, h / 20.0);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  // A ribbon across the corner and a soft shine along the top: the game's gift look.
  cairo_save(cr);
  roundedRect(cr, 3, 3, w - 6, h - 6, r);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0.85, 0.12, 0.10, 0.95);
  cairo_rectangle(cr, w * 0.72, 0, h * 0.12, h);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h * 0.62, w, h * 0.10);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_rectangle(cr, 0, 0, w, h * 0.30);
  cairo_fill(cr);
  cairo_restore(cr);
}

void card(const std::filesystem::path& file, int w, int h, const std::string& text, bool big) {
  Canvas c(w, h);
  cardFace(c.cr(), w, h, big);
  centredText(c.cr(), text, w * 0.40, h * 0.42, h * 0.40);
  c.save(file);
}

void valuePicture(const std::filesystem::path& file, bool dbl) {
  const int w = 348, h = 132;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const int cards = dbl ? 2 : 1;
  for (int i = 0; i < cards; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 10 + i * 70, 8 + i * 10);
    cardFace(cr, 170, 114, dbl);
    cairo_restore(cr);
  }
  centredText(cr, dbl ? "x2" : "x1", 290, h / 2.0, 48);
  c.save(file);
}

void redLine(const std::filesystem::path& file) {
  Canvas c(140, 8);
  cairo_t* cr = c.cr();
  roundedRect(cr, 0, 1, 140, 6, 3);
  cairo_set_source_rgb(cr, 0.90, 0.08, 0.06);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(giftcard_images) {
  struct Card {
    const char* name;
    const char* text;
    bool big;
  };
  for (const Card& k : {Card{"5bucks", "$5", false}, Card{"10bucks", "$10", true}, Card{"Sbucks", "$", false},
                        Card{"SSbucks", "$$", true}}) {
    card(outDir / (std::string(k.name) + "@2x.png"), 300, 200, k.text, k.big);
    card(outDir / (std::string(k.name) + "small@2x.png"), 104, 68, k.text, k.big);
  }
  valuePicture(outDir / "giftcard_value_simple@2x.png", false);
  valuePicture(outDir / "giftcard_value_double@2x.png", true);
  redLine(outDir / "giftcard_red_line@2x.png");
}

}  // namespace velkor::assetgen
