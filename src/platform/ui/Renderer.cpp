/*
 * Walks a view tree twice in drawTree(): first to find a view whose opaque picture hides what
 * comes before it, then to draw, skipping what is hidden. Each primitive picks a batch through
 * useTexture() or solidBatch() and then appends vertices, which wait on the CPU until flush()
 * sends them. A change of texture, opacity or clip flushes first, which keeps the drawing order.
 * beginFrame() has to come first, as it sets the scale, projection and GL state the rest counts
 * on, and endFrame() last, to send the remaining batch.
 */
#include "platform/ui/Renderer.hpp"

#include <cmath>

#include "platform/gl/EAGLDrawable.hpp"
#include "platform/gl/GLSurface.hpp"
#include "platform/ui/GlyphAtlas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {
namespace {

// Writes the colour with its alpha multiplied in, as the blend function set in beginFrame()
// expects. White at alpha 0.5 becomes 128 in all four bytes.
void premultiplied(const Color& c, float alpha, GLubyte out[4]) {
  float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
  out[0] = static_cast<GLubyte>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * a * 255));
  out[1] = static_cast<GLubyte>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * a * 255));
  out[2] = static_cast<GLubyte>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * a * 255));
  out[3] = static_cast<GLubyte>(std::lround(a * 255));
}

/// The outline of a rounded rectangle as a polygon (corner arcs of a few segments).
/// Segments per quarter circle: enough for the arc to look round at `pixels` of radius, and no
/// more (every triangle has a set-up cost on the software renderer).
int arcSteps(double pixels) { return std::clamp(static_cast<int>(std::ceil(pixels / 5)), 1, 8); }

// Goes clockwise on screen from the top right corner, with steps + 1 points per corner. The count
// depends on steps alone, even when the radius is 0 and the points of a corner coincide;
// strokeRoundedRect() relies on that to pair two outlines by index.
std::vector<Point> roundedOutline(const Rect& r, double radius, int steps) {
  radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  std::vector<Point> pts;
  const Point centers[4] = {{r.maxX() - radius, r.minY() + radius}, {r.maxX() - radius, r.maxY() - radius},
                            {r.minX() + radius, r.maxY() - radius}, {r.minX() + radius, r.minY() + radius}};
  for (int c = 0; c < 4; ++c) {
    double start = -M_PI / 2 + c * M_PI / 2;
    for (int i = 0; i <= steps; ++i) {
      double a = start + (M_PI / 2) * i / steps;
      pts.push_back({centers[c].x + radius * std::cos(a), centers[c].y + radius * std::sin(a)});
    }
  }
  return pts;
}

}  // namespace

Renderer::Renderer() : atlas_(std::make_unique<GlyphAtlas>()) {}
// Defined here, where GlyphAtlas is a complete type, which the unique_ptr member needs to destroy
// it.
Renderer::~Renderer() = default;

void Renderer::beginFrame(int x, int y, int w, int h, Size points) {
  vx_ = x, vy_ = y, vw_ = w, vh_ = h;
  points_ = points;
  // Pixels per point, from the width alone: 640 pixels for 320 points give 2. Clips, arc steps and
  // glyph sizes all use it.
  scale_ = points.width > 0 ? w / points.width : 1;
  drawCalls_ = 0;
  clips_.clear();
  vertices_.clear();
  texture_ = 0;
  glViewport(x, y, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are given swapped, so y grows downwards as in view coordinates.
  glOrthof(0, static_cast<GLfloat>(points.width), static_cast<GLfloat>(points.height), 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
}

void Renderer::endFrame() {
  flush();
  glDisable(GL_SCISSOR_TEST);
  glDisableClientState(GL_COLOR_ARRAY);
}

// Draws the waiting vertices with the current texture_ and opaque_, then puts the GL switches back
// as beginFrame() left them, so each batch starts from the same state. It has to run before either
// field or the scissor changes, because those apply to the whole batch.
void Renderer::flush() {
  if (vertices_.empty()) return;
  // Solid fills draw without a texture and opaque ones without blending: on the software renderer
  // both cost far more per pixel than the triangles themselves.
  if (texture_ == 0) {
    glDisable(GL_TEXTURE_2D);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture_);
  }
  if (opaque_) glDisable(GL_BLEND);
  // An opaque textured batch is only ever drawn in white at full alpha (a finished picture shown
  // as it is): the texture alone gives the same pixels, and the renderer then interpolates no
  // colour and multiplies nothing.
  const bool copy = opaque_ && texture_ != 0;
  if (copy) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisableClientState(GL_COLOR_ARRAY);
  }
  const Vertex* v = vertices_.data();
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &v->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->r);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  if (copy) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_COLOR_ARRAY);
  }
  if (opaque_) glEnable(GL_BLEND);
  if (texture_ == 0) glEnable(GL_TEXTURE_2D);
  ++drawCalls_;
  // glDrawArrays has read the client arrays by the time it returns, so the vector can be emptied
  // and its storage reused.
  vertices_.clear();
}

// Has to be called before a primitive adds its vertices: the flush here sends those gathered under
// the old texture. Consecutive primitives with the same texture and opacity share one draw call.
void Renderer::useTexture(GLuint texture, bool opaque) {
  if (texture == texture_ && opaque == opaque_) return;
  flush();
  texture_ = texture;
  opaque_ = opaque;
}

void Renderer::solidBatch(const AffineTransform& world, const Rect& rect, bool opaque, float& u) {
  // Large fills go without texture (and without blending when opaque): per pixel that is much
  // cheaper on the software renderer. Small ones join the batch of the glyph atlas's white block,
  // which saves the draw calls that would break up a run of text.
  Rect box = world.applyToRect(rect);
  // The area is measured after the transform: a 40 by 40 rectangle at scale 2 covers 6400 square
  // points and passes the limit of 4096. An untextured batch already under way is continued
  // whatever the size, though a change of opacity still splits it.
  if (box.width() * box.height() >= kLargeFillPoints || texture_ == 0) {
    useTexture(0, opaque);
    u = 0;
  } else {
    // Opacity is given up here to stay in the blended glyph batch. The pixels are the same, since
    // at alpha 255 the blend keeps nothing of what lies below.
    useTexture(atlas_->solidTexture(), false);
    u = GlyphAtlas::solidU();
  }
}

// The one u serves as both texture coordinates, so all three corners sample the same spot and the
// colour alone decides the result.
void Renderer::triangle(const Point& a, const Point& b, const Point& c, const GLubyte rgba[4], float u) {
  for (const Point* p : {&a, &b, &c}) {
    vertices_.push_back({static_cast<GLfloat>(p->x), static_cast<GLfloat>(p->y), u, u, rgba[0], rgba[1], rgba[2], rgba[3]});
  }
}

void Renderer::quad(const AffineTransform& w, const Rect& r, float u0, float v0, float u1, float v1, const GLubyte c[4]) {
  // Each corner is transformed by itself, so rotated and skewed views come out right. The order is
  // top left, top right, bottom right, bottom left, and the two triangles share the diagonal from
  // p0 to p2.
  Point p0 = w.apply(r.origin), p1 = w.apply({r.maxX(), r.minY()}), p2 = w.apply({r.maxX(), r.maxY()}),
        p3 = w.apply({r.minX(), r.maxY()});
  auto vert = [&](const Point& p, float u, float v) {
    vertices_.push_back({static_cast<GLfloat>(p.x), static_cast<GLfloat>(p.y), u, v, c[0], c[1], c[2], c[3]});
  };
  vert(p0, u0, v0), vert(p1, u1, v0), vert(p2, u1, v1);
  vert(p0, u0, v0), vert(p2, u1, v1), vert(p3, u0, v1);
}

void Renderer::fillRect(const AffineTransform& world, const Rect& rect, const Color& color, float alpha) {
  if (color.a * alpha <= 0 || rect.isEmpty()) return;
  GLubyte c[4];
  premultiplied(color, alpha, c);
  float u = 0;
  // Opacity is judged on the rounded byte: an alpha of 0.999 gives 254.7, is stored as 255 and
  // counts as opaque.
  solidBatch(world, rect, c[3] == 255, u);
  quad(world, rect, u, u, u, u, c);
}

void Renderer::fillRoundedRect(const AffineTransform& world, const Rect& rect, double radius, const Color& color,
                               float alpha) {
  if (radius <= 0) return fillRect(world, rect, color, alpha);
  if (color.a * alpha <= 0 || rect.isEmpty()) return;
  GLubyte c[4];
  premultiplied(color, alpha, c);
  float u = 0;
  solidBatch(world, rect, c[3] == 255, u);
  // Three rectangles and four corner fans: few triangles cross many pixels (big thin triangles are
  // what the software renderer handles worst).
  double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  auto rectangle = [&](const Rect& q) {
    if (q.isEmpty()) return;
    Point p0 = world.apply(q.origin), p1 = world.apply({q.maxX(), q.minY()}), p2 = world.apply({q.maxX(), q.maxY()}),
          p3 = world.apply({q.minX(), q.maxY()});
    triangle(p0, p1, p2, c, u);
    triangle(p0, p2, p3, c, u);
  };
  // A 100 by 40 rectangle with r = 10 gives a middle of 80 by 40 and two side strips of 10 by 20,
  // leaving a 10 by 10 square at each corner for the fans. The pieces do not overlap, so a
  // translucent colour is not blended twice.
  rectangle(Rect(rect.minX() + r, rect.minY(), rect.width() - 2 * r, rect.height()));
  rectangle(Rect(rect.minX(), rect.minY() + r, r, rect.height() - 2 * r));
  rectangle(Rect(rect.maxX() - r, rect.minY() + r, r, rect.height() - 2 * r));
  // The root of the determinant is the transform's mean scale. A 10-point radius at 2 pixels per
  // point is 20 pixels and gets 4 steps; with the view scaled by 2 it is 40 pixels and gets 8.
  const int steps = arcSteps(r * scale_ * std::sqrt(std::fabs(world.determinant())));
  const Point centers[4] = {{rect.maxX() - r, rect.minY() + r}, {rect.maxX() - r, rect.maxY() - r},
                            {rect.minX() + r, rect.maxY() - r}, {rect.minX() + r, rect.minY() + r}};
  for (int k = 0; k < 4; ++k) {
    Point center = world.apply(centers[k]);
    double start = -M_PI / 2 + k * M_PI / 2;
    Point prev = world.apply({centers[k].x + r * std::cos(start), centers[k].y + r * std::sin(start)});
    for (int i = 1; i <= steps; ++i) {
      double a = start + (M_PI / 2) * i / steps;
      Point next = world.apply({centers[k].x + r * std::cos(a), centers[k].y + r * std::sin(a)});
      triangle(center, prev, next, c, u);
      prev = next;
    }
  }
}

// Draws the border inside the rectangle, as a ring between its outline and one inset by the width.
// The inner radius shrinks by the same width, from 8 to 6 for a 2-point border, so the ring stays
// equally thick round the corners.
void Renderer::strokeRoundedRect(const AffineTransform& world, const Rect& rect, double radius, double width,
                                 const Color& color, float alpha) {
  if (width <= 0 || color.a * alpha <= 0 || rect.isEmpty()) return;
  GLubyte c[4];
  premultiplied(color, alpha, c);
  float u = 0;
  // The area of the whole rectangle picks the batch, not the smaller area of the ring.
  solidBatch(world, rect, c[3] == 255, u);
  Rect inner(rect.minX() + width, rect.minY() + width, rect.width() - 2 * width, rect.height() - 2 * width);
  const int steps = arcSteps(radius * scale_ * std::sqrt(std::fabs(world.determinant())));
  std::vector<Point> outer = roundedOutline(rect, radius, steps);
  std::vector<Point> in = roundedOutline(inner, std::max(0.0, radius - width), steps);
  for (std::size_t i = 0; i < outer.size(); ++i) {
    // Wraps from the last point to the first, which closes the ring.
    std::size_t j = (i + 1) % outer.size();
    Point a = world.apply(outer[i]), b = world.apply(outer[j]), d = world.apply(in[i]), e = world.apply(in[j]);
    triangle(a, b, e, c, u);
    triangle(a, e, d, c, u);
  }
}

void Renderer::drawTexture(const AffineTransform& world, const Rect& rect, GLuint texture, float u0, float v0, float u1,
                           float v1, float alpha, bool opaque) {
  // Texture 0 stands for solid fills in this class, so letting it through would paint a plain
  // white rectangle.
  if (texture == 0 || alpha <= 0) return;
  // A faded texture must not count as opaque: flush() draws opaque textured batches without
  // blending or vertex colour, and the alpha would be lost.
  useTexture(texture, opaque && alpha >= 1);
  GLubyte c[4];
  premultiplied(Color::white(), alpha, c);
  quad(world, rect, u0, v0, u1, v1, c);
}

void Renderer::drawImage(const AffineTransform& world, const Rect& rect, Image& image, float alpha, const Color& tint) {
  if (alpha <= 0 || rect.isEmpty() || image.bitmap().empty()) return;
  // Small images come from the atlas, so they share batches with text and small fills.
  float au0 = 0, av0 = 0, au1 = 1, av1 = 1;
  if (const GlyphAtlas::Entry* e = atlas_->image(image)) {
    useTexture(e->texture, false);
    au0 = e->u0, av0 = e->v0, au1 = e->u1, av1 = e->v1;
  } else {
    useTexture(image.texture(), false);
  }
  // U and V map fractions of the image to its region of the atlas, and change nothing for an image
  // with its own texture. With a region from 0.25 to 0.5, a u of 0.5 becomes 0.375.
  auto U = [&](float u) { return au0 + (au1 - au0) * u; };
  auto V = [&](float v) { return av0 + (av1 - av0) * v; };
  GLubyte c[4];
  premultiplied(tint, alpha, c);
  const EdgeInsets& k = image.capInsets();
  if (k == EdgeInsets{}) return quad(world, rect, U(0), V(0), U(1), V(1), c);
  Size s = image.size();
  // Nine slices: corners keep their size, edges stretch one way, the middle both ways.
  double xs[4] = {rect.minX(), rect.minX() + k.left, rect.maxX() - k.right, rect.maxX()};
  double ys[4] = {rect.minY(), rect.minY() + k.top, rect.maxY() - k.bottom, rect.maxY()};
  // The insets become fractions of the image's size: a left inset of 10 on a width of 40 puts the
  // first cut at 0.25.
  float us[4] = {0, static_cast<float>(k.left / s.width), static_cast<float>(1 - k.right / s.width), 1};
  float vs[4] = {0, static_cast<float>(k.top / s.height), static_cast<float>(1 - k.bottom / s.height), 1};
  for (int yi = 0; yi < 3; ++yi) {
    for (int xi = 0; xi < 3; ++xi) {
      Rect r(xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]);
      // When the insets use up the rectangle's whole width or height, the middle slices have no
      // positive size and are left out.
      if (r.width() > 0 && r.height() > 0) quad(world, r, U(us[xi]), V(vs[yi]), U(us[xi + 1]), V(vs[yi + 1]), c);
    }
  }
}

void Renderer::drawGlyphs(const AffineTransform& world, const TextLayout& layout, const Rect& box,
                          TextAlignment alignment, double dx, double dy, const Color& color, float alpha, double stroke) {
  GLubyte c[4];
  premultiplied(color, alpha, c);
  // Glyphs are rasterised at the pixel size they are shown at (the view's scale on screen).
  double worldScale = std::sqrt(std::fabs(world.determinant()));
  // A 17-point font at 2 pixels per point is rasterised at 34 pixels, or at 68 in a view scaled by
  // 2.
  double px = layout.font.pointSize() * scale_ * worldScale;
  auto pixelSize = [px](double glyphScale) { return std::max(1, static_cast<int>(std::lround(px * glyphScale))); };
  // The stroke in quarter pixels: 1 point at 2 pixels per point gives 8. A thin stroke is kept at
  // 1 or more, because 0 is what the plain fill pass uses.
  int strokeQ = stroke > 0 ? std::max(1, static_cast<int>(std::lround(stroke * scale_ * worldScale * 4))) : 0;
  double toPoints = 1.0 / (scale_ * worldScale);
  // A layout taller than its box sticks out equally at both ends: 30 points in a box of 20 start 5
  // above it.
  double top = box.minY() + (box.height() - layout.size.height) / 2;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const auto& line = layout.lines[i];
    double x0 = box.minX() + layout.lineOffset(line, box.width(), alignment) + dx;
    double baseline = top + layout.ascender + layout.lineHeight * i + dy;
    for (const auto& g : line.glyphs) {
      const GlyphAtlas::Entry& e = atlas_->glyph(*g.face, g.index, pixelSize(g.scale), strokeQ);
      // Skipping a glyph without pixels does not shift the others, as their positions come from
      // the layout.
      if (e.width == 0 || e.texture == 0) continue;
      useTexture(e.texture, false);
      // Snap the pen to whole pixels so glyphs stay crisp.
      double penX = std::round((x0 + g.x) / toPoints) * toPoints;
      double penY = std::round(baseline / toPoints) * toPoints;
      // The entry's offsets and size are in pixels, hence the conversion to points. Its top is
      // measured upwards from the baseline, so it is subtracted.
      Rect r(penX + e.left * toPoints, penY - e.top * toPoints, e.width * toPoints, e.height * toPoints);
      quad(world, r, e.u0, e.v0, e.u1, e.v1, c);
    }
  }
}

void Renderer::drawText(const AffineTransform& world, const TextLayout& layout, const Rect& box, const TextStyle& s,
                        float alpha) {
  if (layout.lines.empty() || alpha <= 0) return;
  // Drawn from back to front: shadow, outline, then fill. The shadow takes the outline's width so
  // that it matches the outlined shape.
  if (s.shadowColor && s.shadowColor->a > 0) {
    drawGlyphs(world, layout, box, s.alignment, s.shadowOffset.width, s.shadowOffset.height, *s.shadowColor, alpha,
               s.outlineWidth);
  }
  if (s.outlineWidth > 0) drawGlyphs(world, layout, box, s.alignment, 0, 0, s.outlineColor, alpha, s.outlineWidth);
  drawGlyphs(world, layout, box, s.alignment, 0, 0, s.color, alpha, 0);
}

void Renderer::applyScissor() {
  if (clips_.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect& r = clips_.back();
  glEnable(GL_SCISSOR_TEST);
  int x0 = vx_ + static_cast<int>(std::floor(r.minX() * scale_));
  int x1 = vx_ + static_cast<int>(std::ceil(r.maxX() * scale_));
  int yTop = static_cast<int>(std::floor(r.minY() * scale_));
  int yBottom = static_cast<int>(std::ceil(r.maxY() * scale_));
  // GL counts rows from the bottom, so the box is flipped within the viewport. At 2 pixels per
  // point in a viewport 480 high, a clip from y = 10 to 30 has its bottom at 480 - 60 = 420 and a
  // height of 40. Edges are rounded outwards to keep partly covered pixels, and an empty clip
  // gives a size of 0, which draws nothing.
  glScissor(x0, vy_ + vh_ - yBottom, std::max(0, x1 - x0), std::max(0, yBottom - yTop));
}

void Renderer::pushClip(const Rect& windowRect) {
  // The scissor acts when GL draws, so waiting vertices have to go out under the old clip first.
  flush();
  // Intersecting with the enclosing clip means a nested view can only narrow the visible area.
  Rect r = clips_.empty() ? windowRect : clips_.back().intersection(windowRect);
  clips_.push_back(r);
  applyScissor();
}

// Needs a matching pushClip() before it, since it removes the last entry unconditionally.
void Renderer::popClip() {
  flush();
  clips_.pop_back();
  applyScissor();
}

void Renderer::drawTree(View& root) {
  chooseCover(root);
  drawView(root, AffineTransform{}, 1);
  beforeCover_ = false;
}

// Shared by findCover() and drawView(), so both passes agree on where a view lies and whether it
// shows. Both stop at an empty result, which drops the view's whole subtree.
std::optional<std::pair<AffineTransform, float>> Renderer::placement(const View& view, const AffineTransform& parentWorld,
                                                                    float parentAlpha) const {
  if (view.isHidden()) return std::nullopt;
  const View::Animatable& p = view.presentation();
  const LayerState& layer = view.layerState();
  const float alpha = parentAlpha * static_cast<float>(layer.opacity ? *layer.opacity : p.alpha);
  // Alphas multiply down the tree: 0.04 inside 0.04 is 0.0016, below the limit, so it is not
  // drawn.
  if (alpha <= 0.002f) return std::nullopt;
  AffineTransform t = p.transform;
  if (!layer.isIdentity()) {
    // The left operand applies first. The layer's scale and rotation come before the view's own
    // transform and its translation after, so a 10-point shift is neither scaled nor turned by
    // that transform.
    t = AffineTransform::scale(layer.scaleX, layer.scaleY)
            .concat(AffineTransform::rotation(layer.rotation))
            .concat(t)
            .concat(AffineTransform::translation(layer.translateX, layer.translateY));
  }
  const Rect& b = p.bounds;
  // Moves the centre of the bounds to the origin, transforms around it, moves it to the view's
  // centre in the parent and then applies the parent's transform. The bounds origin therefore
  // scrolls the content: with an origin of y = 50, what lies at y = 50 appears at the view's top
  // edge.
  return std::pair{AffineTransform::translation(-(b.origin.x + b.width() / 2), -(b.origin.y + b.height() / 2))
                       .concat(t)
                       .concat(AffineTransform::translation(p.center.x, p.center.y))
                       .concat(parentWorld),
                   alpha};
}

const View* Renderer::findCover(const View& view, const AffineTransform& parentWorld, float parentAlpha,
                                bool clipped) const {
  const auto placed = placement(view, parentWorld, parentAlpha);
  if (!placed) return nullptr;
  const auto& [world, alpha] = *placed;
  const Rect box = world.applyToRect(view.presentation().bounds);
  const Rect all(Point{}, points_);
  const bool coversAll = box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= all.maxX() && box.maxY() >= all.maxY();
  // A view that clips and does not cover everything cuts every view inside it short.
  clipped = clipped || (view.clipsToBounds() && !coversAll);
  const View* cover = nullptr;
  // With rotation or skew the box only surrounds the view: a square turned by 45 degrees can have
  // a box that covers everything and still leave the corners bare. Hence both off-diagonal terms
  // have to be 0.
  if (!clipped && coversAll && alpha >= 1.0f && world.b == 0 && world.c == 0 && view.opaqueDrawable() != nullptr)
    cover = &view;
  // Visits views in the order drawView() draws them, and a later match replaces an earlier one, so
  // the result hides as much as possible.
  for (const auto& sub : view.subviews())
    if (const View* found = findCover(*sub, world, alpha, clipped)) cover = found;
  return cover;
}

void Renderer::chooseCover(View& root) {
  cover_ = findCover(root, AffineTransform{}, 1, false);
  beforeCover_ = cover_ != nullptr;
  // The cover's next frames may go straight into the surface when it spans the whole of it.
  const GLSurface* surface = GLSurface::shared();
  const bool wholeSurface = surface != nullptr && vx_ == 0 && vy_ == 0 && vw_ == surface->pixelWidth() &&
                            vh_ == surface->pixelHeight();
  std::shared_ptr<EAGLDrawable::State> state = cover_ ? cover_->opaqueDrawable()->state() : nullptr;
  // A drawable that is no longer the cover loses its permission here. The weak pointer does not
  // keep its state alive, and one already destroyed is passed over.
  if (auto previous = std::static_pointer_cast<EAGLDrawable::State>(intoSurface_.lock()); previous && previous != state)
    previous->drawIntoSurface = false;
  if (state) {
    // Refreshed on each drawTree() call, so a cover loses the permission as soon as the viewport
    // no longer matches the surface.
    state->drawIntoSurface = wholeSurface;
    intoSurface_ = state;
  }
}

void Renderer::drawView(View& view, const AffineTransform& parentWorld, float parentAlpha) {
  const auto placed = placement(view, parentWorld, parentAlpha);
  if (!placed) return;
  const auto& [world, alpha] = *placed;
  const Rect& b = view.presentation().bounds;
  bool clips = view.clipsToBounds();
  Rect box = world.applyToRect(b);
  if (clips) {
    Rect visible = clips_.empty() ? Rect(Point{}, points_) : clips_.back();
    // Skips the subtree too, which only a clipping view allows: without clipping, subviews may
    // show outside their parent's box.
    if (!box.intersects(visible)) return;
  }
  // From the cover onwards views are drawn again.
  if (&view == cover_) beforeCover_ = false;
  // What lies wholly under the cover is not drawn; the cover's own background is under its picture.
  const bool hidden = beforeCover_ || &view == cover_;
  const Color& bg = view.presentation().backgroundColor;
  if (!hidden && !bg.isClear()) fillRoundedRect(world, b, view.cornerRadius(), bg, alpha);
  if (!beforeCover_) view.drawContent(*this, world, alpha);
  // The clip holds for the subviews alone. It is pushed after the view's own content and popped
  // before its border, which then lies on top of the subviews.
  if (clips) pushClip(box);
  // Runs for hidden views as well, because the cover may be among their descendants.
  for (const auto& sub : view.subviews()) drawView(*sub, world, alpha);
  if (clips) popClip();
  if (!beforeCover_ && view.borderWidth() > 0)
    strokeRoundedRect(world, b, view.cornerRadius(), view.borderWidth(), view.borderColor(), alpha);
}

}  // namespace velkor::platform::ui
