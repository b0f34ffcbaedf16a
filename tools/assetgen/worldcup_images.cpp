// The World Tour's small pictures: the lit and unlit rating stars and the part slots' backgrounds
// of the bike cards (plain for a part still missing, yellow for one owned), and the thirteen
// countries' flags "<country>.png", simplified to shapes that read at card size.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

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

struct Colour {
  double r, g, b;
};
constexpr Colour kRed{0.80, 0.10, 0.15}, kWhite{1, 1, 1}, kBlue{0.05, 0.15, 0.50}, kGreen{0.0, 0.55, 0.25},
    kYellow{1.0, 0.82, 0.0}, kBlack{0.08, 0.08, 0.08}, kSky{0.45, 0.70, 0.90}, kOrange{0.95, 0.45, 0.05};

constexpr double kFlagW = 120, kFlagH = 80;

void fill(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_fill(cr);
}
void rect(cairo_t* cr, double x, double y, double w, double h, Colour c) {
  cairo_rectangle(cr, x, y, w, h);
  fill(cr, c);
}
void bands(cairo_t* cr, std::initializer_list<Colour> colours, bool vertical) {
  const double n = static_cast<double>(colours.size());
  int i = 0;
  for (Colour c : colours) {
    if (vertical) {
      rect(cr, i * kFlagW / n, 0, kFlagW / n + 0.5, kFlagH, c);
    } else {
      rect(cr, 0, i * kFlagH / n, kFlagW, kFlagH / n + 0.5, c);
    }
    ++i;
  }
}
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
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fill(cr, c);
}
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
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  rect(cr, x, y, w, h, kBlue);
  saltire(cr, x, y, x + w, y + h, h * 0.2, kWhite);
  saltire(cr, x, y, x + w, y + h, h * 0.07, kRed);
  rect(cr, x + w / 2 - h * 0.17, y, h * 0.34, h, kWhite);
  rect(cr, x, y + h / 2 - h * 0.17, w, h * 0.34, kWhite);
  rect(cr, x + w / 2 - h * 0.1, y, h * 0.2, h, kRed);
  rect(cr, x, y + h / 2 - h * 0.1, w, h * 0.2, kRed);
  cairo_restore(cr);
}

void flag(const std::filesystem::path& dir, const std::string& country) {
  Canvas c(static_cast<int>(kFlagW), static_cast<int>(kFlagH));
  cairo_t* cr = c.cr();
  if (country == "United States") {
    for (int i = 0; i < 13; ++i) rect(cr, 0, i * kFlagH / 13, kFlagW, kFlagH / 13 + 0.5, i % 2 ? kWhite : kRed);
    rect(cr, 0, 0, 52, 7 * kFlagH / 13, kBlue);
    for (int row = 0; row < 4; ++row) {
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
    cairo_arc(cr, 60, 62, 28, M_PI * 1.25, M_PI * 1.75);
    cairo_stroke(cr);
  } else if (country == "Italy") {
    bands(cr, {kGreen, kWhite, kRed}, true);
  } else if (country == "Australia") {
    rect(cr, 0, 0, kFlagW, kFlagH, kBlue);
    unionCrosses(cr, 0, 0, 60, 40);
    star(cr, 30, 62, 9, kWhite);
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
    disc(cr, 60, 40, 11, Colour{0.55, 0.35, 0.15});
    disc(cr, 60, 40, 6, kGreen);
  } else if (country == "Spain") {
    rect(cr, 0, 0, kFlagW, kFlagH, kRed);
    rect(cr, 0, 20, kFlagW, 40, kYellow);
    roundedRect(cr, 26, 28, 14, 20, 3);
    fill(cr, kRed);
  } else if (country == "Japan") {
    rect(cr, 0, 0, kFlagW, kFlagH, kWhite);
    disc(cr, 60, 40, 24, kRed);
  } else {
    rect(cr, 0, 0, kFlagW, kFlagH, kOrange);
  }
  cairo_rectangle(cr, 1, 1, kFlagW - 2, kFlagH - 2);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_stroke(cr);
  c.save(dir / (country + "@2x.png"));
}

}  // namespace

VELKOR_ASSET_GENERATOR(worldcup_flags) {
  for (const char* country : {"United States", "United Kingdom", "Brazil", "Italy", "Australia", "Netherlands", "Belgium",
                              "France", "Argentina", "Germany", "Mexico", "Spain", "Japan"}) {
    flag(outDir, country);
  }
}

VELKOR_ASSET_GENERATOR(worldcup_ui) {
  ratingStar(outDir / "WC_StarYellow@2x.png", true);
  ratingStar(outDir / "WC_StarGray@2x.png", false);
  slotBackground(outDir / "WC_Bg_Bike_Shop_Small@2x.png", false);
  slotBackground(outDir / "WC_Bg_Bike_Shop_Small_yellow@2x.png", true);
}

}  // namespace velkor::assetgen
