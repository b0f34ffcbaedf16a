// Solid-ground images of the paid edition: seamless earth, snow and sand textures that fill the
// ground under the track (they repeat every 3 world units across and 1.5 up).
#include "Generator.hpp"
#include "race_Paint.hpp"

namespace velkor::assetgen::race {
namespace {

constexpr int kGround = 512;

struct Ground {
  const char* file;
  uint32_t seed;
  Rgb base, dark, light;
  int strata;       // horizontal layers across one tile
  int pebbles;
  Rgb pebble;
};

/// Draws `fn` at the nine wrapped offsets, so shapes near an edge continue on the other side.
template <typename Fn>
void wrapped(Fn&& fn) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) fn(dx * kGround, dy * kGround);
}

void paintGround(const Ground& g, const std::filesystem::path& outDir) {
  Canvas canvas(kGround, kGround);
  cairo_t* cr = canvas.cr();
  Rng rng(g.seed);
  setColor(cr, g.base);
  cairo_paint(cr);
  // wavy strata with whole-number periods across, so the tile repeats without a seam
  for (int s = 0; s < g.strata; ++s) {
    const double y0 = (s + 0.5) * kGround / g.strata;
    const double amp = rng.range(4, 14), ph = rng.next();
    const int per = 1 + static_cast<int>(rng.next() * 3);
    const Rgb c = s % 2 ? g.dark : g.light;
    cairo_new_path(cr);
    for (int x = 0; x <= kGround; x += 4)
      cairo_line_to(cr, x, y0 + amp * std::sin(2 * M_PI * (per * x / double(kGround) + ph)));
    for (int x = kGround; x >= 0; x -= 4)
      cairo_line_to(cr, x, y0 + 14 + amp * std::sin(2 * M_PI * (per * x / double(kGround) + ph + 0.1)));
    cairo_close_path(cr);
    setColor(cr, c, 0.45);
    cairo_fill(cr);
  }
  // speckles
  for (int i = 0; i < 2500; ++i) {
    const double x = rng.next() * kGround, y = rng.next() * kGround, r = rng.range(0.8, 2.2);
    const Rgb c = rng.next() < 0.5 ? g.dark : g.light;
    const double a = rng.range(0.2, 0.5);
    wrapped([&](double dx, double dy) {
      setColor(cr, c, a);
      circle(cr, x + dx, y + dy, r);
      cairo_fill(cr);
    });
  }
  // pebbles and stones
  for (int i = 0; i < g.pebbles; ++i) {
    const double x = rng.next() * kGround, y = rng.next() * kGround;
    const double rx = rng.range(5, 16), ry = rx * rng.range(0.5, 0.8), rot = rng.range(0, M_PI);
    const double f = rng.range(0.8, 1.15);
    wrapped([&](double dx, double dy) {
      cairo_save(cr);
      cairo_translate(cr, x + dx, y + dy);
      cairo_rotate(cr, rot);
      cairo_scale(cr, rx, ry);
      circle(cr, 0, 0, 1);
      cairo_restore(cr);
      setColor(cr, shade(g.pebble, f));
      cairo_fill_preserve(cr);
      setColor(cr, shade(g.pebble, 0.6), 0.7);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    });
  }
  canvas.save(outDir / g.file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(race_solid_ground) {
  const Ground grounds[] = {
      {"pista_mundo1.png", 1, rgb(0xc98a4b), rgb(0xa8683a), rgb(0xe0a868), 7, 40, rgb(0x9a7a5a)},   // desert earth
      {"pista_mundo2.png", 2, rgb(0xdce9f5), rgb(0xb3c9de), rgb(0xffffff), 6, 18, rgb(0x8d99a6)},   // snow and ice
      {"pista_mundo3.png", 3, rgb(0xe8b45e), rgb(0xd09a48), rgb(0xf6cf84), 9, 10, rgb(0xb98a4a)},   // dune sand
      {"pista_mundo4.png", 4, rgb(0x7a5233), rgb(0x5e3d25), rgb(0x94694a), 6, 50, rgb(0x9a9a94)},   // hill soil
      {"pista_mundo5.png", 5, rgb(0xf1d59b), rgb(0xdcbd80), rgb(0xfff0c8), 8, 24, rgb(0xf2e4d4)},   // beach sand
      {"pista_mundo6.png", 6, rgb(0xb0562f), rgb(0x8c4023), rgb(0xc8744a), 7, 36, rgb(0x7a4a30)},   // red savanna earth
  };
  for (const Ground& g : grounds) paintGround(g, outDir);
}

}  // namespace velkor::assetgen::race
