// Bike body images (frame and rider, no wheels: the race draws the wheels from the atlas): the
// classic shop bikes "mNN.png", the holiday bikes, and the tournament bikes "texture_<type>.png".
// Each body is drawn in world units around the chassis point, then placed in its image so that
// the chassis lands on the sprite's pivot and the sprite is as wide as the race draws it.
// The same bodies on the race's wheels make the whole-bike pictures of the bikes that achievement
// groups earn ("shop_retro.png" and the others), shown when such a bike is announced and on the
// shop's cards with the premium bikes' pictures ("kids.png", "super.png", "shop_ultra.png") and
// the locked cards' silhouettes ("shop_retroA.png" and the others). The World Tour's country bikes
// get their whole pictures "moto_<country>.png" and their four parts from the same bodies, the
// tournament bikes their pictures "<type>_bike" and the garage's parts "<type>_front", "_back",
// "_helmet" and "_suit". Every bike picture a bike type names also comes small, "<picture>_low"
// (the multiplayer rows), and the default bike has its shop picture "shop_original_bike".
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Generator.hpp"
#include "race/draw/RaceSprites.hpp"
#include "race_Paint.hpp"
#include "race_Props.hpp"
#include "race_Wheel.hpp"

namespace velkor::assetgen::race {
namespace {

constexpr int kBikeImage = 256;

enum class Frame { Dirt, Sport, Chopper };
enum class Deco { None, Pumpkin, PilgrimHat, SantaHat, BunnyEars, Stripes, StarsAndStripes, Ghost, Football };

struct Look {
  Frame frame;
  Rgb body, accent, suit, helmet;
  Deco deco = Deco::None;
  bool turbo = false;
  std::vector<Rgb> badges = {};  // power emblems on the tank
};

/// Where the body goes inside its image: the sprite rectangle (0, 0)..(u, v) in texture units,
/// its pivot and its width in world units, and the wheel axles relative to the chassis.
struct Placement {
  float u, v, pu, pv, width;
  bool hog;
};

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgb c) {
  setColor(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, w);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void tube(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) {
  setColor(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, w);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

/// Paints the bike in world units, y up, chassis at the origin; `top` is the highest point the
/// image leaves room for above the chassis. Without `rider`, the machine alone.
void paintBody(cairo_t* cr, const Look& look, const Placement& p, double top, bool rider = true) {
  const double rx = p.hog ? -0.285 : -0.2, fx = p.hog ? 0.25 : 0.17, ay = -0.32;
  const double alpha = look.deco == Deco::Ghost ? 0.8 : 1.0;
  const Rgb dark = shade(look.body, 0.45), metal = rgb(0xadb5bd);
  cairo_push_group(cr);
  const bool chopper = look.frame == Frame::Chopper;
  const double headR = 0.052;
  const double headY = std::min(chopper ? 0.0 : 0.05, top - headR - 0.012);
  const double headX = chopper ? -0.04 : 0.035;
  const double hipX = chopper ? -0.1 : -0.085, hipY = chopper ? -0.175 : -0.145;
  const double shoulderX = headX - 0.025, shoulderY = headY - 0.07;
  const double stockX = chopper ? fx - 0.13 : fx - 0.06, stockY = chopper ? -0.1 : -0.11;
  const double gripX = chopper ? stockX - 0.04 : stockX - 0.015, gripY = chopper ? headY - 0.03 : stockY + 0.05;

  // swingarm, exhaust and the fork behind the body
  tube(cr, -0.03, -0.25, rx, ay, 0.035, dark);
  tube(cr, 0.0, -0.27, rx - 0.03, -0.22, 0.03, metal);
  tube(cr, stockX, stockY, fx, ay, 0.03, chopper ? metal : shade(metal, 0.8));
  if (look.turbo) {  // afterburner flame from the exhaust
    cairo_pattern_t* g = cairo_pattern_create_linear(rx - 0.03, 0, rx - 0.16, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.3, 0.0, 0);
    cairo_set_source(cr, g);
    cairo_move_to(cr, rx - 0.03, -0.205);
    cairo_line_to(cr, rx - 0.16, -0.22);
    cairo_line_to(cr, rx - 0.03, -0.235);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // engine
  setColor(cr, rgb(0x495057));
  roundedRect(cr, -0.07, -0.29, 0.13, 0.09, 0.02);
  cairo_fill(cr);
  setColor(cr, metal);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, -0.055 + i * 0.04, -0.215, 0.025, 0.02);
  }
  cairo_fill(cr);
  // main frame and tank
  tube(cr, -0.05, -0.2, stockX, stockY, 0.035, look.body);
  setColor(cr, look.body);
  cairo_move_to(cr, -0.05, -0.15);
  cairo_curve_to(cr, -0.02, -0.075, stockX - 0.02, -0.075, stockX + 0.01, stockY + 0.01);
  cairo_line_to(cr, stockX - 0.01, -0.17);
  cairo_line_to(cr, -0.05, -0.19);
  cairo_close_path(cr);
  cairo_fill(cr);
  if (look.frame == Frame::Sport) {  // a fairing around the headstock
    setColor(cr, look.accent);
    cairo_move_to(cr, stockX - 0.06, -0.09);
    cairo_curve_to(cr, stockX + 0.05, -0.06, fx + 0.03, -0.15, fx - 0.01, -0.22);
    cairo_line_to(cr, stockX - 0.04, -0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, rgb(0xa5d8ff), 0.8);
    cairo_move_to(cr, stockX - 0.03, -0.085);
    cairo_line_to(cr, stockX + 0.03, -0.05);
    cairo_line_to(cr, stockX + 0.035, -0.085);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // stripes along the tank
  setColor(cr, look.accent);
  cairo_set_line_width(cr, 0.012);
  cairo_move_to(cr, -0.03, -0.135);
  cairo_line_to(cr, stockX - 0.02, -0.115);
  cairo_stroke(cr);
  if (look.deco == Deco::StarsAndStripes || look.deco == Deco::Stripes) {
    const Rgb c = look.deco == Deco::Stripes ? rgb(0x111111) : rgb(0xffffff);
    for (int i = 0; i < 3; ++i) tube(cr, -0.04 + i * 0.035, -0.18, -0.015 + i * 0.035, -0.11, 0.01, c);
  }
  for (size_t i = 0; i < look.badges.size(); ++i) {
    setColor(cr, look.badges[i]);
    circle(cr, -0.01 + 0.028 * static_cast<double>(i), -0.16, 0.011);
    cairo_fill(cr);
  }
  // side panel from the seat down to the engine: the bike's main mass
  setColor(cr, look.body);
  cairo_move_to(cr, hipX - 0.085, hipY - 0.005);
  cairo_line_to(cr, -0.0, hipY + 0.01);
  cairo_line_to(cr, 0.02, -0.21);
  cairo_line_to(cr, -0.06, -0.23);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, look.accent);
  roundedRect(cr, hipX - 0.035, hipY - 0.07, 0.06, 0.045, 0.01);
  cairo_fill(cr);
  // seat and rear fender
  setColor(cr, rgb(0x212529));
  roundedRect(cr, hipX - 0.07, hipY - 0.02, 0.12, 0.03, 0.012);
  cairo_fill(cr);
  setColor(cr, look.accent);
  cairo_set_line_width(cr, 0.025);
  cairo_arc(cr, rx, ay, 0.125, M_PI * 0.45, M_PI * 0.95);
  cairo_stroke(cr);
  // front fender
  cairo_arc(cr, fx, ay, 0.12, p.hog ? M_PI * 0.3 : M_PI * 0.2, M_PI * 0.7);
  cairo_stroke(cr);
  // headlight
  setColor(cr, rgb(0xfff3bf));
  circle(cr, stockX + 0.03, stockY - 0.005, 0.018);
  cairo_fill(cr);

  if (!rider) {  // the handlebar the rider's hands would hide
    tube(cr, stockX, stockY, stockX - 0.025, stockY + 0.06, 0.018, metal);
    setColor(cr, rgb(0x343a40));
    circle(cr, stockX - 0.025, stockY + 0.06, 0.018);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    return;
  }
  // rider: leg, torso, arm, head
  limb(cr, hipX, hipY, hipX + 0.12, hipY - 0.03, hipX + 0.06, -0.27, 0.05, shade(look.suit, 0.8));
  setColor(cr, rgb(0x212529));
  roundedRect(cr, hipX + 0.035, -0.29, 0.06, 0.03, 0.01);
  cairo_fill(cr);
  limb(cr, hipX, hipY, (hipX + shoulderX) / 2 + 0.01, (hipY + shoulderY) / 2, shoulderX, shoulderY, 0.075, look.suit);
  limb(cr, shoulderX, shoulderY, (shoulderX + gripX) / 2, std::min(shoulderY, gripY) - 0.02, gripX, gripY, 0.035,
       shade(look.suit, 1.15));
  tube(cr, gripX - 0.01, gripY - 0.01, stockX, stockY, 0.015, metal);
  setColor(cr, rgb(0x343a40));
  circle(cr, gripX, gripY, 0.018);
  cairo_fill(cr);
  // head and helmet
  if (look.deco == Deco::Pumpkin) {
    cairo_save(cr);
    cairo_translate(cr, headX, headY);
    cairo_scale(cr, 1, -1);  // the prop is drawn with y down
    pumpkin(cr, 0, headR, headR, true);
    cairo_restore(cr);
  } else {
    setColor(cr, look.helmet);
    circle(cr, headX, headY, headR);
    cairo_fill(cr);
    setColor(cr, rgb(0x1c2b3a));
    cairo_move_to(cr, headX + headR * 0.05, headY + headR * 0.35);
    cairo_line_to(cr, headX + headR * 1.02, headY + headR * 0.25);
    cairo_line_to(cr, headX + headR * 0.95, headY - headR * 0.3);
    cairo_line_to(cr, headX + headR * 0.1, headY - headR * 0.25);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, shade(look.helmet, 1.3), 0.7);
    circle(cr, headX - headR * 0.35, headY - headR * 0.35 * -1, headR * 0.22);
    cairo_fill(cr);
  }
  switch (look.deco) {
    case Deco::SantaHat:
      setColor(cr, rgb(0xe03131));
      cairo_move_to(cr, headX - headR, headY + headR * 0.3);
      cairo_line_to(cr, headX + headR * 0.9, headY + headR * 0.4);
      cairo_line_to(cr, headX - headR * 1.6, headY + headR * 0.9);
      cairo_close_path(cr);
      cairo_fill(cr);
      setColor(cr, rgb(0xffffff));
      circle(cr, headX - headR * 1.6, headY + headR * 0.9, headR * 0.25);
      cairo_fill(cr);
      break;
    case Deco::BunnyEars:
      setColor(cr, rgb(0xfff0f6));
      for (int e = 0; e < 2; ++e) {
        cairo_save(cr);
        cairo_translate(cr, headX - headR * 0.3 + e * headR * 0.5, headY + headR * 1.3);
        cairo_rotate(cr, 0.25 - e * 0.15);
        cairo_scale(cr, 0.3, 1.0);
        circle(cr, 0, 0, headR * 0.7);
        cairo_restore(cr);
        cairo_fill(cr);
      }
      break;
    case Deco::PilgrimHat:
      setColor(cr, rgb(0x212529));
      cairo_rectangle(cr, headX - headR * 0.7, headY + headR * 0.5, headR * 1.4, headR * 0.9);
      cairo_rectangle(cr, headX - headR * 1.2, headY + headR * 0.4, headR * 2.4, headR * 0.25);
      cairo_fill(cr);
      setColor(cr, rgb(0xffd43b));
      cairo_rectangle(cr, headX - headR * 0.2, headY + headR * 0.65, headR * 0.4, headR * 0.3);
      cairo_fill(cr);
      break;
    case Deco::StarsAndStripes:
    case Deco::Football:
      setColor(cr, rgb(0xffffff));
      cairo_set_line_width(cr, 0.008);
      cairo_move_to(cr, headX - headR * 0.9, headY + headR * 0.1);
      cairo_line_to(cr, headX + headR * 0.2, headY + headR * 0.95);
      cairo_stroke(cr);
      break;
    default:
      break;
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void paintBike(const std::filesystem::path& file, const Look& look, const Placement& p) {
  Canvas canvas(kBikeImage, kBikeImage);
  cairo_t* cr = canvas.cr();
  const double S = kBikeImage;
  const double scale = p.u * S / p.width;  // pixels per world unit
  const double top = p.pv * S / scale;
  clipped(cr, 0, 0, p.u * S, p.v * S, [&] {
    cairo_translate(cr, p.pu * S, p.pv * S);
    cairo_scale(cr, scale, -scale);
    paintBody(cr, look, p, top);
  });
  canvas.save(file);
}

Placement classicPlacement(int type) {
  const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(type);
  return {s.u, s.v, s.pu, s.pv, s.width, type == 12 || type == 14 || type == 16};
}

struct Classic {
  const char* file;
  int type;
  Look look;
};

const std::vector<Classic>& classicBikes() {
  static const std::vector<Classic> bikes = []() -> std::vector<Classic> {
    const Rgb white = rgb(0xf8f9fa), black = rgb(0x212529);
    return {
        {"m00.png", 0, {Frame::Dirt, rgb(0xe03131), white, rgb(0x364fc7), rgb(0xe03131)}},
        {"m09.png", 1, {Frame::Sport, rgb(0x1971c2), rgb(0xffd43b), black, rgb(0x1971c2)}},
        {"m05.png", 2, {Frame::Dirt, rgb(0x2f9e44), white, rgb(0x212529), rgb(0x40c057)}},
        {"m13.png", 3, {Frame::Dirt, rgb(0xf08c00), black, rgb(0x495057), rgb(0xf08c00)}},
        {"m15.png", 4, {Frame::Sport, rgb(0x862e9c), rgb(0xda77f2), black, rgb(0xbe4bdb)}},
        {"m14.png", 5, {Frame::Sport, rgb(0x0b7285), rgb(0x66d9e8), rgb(0x343a40), rgb(0x15aabf)}},
        {"m11.png", 6, {Frame::Dirt, rgb(0xfab005), black, rgb(0x1864ab), rgb(0xfab005)}},
        {"m02.png", 7, {Frame::Dirt, rgb(0x5c940d), rgb(0xd8f5a2), rgb(0x5c3d1e), rgb(0x82c91e)}},
        {"m03.png", 8, {Frame::Dirt, rgb(0xc2255c), white, rgb(0x212529), rgb(0xf06595)}},
        {"m04.png", 9, {Frame::Dirt, rgb(0x495057), rgb(0xff922b), rgb(0x212529), rgb(0xff922b)}},
        {"m12.png", 10, {Frame::Sport, rgb(0xc92a2a), white, rgb(0xc92a2a), white}},
        {"m07.png", 11, {Frame::Dirt, rgb(0x1864ab), rgb(0xa5d8ff), white, rgb(0x1864ab)}},
        {"m10.png", 12, {Frame::Chopper, rgb(0x212529), rgb(0xadb5bd), rgb(0x5c3d1e), rgb(0x343a40)}},
        {"m01.png", 13, {Frame::Sport, rgb(0xf59f00), black, black, rgb(0xffd43b)}},
        {"m06.png", 14, {Frame::Chopper, rgb(0xf5c542), rgb(0xd6336c), black, rgb(0xf5c542)}},
        {"m08.png", 15, {Frame::Dirt, rgb(0x087f5b), rgb(0x96f2d7), rgb(0x343a40), rgb(0x20c997)}},
        {"m18.png", 16, {Frame::Chopper, rgb(0x5f3dc4), rgb(0xb197fc), black, rgb(0x7048e8)}},
        {"m21_halloween.png", 17, {Frame::Dirt, rgb(0x212529), rgb(0xff8c1a), rgb(0x5f3dc4), rgb(0xff8c1a), Deco::Pumpkin}},
        {"m22_thanksgiving.png", 18,
         {Frame::Dirt, rgb(0x8a5a2a), rgb(0xf08c00), rgb(0x5c3d1e), rgb(0xd9480f), Deco::PilgrimHat}},
        {"m23_christmas.png", 19, {Frame::Dirt, rgb(0xc92a2a), white, rgb(0xc92a2a), white, Deco::SantaHat}},
        {"m24_easter.png", 20, {Frame::Sport, rgb(0xf783ac), rgb(0x99e9f2), rgb(0xb197fc), white, Deco::BunnyEars}},
        {"m_teste02.png", 21, {Frame::Sport, rgb(0xfab005), black, black, rgb(0xfab005), Deco::Stripes}},
        {"m28.png", 22, {Frame::Sport, rgb(0x364fc7), rgb(0xff6b6b), white, rgb(0x364fc7)}},
        {"m31.png", 23, {Frame::Dirt, rgb(0xe8590c), rgb(0xffe066), black, rgb(0xe8590c)}},
        {"m26.png", 24, {Frame::Sport, rgb(0x2b8a3e), white, rgb(0x2b8a3e), white}},
        {"m30.png", 25, {Frame::Sport, rgb(0x343a40), rgb(0xff3b3b), black, rgb(0xff3b3b)}},
        {"m29.png", 26, {Frame::Dirt, rgb(0x0ca678), rgb(0xffffff), rgb(0x1864ab), rgb(0x38d9a9)}},
        {"m25.png", 27, {Frame::Sport, rgb(0xd6336c), rgb(0xfcc2d7), black, rgb(0xd6336c)}},
        {"m27.png", 28, {Frame::Sport, rgb(0x1098ad), rgb(0xffd43b), rgb(0x0b7285), rgb(0xffd43b)}},
        {"m33.png", 29, {Frame::Dirt, rgb(0x5c7cfa), white, rgb(0x364fc7), white}},
        {"m32.png", 30, {Frame::Sport, rgb(0xfd7e14), rgb(0x212529), rgb(0x495057), rgb(0xfd7e14)}},
        {"m34.png", 31, {Frame::Dirt, rgb(0x74b816), rgb(0x212529), rgb(0x212529), rgb(0xa9e34b)}},
        {"m35.png", 32, {Frame::Sport, rgb(0xae3ec9), rgb(0xffd43b), rgb(0x5f3dc4), rgb(0xffd43b)}},
        {"m36.png", 33, {Frame::Sport, rgb(0xc0c0c8), rgb(0x1c7ed6), black, rgb(0x1c7ed6)}},
        {"m37.png", 34, {Frame::Dirt, rgb(0x212529), rgb(0x51cf66), rgb(0x2b8a3e), rgb(0x51cf66)}},
        {"texture_4th_july.png", 73,
         {Frame::Sport, rgb(0x1c3d8c), rgb(0xe03131), rgb(0xe03131), rgb(0x1c3d8c), Deco::StarsAndStripes}},
    };
  }();
  return bikes;
}

/// Which piece of a bike a picture shows: all of it, or the half before or behind the seat (the
/// World Tour's front and back parts).
enum class Piece { Whole, Front, Back };
constexpr double kSeatX = -0.02;

/// The whole bike on its wheels, centred in a picture with a little room around it.
// `locked`: the bike's silhouette only, in the shop's dark brown, for a card not yet revealed.
// `size` scales the picture (2: the high-resolution form).
void paintPicture(const std::filesystem::path& file, const Look& look, bool hog, WheelStyle wheels, bool locked = false,
                  Piece piece = Piece::Whole, double size = 1) {
  const int kW = static_cast<int>((piece == Piece::Whole ? 320 : 200) * size), kH = static_cast<int>(256 * size);
  constexpr double kWheelRadius = 0.1, kTop = 0.2;
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  const Placement p{0, 0, 0, 0, 0, hog};
  const double rx = hog ? -0.285 : -0.2, fx = hog ? 0.25 : 0.17, ay = -0.32;
  double x0 = rx - kWheelRadius - 0.04, x1 = fx + kWheelRadius + 0.04;
  if (piece == Piece::Front) x0 = kSeatX;
  if (piece == Piece::Back) x1 = kSeatX;
  // Without the rider a part needs no room above the handlebar.
  const double y0 = ay - kWheelRadius - 0.03, y1 = piece == Piece::Whole ? kTop + 0.03 : 0.0;
  const double scale = std::min(kW / (x1 - x0), kH / (y1 - y0));  // pixels per world unit
  cairo_translate(cr, kW / 2.0 - scale * (x0 + x1) / 2, kH / 2.0 + scale * (y0 + y1) / 2);
  cairo_scale(cr, scale, -scale);
  if (piece != Piece::Whole) {
    cairo_rectangle(cr, x0, y0 - 1, x1 - x0, y1 - y0 + 2);
    cairo_clip(cr);
  }
  constexpr double kNominalRadius = 40;  // the wheel's pixel radius its line widths are made for
  for (double axle : {rx, fx}) {
    cairo_save(cr);
    cairo_translate(cr, axle, ay);
    cairo_scale(cr, kWheelRadius / kNominalRadius, -kWheelRadius / kNominalRadius);
    paintWheel(cr, 0, 0, kNominalRadius, wheels);
    cairo_restore(cr);
  }
  // A part is a piece of the machine: the rider shows on the suit and helmet parts instead.
  paintBody(cr, look, p, kTop, piece == Piece::Whole);
  if (locked) {
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.33, 0.17, 0.05, 0.92);
    cairo_paint(cr);
  }
  canvas.save(file);
}

/// The small form of a bike's picture (the multiplayer rows' 56 × 40 points, at twice that), named
/// as the game asks for it: the picture's name with "_low".
constexpr double kLowSize = 0.35;
std::filesystem::path lowPicture(const std::filesystem::path& outDir, std::string picture) {
  for (const std::string suffix : {"@2x.png", ".png"}) {
    if (picture.size() > suffix.size() && picture.compare(picture.size() - suffix.size(), suffix.size(), suffix) == 0) {
      picture.resize(picture.size() - suffix.size());
      break;
    }
  }
  return outDir / (picture + "_low@2x.png");
}

}  // namespace

VELKOR_ASSET_GENERATOR(race_classic_bikes) {
  for (const Classic& b : classicBikes()) paintBike(outDir / b.file, b.look, classicPlacement(b.type));
}

VELKOR_ASSET_GENERATOR(race_bike_pictures) {
  const std::pair<const char*, int> pictures[] = {
      {"shop_retro.png", 6},    {"shop_ninja.png", 4},   {"shop_police.png", 5},       {"fantasma.png", 3},
      {"shop_3bronze.png", 7},  {"shop_2prata.png", 8},  {"shop_zumbi.png", 15},       {"shop_constructor.png", 16},
      {"shop_1ouro.png", 9},    {"shop_girl.png", 10},   {"shop_future.png", 13},      {"shop_acrobat.png", 11},
      {"shop_harley.png", 12},  {"jack_store.png", 17},  {"thanks_store.png", 18},     {"santa_store.png", 19},
      {"bunny_store.png", 20},  {"4thjulybike_store.png", 73}, {"shop_standard.png", 0}, {"super.png", 1},
      {"kids.png", 2},          {"shop_ultra.png", 14},  {"shop_original_bike.png", 0}, {"LOJA_teste02.png", 21}};
  // The shop's locked cards show the silhouette of the bike still to be revealed.
  const std::pair<const char*, int> locked[] = {
      {"shop_retroA.png", 6},   {"shop_girlA.png", 10},        {"shop_acrobatA.png", 11}, {"shop_1ouroA.png", 9},
      {"shop_ninjaA.png", 4},   {"shop_futureA.png", 13},      {"shop_policeA.png", 5},   {"shop_zumbiA.png", 15},
      {"shop_harleyA.png", 12}, {"shop_ghostA.png", 3},        {"shop_constructorA.png", 16}};
  const auto paint = [&](const std::filesystem::path& file, int type, bool silhouette, double size) {
    for (const Classic& b : classicBikes()) {
      if (b.type != type) continue;
      const WheelStyle wheels = type == 14 ? WheelStyle::Ultra : type == 17 ? WheelStyle::Halloween : WheelStyle::Default;
      paintPicture(file, b.look, classicPlacement(type).hog, wheels, silhouette, Piece::Whole, size);
    }
  };
  for (const auto& [file, type] : pictures) {
    paint(outDir / file, type, false, 1);
    paint(lowPicture(outDir, file), type, false, kLowSize);
  }
  for (const auto& [file, type] : locked) paint(outDir / file, type, true, 1);
  const Look touchdown{Frame::Sport, rgb(0x8b4513), rgb(0xffffff), rgb(0x1c3d8c), rgb(0x1c3d8c), Deco::Football};
  paintPicture(outDir / "superbowlbike_store.png", touchdown, false, WheelStyle::Default);
  paintPicture(lowPicture(outDir, "superbowlbike_store.png"), touchdown, false, WheelStyle::Default, false, Piece::Whole,
               kLowSize);
}

/// A part picture's finish: the dark outline of the path kept in `outline`, then, for a part still
/// missing, everything drawn turned into the shop's dark brown silhouette.
void finishPart(cairo_t* cr, const std::function<void()>& outline, bool silhouette) {
  outline();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.13, 0.10, 0.08);
  cairo_stroke(cr);
  if (silhouette) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.33, 0.17, 0.05, 0.92);
    cairo_paint(cr);
  }
}

/// Light from the upper left over what was drawn inside the current clip.
void sheen(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

/// A rider's racing jacket (the World Tour's suit part) in the bike's suit colours: sleeves with
/// cuffs, side panels, collar and zip, and the bike's colour on the chest; or its silhouette.
void paintSuit(const std::filesystem::path& file, const Look& look, bool silhouette, double size) {
  const int S = static_cast<int>(160 * size);
  Canvas canvas(S, S);
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, S / 160.0, S / 160.0);
  const Rgb dark = shade(look.suit, 0.75), trim = look.accent;
  const auto outline = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 16);
    cairo_curve_to(cr, 68, 26, 92, 26, 100, 16);
    cairo_curve_to(cr, 122, 20, 134, 28, 140, 44);  // shoulder
    cairo_line_to(cr, 148, 108);                     // sleeve's outer seam
    cairo_line_to(cr, 126, 112);
    cairo_line_to(cr, 116, 66);  // armpit
    cairo_line_to(cr, 118, 142);
    cairo_curve_to(cr, 100, 148, 60, 148, 42, 142);
    cairo_line_to(cr, 44, 66);
    cairo_line_to(cr, 34, 112);
    cairo_line_to(cr, 12, 108);
    cairo_line_to(cr, 20, 44);
    cairo_curve_to(cr, 26, 28, 38, 20, 60, 16);
    cairo_close_path(cr);
  };
  outline();
  setColor(cr, look.suit);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // sleeves a shade darker than the chest, their cuffs and shoulder pads in the trim colour
  setColor(cr, dark);
  cairo_move_to(cr, 20, 40);
  cairo_line_to(cr, 46, 58);
  cairo_line_to(cr, 34, 116);
  cairo_line_to(cr, 0, 116);
  cairo_close_path(cr);
  cairo_move_to(cr, 140, 40);
  cairo_line_to(cr, 114, 58);
  cairo_line_to(cr, 126, 116);
  cairo_line_to(cr, 160, 116);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, trim);
  cairo_move_to(cr, 12, 96);
  cairo_line_to(cr, 36, 100);
  cairo_line_to(cr, 34, 112);
  cairo_line_to(cr, 10, 110);
  cairo_close_path(cr);
  cairo_move_to(cr, 148, 96);
  cairo_line_to(cr, 124, 100);
  cairo_line_to(cr, 126, 112);
  cairo_line_to(cr, 150, 110);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (const double x : {26.0, 134.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, 40);
    cairo_scale(cr, 14, 9);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
  }
  setColor(cr, shade(trim, 0.9));
  cairo_fill(cr);
  // side panels down from the armpits and the waistband
  setColor(cr, trim);
  cairo_rectangle(cr, 44, 66, 12, 80);
  cairo_rectangle(cr, 104, 66, 12, 80);
  cairo_fill(cr);
  setColor(cr, dark);
  cairo_rectangle(cr, 40, 130, 80, 20);
  cairo_fill(cr);
  // the bike's colour across the chest, with its star
  setColor(cr, look.body);
  cairo_move_to(cr, 56, 56);
  cairo_line_to(cr, 104, 56);
  cairo_line_to(cr, 104, 74);
  cairo_line_to(cr, 56, 74);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, trim);
  cairo_move_to(cr, 66, 100);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6.0 : 14.0;
    cairo_line_to(cr, 66 + r * std::cos(a), 100 + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  sheen(cr, 20, 16, 140, 150);
  cairo_restore(cr);
  // collar, zip and its pull, and the seams
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, trim);
  cairo_set_line_width(cr, 7);
  cairo_move_to(cr, 60, 17);
  cairo_curve_to(cr, 68, 28, 92, 28, 100, 17);
  cairo_stroke(cr);
  setColor(cr, rgb(0xced4da));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 88, 26);
  cairo_line_to(cr, 88, 146);
  cairo_stroke(cr);
  roundedRect(cr, 84, 30, 8, 13, 3);
  cairo_fill(cr);
  setColor(cr, shade(look.suit, 0.55), 0.8);
  cairo_set_line_width(cr, 1.5);
  const double dashes[] = {4, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, 46, 58);
  cairo_line_to(cr, 44, 128);
  cairo_move_to(cr, 114, 58);
  cairo_line_to(cr, 116, 128);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  finishPart(cr, outline, silhouette);
  canvas.save(file);
}

/// A rider's full-face helmet seen from the side, facing the way the bike rides (the World Tour's
/// helmet part): its shell in the bike's helmet colour with a stripe and peak in the trim, the
/// goggles in the eye port and a vented chin bar; or its silhouette.
void paintHelmet(const std::filesystem::path& file, const Look& look, bool silhouette, double size) {
  const int S = static_cast<int>(160 * size);
  Canvas canvas(S, S);
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, S / 160.0, S / 160.0);
  const Rgb shell = look.helmet, trim = look.accent;
  const auto outline = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 122);
    cairo_curve_to(cr, 14, 88, 18, 40, 60, 26);      // back of the shell
    cairo_curve_to(cr, 96, 14, 130, 30, 138, 60);    // crown to the brow
    cairo_line_to(cr, 140, 86);                      // above the eye port
    cairo_curve_to(cr, 150, 100, 150, 118, 140, 132);  // chin bar
    cairo_line_to(cr, 104, 138);
    cairo_curve_to(cr, 80, 142, 50, 140, 30, 122);
    cairo_close_path(cr);
  };
  outline();
  setColor(cr, shell);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // stripe over the crown, and the neck roll
  setColor(cr, trim);
  cairo_set_line_width(cr, 13);
  cairo_move_to(cr, 18, 86);
  cairo_curve_to(cr, 30, 42, 80, 20, 140, 48);
  cairo_stroke(cr);
  setColor(cr, shade(look.helmet, 0.7));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 20, 94);
  cairo_curve_to(cr, 32, 50, 82, 30, 140, 58);
  cairo_stroke(cr);
  setColor(cr, rgb(0x343a40));
  cairo_move_to(cr, 28, 120);
  cairo_curve_to(cr, 50, 138, 80, 142, 106, 138);
  cairo_line_to(cr, 106, 150);
  cairo_line_to(cr, 20, 150);
  cairo_close_path(cr);
  cairo_fill(cr);
  sheen(cr, 30, 20, 130, 140);
  cairo_restore(cr);
  // eye port with the goggles, their strap running back round the shell
  setColor(cr, rgb(0x212529));
  cairo_set_line_width(cr, 9);
  cairo_move_to(cr, 96, 80);
  cairo_curve_to(cr, 70, 74, 40, 78, 22, 92);
  cairo_stroke(cr);
  roundedRect(cr, 96, 62, 50, 32, 12);
  cairo_fill(cr);
  cairo_pattern_t* lens = cairo_pattern_create_linear(0, 66, 0, 90);
  cairo_pattern_add_color_stop_rgb(lens, 0, 0.55, 0.80, 0.95);
  cairo_pattern_add_color_stop_rgb(lens, 1, 0.12, 0.25, 0.45);
  roundedRect(cr, 102, 67, 40, 22, 8);
  cairo_set_source(cr, lens);
  cairo_fill(cr);
  cairo_pattern_destroy(lens);
  setColor(cr, rgb(0xffffff), 0.7);
  cairo_move_to(cr, 108, 84);
  cairo_line_to(cr, 122, 70);
  cairo_line_to(cr, 128, 70);
  cairo_line_to(cr, 114, 84);
  cairo_close_path(cr);
  cairo_fill(cr);
  // the chin bar's vents
  setColor(cr, rgb(0x212529));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.5);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 122 + i * 6, 104);
    cairo_line_to(cr, 118 + i * 6, 122);
  }
  cairo_stroke(cr);
  // the peak over the brow, in the trim colour
  const auto peak = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 104, 34);
    cairo_curve_to(cr, 126, 34, 146, 42, 156, 52);
    cairo_line_to(cr, 150, 62);
    cairo_curve_to(cr, 136, 56, 118, 54, 100, 56);
    cairo_close_path(cr);
  };
  peak();
  setColor(cr, trim);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  cairo_set_source_rgb(cr, 0.13, 0.10, 0.08);
  cairo_stroke(cr);
  finishPart(cr, outline, silhouette);
  canvas.save(file);
}

// The World Tour's thirteen country bikes ride as types 22 to 34: the event shows each one as the
// race draws it, with its four parts (suit, front, helmet, back), each also as a silhouette for a
// part still missing and in a high-resolution form.
VELKOR_ASSET_GENERATOR(worldcup_country_bikes) {
  const std::pair<const char*, int> countries[] = {
      {"United States", 22}, {"United Kingdom", 23}, {"Brazil", 28},    {"Italy", 33},    {"Australia", 24},
      {"Netherlands", 25},   {"Belgium", 31},        {"France", 26},    {"Argentina", 34}, {"Germany", 27},
      {"Mexico", 32},        {"Spain", 29},          {"Japan", 30}};
  for (const auto& [country, type] : countries) {
    for (const Classic& b : classicBikes()) {
      if (b.type != type) continue;
      const bool hog = classicPlacement(type).hog;
      const std::string c = country;
      paintPicture(outDir / ("moto_" + c + "@2x.png"), b.look, hog, WheelStyle::Default);
      paintPicture(lowPicture(outDir, "moto_" + c), b.look, hog, WheelStyle::Default, false, Piece::Whole, kLowSize);
      for (const bool hd : {false, true}) {
        const double size = hd ? 2 : 1;
        for (const bool dark : {false, true}) {
          const auto name = [&](const char* prefix) {
            return outDir / (std::string(prefix) + (hd ? "_hd" : "") + (dark ? "2" : "") + "_" + c + "@2x.png");
          };
          paintSuit(name("body"), b.look, dark, size);
          paintPicture(name("motof"), b.look, hog, WheelStyle::Default, dark, Piece::Front, size * 0.8);
          paintHelmet(name("helm"), b.look, dark, size);
          paintPicture(name("motot"), b.look, hog, WheelStyle::Default, dark, Piece::Back, size * 0.8);
        }
      }
    }
  }
}

VELKOR_ASSET_GENERATOR(race_tournament_bikes) {
  const char* types[] = {"1_I", "1_R", "1_C", "1_A", "1_H", "1_T", "1_G", "1_E", "1_S", "2_I",
                         "2_R", "2_C", "2_A", "2_H", "2_T", "2_G", "2_E", "2_S", "3_I", "3_A_S",
                         "3_R_G", "3_C_A", "3_R_C", "3_A_H", "3_T_S", "3_H_T", "3_H_E", "4_I", "4_R_G_S", "4_R_A_G",
                         "4_R_C_A", "4_C_A_H", "4_H_T_S", "4_H_T_E", "5_R_A_G_S", "5_R_C_A_H", "5_H_T_E_S", "bowl"};
  // tier colours: bronze, silver, gold, violet, crimson
  const Rgb tiers[] = {rgb(0xb87333), rgb(0x9aa7b8), rgb(0xf2c14e), rgb(0x7b3fe4), rgb(0xc2183c)};
  for (const std::string type : types) {
    const bool bowl = type == "bowl";
    const int tier = bowl ? 3 : type[0] - '1';
    const bool hog = type.find('H') != std::string::npos;
    Look look{hog ? Frame::Chopper : Frame::Sport, tiers[tier], rgb(0xf8f9fa), rgb(0x343a40), tiers[tier]};
    for (char c : type.substr(1)) {
      switch (c) {
        case 'R': look.badges.push_back(rgb(0x4dabf7)); break;
        case 'C': look.badges.push_back(rgb(0xadb5bd)); break;
        case 'A': look.badges.push_back(rgb(0x69db7c)); break;
        case 'H': look.badges.push_back(rgb(0x212529)); break;
        case 'T': look.badges.push_back(rgb(0xffa94d)); break;
        case 'G': look.badges.push_back(rgb(0xf8f9fa)); look.deco = Deco::Ghost; break;
        case 'E': look.badges.push_back(rgb(0xff6b6b)); break;
        case 'S': look.badges.push_back(rgb(0xffe066)); look.turbo = true; break;
        default: break;
      }
    }
    if (bowl) {
      look = {Frame::Sport, rgb(0x8b4513), rgb(0xffffff), rgb(0x1c3d8c), rgb(0x1c3d8c), Deco::Football};
    }
    const Placement p = hog ? Placement{0.9921875f, 0.9921875f, 0.53515625f, 0.5546875f, 0.9f, true}
                            : Placement{0.9921875f, 0.9921875f, 0.5078125f, 0.4140625f, 0.684f, false};
    paintBike(outDir / ("texture_" + type + ".png"), look, p);
    if (bowl) continue;
    // The tournament screens' picture of the same bike, on its wheels, and its small form.
    paintPicture(outDir / (type + "_bike@2x.png"), look, hog, WheelStyle::Default);
    paintPicture(lowPicture(outDir, type + "_bike"), look, hog, WheelStyle::Default, false, Piece::Whole, kLowSize);
    // The garage's parts of the bike, "<type>_<kind>": the halves before and behind the seat, the
    // rider's helmet and suit, each as tall as the bike's picture.
    paintPicture(outDir / (type + "_front@2x.png"), look, hog, WheelStyle::Default, false, Piece::Front);
    paintPicture(outDir / (type + "_back@2x.png"), look, hog, WheelStyle::Default, false, Piece::Back);
    paintHelmet(outDir / (type + "_helmet@2x.png"), look, false, 1.6);
    paintSuit(outDir / (type + "_suit@2x.png"), look, false, 1.6);
  }
}

}  // namespace velkor::assetgen::race
