// The tournament tracks' thumbnails "Thumb_<world name>_<level>" (blanks as "_"), one for every
// built-in level a tournament can name: each level is built with the race's own builders and drawn
// as a side view in its world's race colours (sky, ground under the planks, the planks, the start
// and the finish), so a thumbnail always shows the track that is raced.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Generator.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race_Paint.hpp"

namespace velkor::assetgen {
namespace {

using race::Rgb;
using race::rgb;
using race::setColor;
using race::shade;

// 176 × 112 points at twice the point size: the track popup's picture; the tracks page's buttons
// show it shrunk.
constexpr int kWidth = 352, kHeight = 224;
constexpr double kMargin = 18;

/// A world's race colours, as its background atlas and solid ground paint them.
struct Palette {
  Rgb skyTop, skyHorizon, far, ground, groundDark, plankTop, plankWood;
};

Palette paletteOf(int world) {
  // Background atlases: worlds 1 to 6 and again 7 to 12, the holiday worlds share the winter one.
  const Rgb desertGround = rgb(0xc98a4b), snowGround = rgb(0xdce9f5), duneGround = rgb(0xe8b45e),
            hillGround = rgb(0x7a5233), beachGround = rgb(0xf1d59b), savannaGround = rgb(0xb0562f);
  switch (world) {
    case 1: case 7:
      return {rgb(0x7cc4ef), rgb(0xfbe3b0), rgb(0xd98b52), desertGround, rgb(0xa8683a), rgb(0x8a5528), rgb(0x56321a)};
    case 2: case 8:
      return {rgb(0x8fc9ef), rgb(0xe9f6ff), rgb(0x7d95b5), snowGround, rgb(0xb3c9de), rgb(0x4f6f93), rgb(0x2b3f57)};
    case 3: case 9:
      return {rgb(0x3b7fd1), rgb(0xffd8a8), rgb(0xe07a3f), duneGround, rgb(0xd09a48), rgb(0x82502a), rgb(0x4f2d16)};
    case 4: case 10:
      return {rgb(0x4ea8ec), rgb(0xd4efff), rgb(0x6aa97a), hillGround, rgb(0x5e3d25), rgb(0x7a4b26), rgb(0x4a2b15)};
    case 5:
      return {rgb(0x30b5f0), rgb(0xc5f1ff), rgb(0x2a7fb8), beachGround, rgb(0xdcbd80), rgb(0x7d5230), rgb(0x4a2e17)};
    case 6:
      return {rgb(0xf59f4b), rgb(0xffe8a3), rgb(0x8f5e7a), savannaGround, rgb(0x8c4023), rgb(0x6e4020), rgb(0x40230f)};
    default:  // the snowy holiday night
      return {rgb(0x16285a), rgb(0x4a6fa5), rgb(0x51658f), snowGround, rgb(0xb3c9de), rgb(0xf3f6fb), rgb(0xaebfd6)};
  }
}

/// The world names the game gives the built-in worlds; a track's name is its world's and its level.
const char* worldName(int world) {
  static const char* const names[] = {"",        "Desert",   "Arctic",  "Dunes",    "Hills",
                                      "Beach",   "Savanna",  "Desert 2", "Arctic 2", "Dunes 2",
                                      "Hills 2", "Beach 2",  "Savanna 2", "Holiday", "Holiday 2"};
  return world >= 1 && world <= 14 ? names[world] : "";
}

struct Level {
  std::vector<Tabua> planks;
  float finishX = 0, finishY = 0;
};

Level buildLevel(int world, int level) {
  std::vector<Tabua> physics(kMaxPlanks), render(kMaxPlanks);
  std::int32_t count = 0, renderCount = 0;
  Level out;
  iniciaTabuasDaFase(physics.data(), &count, render.data(), &renderCount, &out.finishX, &out.finishY, level, world);
  render.resize(static_cast<std::size_t>(std::max(renderCount, 0)));
  out.planks = std::move(render);
  return out;
}

/// A small flag on a pole standing at (x, y) in pixels: chequered for the finish, green for the start.
void flag(cairo_t* cr, double x, double y, bool finish) {
  const double pole = 26, w = 16, h = 11;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y - pole);
  cairo_stroke(cr);
  const double top = y - pole;
  if (finish) {
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 3; ++j) {
        if ((i + j) % 2) cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        else cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, x + i * w / 4, top + j * h / 3, w / 4, h / 3);
        cairo_fill(cr);
      }
    }
    cairo_rectangle(cr, x, top, w, h);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w, top + h / 2);
    cairo_line_to(cr, x, top + h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.2, 0.75, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.08, 0.35, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void paintThumbnail(const std::filesystem::path& file, int world, const Level& level) {
  const Palette pal = paletteOf(world);
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  constexpr double kRadius = 18;
  roundedRect(cr, 2, 2, kWidth - 4, kHeight - 4, kRadius);
  cairo_clip(cr);

  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0, pal.skyTop.r, pal.skyTop.g, pal.skyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, pal.skyHorizon.r, pal.skyHorizon.g, pal.skyHorizon.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);

  // The track's extent: the planks' points and their bands (the ground's floor lies far below).
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  const auto take = [&](double x, double y) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  };
  for (const Tabua& p : level.planks) {
    take(p.x1, p.y1);
    take(p.x2, p.y2);
  }
  if (level.planks.empty()) take(0, 0);
  // Room above the track for the flags, and the whole track across.
  const double scale = std::min((kWidth - 2 * kMargin) / std::max(x1 - x0, 1.0),
                                (kHeight - 2 * kMargin - 30) / std::max(y1 - y0, 1.0));
  // The track sits low in the picture, as the race camera shows it, with ground beneath it.
  const double trackHeight = (y1 - y0) * scale;
  const double baseY = kHeight - kMargin - std::max(0.0, (kHeight - 2 * kMargin - 30 - trackHeight) * 0.35);
  const auto px = [&](double x) { return kWidth / 2.0 + (x - (x0 + x1) / 2) * scale; };
  const auto py = [&](double y) { return baseY - (y - y0) * scale; };

  // A far range of hills in the world's colour, faded into the sky.
  const Rgb far = race::mix(pal.far, pal.skyHorizon, 0.45);
  cairo_move_to(cr, 0, kHeight);
  for (int x = 0; x <= kWidth; x += 4) {
    const double t = x / double(kWidth);
    const double h = 0.5 * kHeight + 18 * std::sin(t * 7.1 + world) + 10 * std::sin(t * 17.3 + 2 * world);
    cairo_line_to(cr, x, h);
  }
  cairo_line_to(cr, kWidth, kHeight);
  cairo_close_path(cr);
  setColor(cr, far);
  cairo_fill(cr);

  // The solid ground under every rightward ground plank, as the race fills it.
  for (const Tabua& p : level.planks) {
    if (p.mode != 0 || !(p.x1 < p.x2)) continue;
    cairo_move_to(cr, px(p.x1), py(p.y1));
    cairo_line_to(cr, px(p.x2), py(p.y2));
    cairo_line_to(cr, px(p.groundRightX), std::min(py(p.groundRightY), kHeight + 10.0));
    cairo_line_to(cr, px(p.groundLeftX), std::min(py(p.groundLeftY), kHeight + 10.0));
    cairo_close_path(cr);
  }
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, py(y1), 0, kHeight);
  cairo_pattern_add_color_stop_rgb(ground, 0, pal.ground.r, pal.ground.g, pal.ground.b);
  cairo_pattern_add_color_stop_rgb(ground, 1, pal.groundDark.r, pal.groundDark.g, pal.groundDark.b);
  cairo_set_source(cr, ground);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Neighbouring quads are one shape, and their edges are drawn too: steps leave slivers between
  // them far thinner than a pixel, which would show as light seams at this scale.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(ground);

  // The planks: the board's dark side under its lit riding surface, run by run.
  const auto runs = [&](const auto& draw) {
    bool open = false;
    for (std::size_t i = 0; i < level.planks.size(); ++i) {
      const Tabua& p = level.planks[i];
      if (!open || !(i > 0 && planksConnected(level.planks[i - 1], p))) cairo_move_to(cr, px(p.x1), py(p.y1));
      cairo_line_to(cr, px(p.x2), py(p.y2));
      open = true;
    }
    draw();
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double board = std::clamp(0.22 * scale, 3.5, 8.0);
  runs([&] {
    setColor(cr, pal.plankWood);
    cairo_set_line_width(cr, board);
    cairo_stroke(cr);
  });
  cairo_save(cr);
  cairo_translate(cr, 0, -board * 0.2);
  runs([&] {
    setColor(cr, pal.plankTop);
    cairo_set_line_width(cr, std::max(1.5, board * 0.4));
    cairo_stroke(cr);
  });
  cairo_restore(cr);

  if (!level.planks.empty()) {
    const Tabua& first = level.planks.front();
    flag(cr, px(first.x1 + 0.6), py(first.y1 + 0.6 * (first.y2 - first.y1) / std::max(1e-3f, first.x2 - first.x1)) - board / 2,
         false);
    flag(cr, px(level.finishX), py(level.finishY) - board / 2, true);
  }

  // The card's rim, as the tournament screens frame their pictures.
  cairo_reset_clip(cr);
  roundedRect(cr, 2, 2, kWidth - 4, kHeight - 4, kRadius);
  cairo_set_line_width(cr, 4);
  setColor(cr, shade(rgb(0x1a3350), 0.8));
  cairo_stroke(cr);
  canvas.save(file);
}

/// The thumbnail's file name for a world and level, the form the track screens look up.
std::string trackThumbnailFile(int world, int level) {
  std::string name = std::string(worldName(world)) + " " + std::to_string(level);
  std::replace(name.begin(), name.end(), ' ', '_');
  return "Thumb_" + name + "@2x.png";
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_track_thumbnails) {
  // The race's builders keep their plank mode between calls, so the levels are built one by one.
  for (int world = 1; world <= 14; ++world) {
    if (!isBuiltInWorld(world)) continue;
    for (int level = 1; level <= 8; ++level) {
      paintThumbnail(outDir / trackThumbnailFile(world, level), world, buildLevel(world, level));
    }
  }
}

}  // namespace velkor::assetgen
