// The menus' images, at twice the point size, in the race's palette: the title and level-list
// backgrounds (sky, layered hills, a plank track), the holiday background, the six world cards, the
// holiday card, the hard-levels card (the six hard worlds on one card), and the small lock, star,
// empty star, tick, "new" and "2" badges.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

struct Rgb {
  double r, g, b;
};

void hills(cairo_t* cr, double w, double h, double base, double amp, double freq, double phase, Rgb c) {
  cairo_move_to(cr, 0, h);
  for (double x = 0; x <= w; x += 4) {
    cairo_line_to(cr, x, base + amp * std::sin(x * freq + phase) + amp * 0.4 * std::sin(x * freq * 2.3 + phase));
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_fill(cr);
}

void landscape(cairo_t* cr, double w, double h, Rgb skyTop, Rgb skyBottom, Rgb far, Rgb near, Rgb ground) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, skyTop.r, skyTop.g, skyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, skyBottom.r, skyBottom.g, skyBottom.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  hills(cr, w, h, h * 0.55, h * 0.06, 6.0 / w, 0.7, far);
  hills(cr, w, h, h * 0.70, h * 0.05, 9.0 / w, 2.1, near);
  cairo_rectangle(cr, 0, h * 0.84, w, h * 0.16);
  cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
  cairo_fill(cr);
  // The plank track along the ground, as the race draws it.
  for (double x = 0; x < w; x += h * 0.08) {
    roundedRect(cr, x + 1, h * 0.82, h * 0.075, h * 0.035, 2);
    cairo_set_source_rgb(cr, 0.55, 0.34, 0.16);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.30, 0.17, 0.06);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void background(const std::filesystem::path& file, int w, int h, Rgb skyTop, Rgb skyBottom, Rgb far, Rgb near,
                Rgb ground) {
  Canvas c(w, h);
  landscape(c.cr(), w, h, skyTop, skyBottom, far, near, ground);
  c.save(file);
}

struct World {
  const char* name;
  Rgb top, bottom, far, near, ground;
};

constexpr int kCardW = 300, kCardH = 380;

// The card's border and its two bands: the title band above, the star band below.
void cardFrame(cairo_t* cr, bool starBand = true) {
  roundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 26);
  cairo_set_line_width(cr, 7);
  cairo_set_source_rgb(cr, 1.0, 0.62, 0.16);
  cairo_stroke(cr);
  roundedRect(cr, 14, 14, kCardW - 28, 56, 14);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  if (!starBand) return;
  // The star band is opaque: the landscape's plank strip runs behind it.
  roundedRect(cr, 14, kCardH - 76, kCardW - 28, 60, 14);
  cairo_set_source_rgb(cr, 1, 0.95, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.52, 0.24, 0.04);
  cairo_stroke(cr);
}

void card(const std::filesystem::path& file, Rgb skyTop, Rgb skyBottom, Rgb far, Rgb near, Rgb ground,
          bool starBand = true) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 26);
  cairo_save(cr);
  cairo_clip(cr);
  landscape(cr, kCardW, kCardH, skyTop, skyBottom, far, near, ground);
  cairo_restore(cr);
  cardFrame(cr, starBand);
  c.save(file);
}

// The hard-levels card: a night landscape with the six hard worlds as small tiles, two rows of three.
void hardLevelsCard(const std::filesystem::path& file, const World* worlds) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, kCardW - 8, kCardH - 8, 26);
  cairo_save(cr);
  cairo_clip(cr);
  landscape(cr, kCardW, kCardH, {0.22, 0.05, 0.10}, {0.62, 0.16, 0.12}, {0.30, 0.10, 0.12}, {0.18, 0.06, 0.08},
            {0.12, 0.05, 0.05});
  const double tw = 72, th = 62, gap = 10, x0 = (kCardW - 3 * tw - 2 * gap) / 2, y0 = 96;
  for (int i = 0; i < 6; ++i) {
    const double x = x0 + (i % 3) * (tw + gap), y = y0 + (i / 3) * (th + gap);
    const World& w = worlds[i];
    cairo_save(cr);
    roundedRect(cr, x, y, tw, th, 8);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    landscape(cr, tw, th, w.top, w.bottom, w.far, w.near, w.ground);
    cairo_restore(cr);
    roundedRect(cr, x, y, tw, th, 8);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 1.0, 0.80, 0.30);
    cairo_stroke(cr);
  }
  cardFrame(cr);
  c.save(file);
}

void star(const std::filesystem::path& file, bool filled) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 12 : 28;
    cairo_line_to(cr, 32 + r * std::cos(a), 34 + r * std::sin(a));
  }
  cairo_close_path(cr);
  if (filled) cairo_set_source_rgb(cr, 1.0, 0.80, 0.15);
  else cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.55);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  cairo_set_source_rgb(cr, 0.45, 0.22, 0.02);
  cairo_stroke(cr);
  c.save(file);
}

void lock(const std::filesystem::path& file) {
  Canvas c(120, 140);
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 14);
  cairo_set_source_rgb(cr, 0.55, 0.58, 0.62);
  cairo_arc(cr, 60, 58, 30, M_PI, 0);
  cairo_line_to(cr, 90, 70);
  cairo_move_to(cr, 30, 70);
  cairo_line_to(cr, 30, 58);
  cairo_stroke(cr);
  roundedRect(cr, 14, 64, 92, 70, 12);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 64, 0, 134);
  cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.74, 0.2);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.82, 0.45, 0.05);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.40, 0.18, 0.0);
  cairo_stroke(cr);
  cairo_arc(cr, 60, 94, 9, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_rectangle(cr, 56, 98, 8, 20);
  cairo_fill(cr);
  c.save(file);
}

void tick(const std::filesystem::path& file) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.25, 0.70, 0.25);
  cairo_fill(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 18, 33);
  cairo_line_to(cr, 28, 44);
  cairo_line_to(cr, 47, 21);
  cairo_stroke(cr);
  c.save(file);
}

void badge(const std::filesystem::path& file, int w, int h, Rgb fill, bool number2) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  if (number2) cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 3, 0, 2 * M_PI);
  else roundedRect(cr, 3, 3, w - 6, h - 6, h / 2.0 - 3);
  cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  if (number2) {  // the "2", drawn as strokes
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, w / 2.0, h * 0.40, w * 0.16, M_PI * 1.1, M_PI * 0.25);
    cairo_line_to(cr, w * 0.34, h * 0.72);
    cairo_line_to(cr, w * 0.66, h * 0.72);
    cairo_stroke(cr);
  } else {  // the layouts lay no label over the "new" badge: it carries its word
    cairo_select_font_face(cr, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.52);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "NEW", &e);
    cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
    cairo_show_text(cr, "NEW");
  }
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(menu_images) {
  const Rgb sky{0.36, 0.62, 0.90}, skyLow{0.85, 0.93, 1.0};
  background(outDir / "tela_inicial@2x.png", 1136, 640, {0.98, 0.55, 0.20}, {1.0, 0.86, 0.55}, {0.62, 0.36, 0.20},
             {0.45, 0.24, 0.10}, {0.35, 0.19, 0.08});
  // The four-inch phone's own title background, at its full width.
  background(outDir / "tela_inicial-568h@2x.png", 1136, 640, {0.98, 0.55, 0.20}, {1.0, 0.86, 0.55},
             {0.62, 0.36, 0.20}, {0.45, 0.24, 0.10}, {0.35, 0.19, 0.08});
  // The level list of every world and the world menu share one background: it must look like none
  // of the worlds (no green hills behind the desert's levels), so it is a hazy blue dusk.
  background(outDir / "vk_stageselect_fundo@2x.png", 1136, 640, {0.20, 0.33, 0.55}, {0.62, 0.72, 0.86},
             {0.42, 0.50, 0.66}, {0.30, 0.37, 0.52}, {0.22, 0.20, 0.26});
  background(outDir / "fundo_4thjuly@2x.png", 1136, 640, {0.08, 0.12, 0.35}, {0.40, 0.30, 0.55}, {0.55, 0.12, 0.16},
             {0.80, 0.80, 0.85}, {0.15, 0.20, 0.45});
  const World worlds[] = {
      {"desert", {0.98, 0.70, 0.35}, {1.0, 0.90, 0.60}, {0.85, 0.60, 0.30}, {0.75, 0.48, 0.22}, {0.62, 0.40, 0.18}},
      {"artic", {0.55, 0.75, 0.95}, {0.92, 0.97, 1.0}, {0.85, 0.92, 0.98}, {0.95, 0.98, 1.0}, {0.70, 0.80, 0.90}},
      {"dunesh", {0.95, 0.60, 0.30}, {1.0, 0.82, 0.55}, {0.92, 0.72, 0.40}, {0.86, 0.62, 0.30}, {0.70, 0.50, 0.22}},
      {"hills", sky, skyLow, {0.46, 0.66, 0.42}, {0.30, 0.52, 0.28}, {0.36, 0.25, 0.14}},
      {"beach", {0.30, 0.70, 0.95}, {0.80, 0.95, 1.0}, {0.20, 0.55, 0.75}, {0.95, 0.87, 0.60}, {0.88, 0.78, 0.50}},
      {"savana", {0.98, 0.62, 0.28}, {1.0, 0.85, 0.50}, {0.70, 0.62, 0.25}, {0.58, 0.50, 0.18}, {0.48, 0.36, 0.14}},
      {"holidaynopack", {0.10, 0.16, 0.40}, {0.35, 0.45, 0.75}, {0.90, 0.92, 0.98}, {0.75, 0.15, 0.18}, {0.95, 0.95, 1.0}},
  };
  for (const World& w : worlds) {
    card(outDir / (std::string("vk_stageselect_card_") + w.name + "@2x.png"), w.top, w.bottom, w.far, w.near, w.ground);
  }
  // The world menu's holiday entry counts no stars of its own, so its card has no band to fill.
  const World& holidays = worlds[6];
  card(outDir / "vk_stageselect_card_holidays@2x.png", holidays.top, holidays.bottom, holidays.far, holidays.near,
       holidays.ground, false);
  hardLevelsCard(outDir / "vk_stageselect_card_hardlevels@2x.png", worlds);
  star(outDir / "menu_star@2x.png", true);
  star(outDir / "menu_star_empty@2x.png", false);
  lock(outDir / "menu_lock@2x.png");
  tick(outDir / "menu_tick@2x.png");
  badge(outDir / "menu_new@2x.png", 88, 44, {0.85, 0.12, 0.10}, false);
  badge(outDir / "menu_badge_2@2x.png", 72, 72, {0.85, 0.12, 0.10}, true);
}

}  // namespace velkor::assetgen
