// Scenery props of the race backgrounds (trees, cacti, pumpkins...), drawn standing on (x, y)
// with their height h in pixels.
#pragma once

#include "race_Paint.hpp"

namespace velkor::assetgen::race {

// Builds small vector pictures on the caller's cairo context, with sizes taken as fractions of one
// height or radius. The functions don't call one another, but they share the context: colour and
// line width stay as the last one set them, and later shapes cover earlier ones, so the order of
// the fills matters. The plants reach slightly below y, and paintNearHills fills the hill after
// the props, which buries their feet. eggPath differs in that it paints nothing and leaves its
// path for the caller to fill or stroke.
inline void cactus(cairo_t* cr, double x, double y, double h, Rgb c) {
  const double w = h * 0.16;
  setColor(cr, c);
  roundedRect(cr, x - w / 2, y - h, w, h + 2, w / 2);
  cairo_fill(cr);
  // arms
  roundedRect(cr, x - w * 2.0, y - h * 0.62, w * 0.8, h * 0.32, w * 0.4);
  // This bar ends at x - 0.2w, inside the trunk whose edge is at x - 0.5w, so the arm joins
  // without a gap.
  roundedRect(cr, x - w * 2.0, y - h * 0.36, w * 1.8, w * 0.7, w * 0.35);
  roundedRect(cr, x + w * 1.2, y - h * 0.8, w * 0.8, h * 0.38, w * 0.4);
  roundedRect(cr, x + w * 0.2, y - h * 0.48, w * 1.8, w * 0.7, w * 0.35);
  cairo_fill(cr);
  setColor(cr, shade(c, 1.25), 0.6);
  // Starts and stops half a trunk width from the ends, clear of the rounded top: with h = 100, w
  // is 16 and the stripe runs from y - 92 to y - 8.
  cairo_rectangle(cr, x - w * 0.15, y - h + w * 0.5, w * 0.12, h - w);
  cairo_fill(cr);
}

inline void pine(cairo_t* cr, double x, double y, double h, Rgb c, bool snow, bool lights, Rng* rng = nullptr) {
  setColor(cr, rgb(0x5a3a22));
  cairo_rectangle(cr, x - h * 0.04, y - h * 0.2, h * 0.08, h * 0.22);
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    // The tiers widen downwards and overlap, each covering the foot of the one above. With h = 100
    // they span y - 100 to y - 39, y - 78 to y - 27, and y - 56 to y - 15.
    const double top = y - h + k * h * 0.22;
    const double bot = y - h * 0.15 - (2 - k) * h * 0.12;
    const double half = h * (0.18 + 0.08 * k);
    setColor(cr, shade(c, 0.9 + 0.1 * k));
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bot);
    cairo_line_to(cr, x - half, bot);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (snow) {
      setColor(cr, rgb(0xf4f8ff));
      cairo_move_to(cr, x, top);
      // Width and depth use the same 0.45, which puts the corner exactly on the tier's slanted
      // side; the middle point at 0.35 notches the lower edge.
      cairo_line_to(cr, x + half * 0.45, top + (bot - top) * 0.45);
      cairo_line_to(cr, x, top + (bot - top) * 0.35);
      cairo_line_to(cr, x - half * 0.45, top + (bot - top) * 0.45);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    // Without an rng the bulbs are skipped, yet the yellow ball at the top is still drawn.
    if (lights && rng) {
      static const Rgb bulbs[] = {rgb(0xff3b3b), rgb(0xffd43b), rgb(0x4dabf7), rgb(0xfff3bf)};
      for (int b = 0; b < 4; ++b) {
        const double t = rng->range(0.3, 0.95);
        // A tier's half width at depth t is half * t, so the factor 0.8 keeps the bulb's centre
        // within the slanted sides.
        const double bx = x + (rng->next() * 2 - 1) * half * t * 0.8;
        setColor(cr, bulbs[(b + k) % 4]);
        circle(cr, bx, top + (bot - top) * t, h * 0.025);
        cairo_fill(cr);
      }
    }
  }
  if (lights) {
    setColor(cr, rgb(0xffe066));
    circle(cr, x, y - h, h * 0.05);
    cairo_fill(cr);
  }
}

inline void roundTree(cairo_t* cr, double x, double y, double h, Rgb leaves) {
  setColor(cr, rgb(0x6b4a2b));
  cairo_rectangle(cr, x - h * 0.05, y - h * 0.5, h * 0.1, h * 0.52);
  cairo_fill(cr);
  setColor(cr, leaves);
  // The crown is filled after the trunk and hides its upper end: this circle reaches down to y -
  // 0.38h, while the trunk rises to y - 0.5h.
  circle(cr, x, y - h * 0.68, h * 0.3);
  circle(cr, x - h * 0.2, y - h * 0.5, h * 0.2);
  circle(cr, x + h * 0.2, y - h * 0.52, h * 0.22);
  cairo_fill(cr);
  setColor(cr, shade(leaves, 1.2), 0.7);
  circle(cr, x - h * 0.08, y - h * 0.78, h * 0.12);
  cairo_fill(cr);
}

inline void palm(cairo_t* cr, double x, double y, double h, Rgb leaves) {
  setColor(cr, rgb(0x8a6236));
  cairo_set_line_width(cr, h * 0.06);
  cairo_move_to(cr, x, y + 2);
  cairo_curve_to(cr, x + h * 0.05, y - h * 0.4, x + h * 0.2, y - h * 0.7, x + h * 0.18, y - h);
  cairo_stroke(cr);
  setColor(cr, leaves);
  cairo_set_line_width(cr, h * 0.05);
  // Must match the end point of the trunk curve above, or the fronds and the coconut come away
  // from the trunk.
  const double tx = x + h * 0.18, ty = y - h;
  for (int k = 0; k < 6; ++k) {
    // Six angles from -pi to 0 give mirrored pairs through their cosines. With h = 100 the
    // outermost tips land 42 pixels to either side and 16 below the crown.
    const double a = -M_PI + k * M_PI / 5;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + std::cos(a) * h * 0.2, ty - h * 0.12, tx + std::cos(a) * h * 0.35,
                   ty + std::fabs(std::sin(a)) * h * 0.05, tx + std::cos(a) * h * 0.42, ty + h * 0.16);
    cairo_stroke(cr);
  }
  setColor(cr, rgb(0x5c3d1e));
  circle(cr, tx, ty + h * 0.03, h * 0.04);
  cairo_fill(cr);
}

inline void acacia(cairo_t* cr, double x, double y, double h, Rgb c) {
  setColor(cr, c);
  cairo_set_line_width(cr, h * 0.05);
  cairo_move_to(cr, x, y + 2);
  cairo_line_to(cr, x, y - h * 0.55);
  cairo_line_to(cr, x - h * 0.25, y - h * 0.82);
  // A new subpath from the fork lets one stroke draw both limbs.
  cairo_move_to(cr, x, y - h * 0.55);
  cairo_line_to(cr, x + h * 0.3, y - h * 0.85);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y - h * 0.9);
  cairo_scale(cr, 1.0, 0.22);
  circle(cr, 0, 0, h * 0.55);
  // Cairo transforms points as they are added and does not save the path with the state, so the
  // flattened ellipse survives the restore. It is 0.55h by 0.121h in half axes and covers both
  // limb ends.
  cairo_restore(cr);
  cairo_fill(cr);
}

inline void deadTree(cairo_t* cr, double x, double y, double h, Rgb c) {
  setColor(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, h * 0.06);
  cairo_move_to(cr, x, y + 2);
  cairo_line_to(cr, x + h * 0.03, y - h * 0.6);
  cairo_line_to(cr, x - h * 0.2, y - h * 0.95);
  cairo_stroke(cr);
  cairo_set_line_width(cr, h * 0.035);
  cairo_move_to(cr, x + h * 0.02, y - h * 0.45);
  cairo_line_to(cr, x + h * 0.3, y - h * 0.75);
  cairo_line_to(cr, x + h * 0.38, y - h * 0.72);
  cairo_move_to(cr, x - h * 0.08, y - h * 0.78);
  cairo_line_to(cr, x - h * 0.3, y - h * 0.8);
  cairo_stroke(cr);
  // Puts back cairo's default cap, since palm, acacia and flower stroke with whatever cap the
  // context holds.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Sized by radius, not height: the body spans y - 2r to y and the stem adds 0.15r. paintNearHills
// passes h * 0.2, so the whole is 0.43h tall.
inline void pumpkin(cairo_t* cr, double x, double y, double r, bool face) {
  setColor(cr, rgb(0x3d7a2a));
  cairo_rectangle(cr, x - r * 0.1, y - r * 2.15, r * 0.2, r * 0.4);
  cairo_fill(cr);
  for (int k = -1; k <= 1; ++k) {
    setColor(cr, k == 0 ? rgb(0xff8c1a) : rgb(0xe8700f));
    cairo_save(cr);
    // Lobe centres are 0.45r apart and each lobe is 0.6r in half width, so they overlap into a
    // body 2.1r wide.
    cairo_translate(cr, x + k * r * 0.45, y - r);
    cairo_scale(cr, 0.6, 1.0);
    circle(cr, 0, 0, r);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  if (face) {
    setColor(cr, rgb(0xfff06a));
    cairo_move_to(cr, x - r * 0.5, y - r * 1.25);
    cairo_line_to(cr, x - r * 0.25, y - r * 1.5);
    cairo_line_to(cr, x - r * 0.1, y - r * 1.2);
    cairo_close_path(cr);
    cairo_move_to(cr, x + r * 0.5, y - r * 1.25);
    cairo_line_to(cr, x + r * 0.25, y - r * 1.5);
    cairo_line_to(cr, x + r * 0.1, y - r * 1.2);
    cairo_close_path(cr);
    cairo_move_to(cr, x - r * 0.55, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.55, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.3, y - r * 0.5);
    cairo_line_to(cr, x - r * 0.3, y - r * 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

inline void flower(cairo_t* cr, double x, double y, double h, Rgb petals) {
  setColor(cr, rgb(0x3f8f3a));
  cairo_set_line_width(cr, h * 0.08);
  cairo_move_to(cr, x, y + 2);
  cairo_line_to(cr, x, y - h * 0.7);
  cairo_stroke(cr);
  setColor(cr, petals);
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5;
    // Neighbouring petal centres are about 0.21h apart, less than two radii (0.28h), so the petals
    // overlap in a ring. They leave a small gap in the middle, which the yellow disc covers.
    circle(cr, x + std::cos(a) * h * 0.18, y - h * 0.8 + std::sin(a) * h * 0.18, h * 0.14);
  }
  cairo_fill(cr);
  setColor(cr, rgb(0xffe066));
  circle(cr, x, y - h * 0.8, h * 0.1);
  cairo_fill(cr);
}

/// An egg shape centred on (x, y), `w` wide and `h` high, as the current path.
inline void eggPath(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y - h / 2);
  // The sides meet at y + 0.12h, below the centre, which makes the lower half the fuller one.
  // Control points level with the top and directly above and below the side points keep the joins
  // smooth.
  cairo_curve_to(cr, x + w * 0.42, y - h / 2, x + w / 2, y + h * 0.05, x + w / 2, y + h * 0.12);
  cairo_curve_to(cr, x + w / 2, y + h * 0.38, x + w * 0.28, y + h / 2, x, y + h / 2);
  cairo_curve_to(cr, x - w * 0.28, y + h / 2, x - w / 2, y + h * 0.38, x - w / 2, y + h * 0.12);
  cairo_curve_to(cr, x - w / 2, y + h * 0.05, x - w * 0.42, y - h / 2, x, y - h / 2);
  cairo_close_path(cr);
}

}  // namespace velkor::assetgen::race
