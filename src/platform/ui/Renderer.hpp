// Draws view trees with GL ES 1.1 into the current context, after the race: every view becomes
// vertex-coloured triangles transformed on the CPU and batched by texture: solid fills and borders
// untextured (opaque ones without blending), text from the glyph atlas, images from their own
// textures. Clipping is a scissor on the clipped view's box.
//
// Not implemented: anti-aliased edges, clipping to rounded corners, non-rectangular clips.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gl/GLES.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/TextLayout.hpp"

namespace velkor::platform::ui {

class View;
class Image;
class GlyphAtlas;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Starts a frame in the current context: `points` of UI shown in the GL viewport rectangle
  /// (pixels, GL's bottom-left origin) of a framebuffer.
  void beginFrame(int viewportX, int viewportY, int viewportWidth, int viewportHeight, Size points);
  /// Draws `root` and its subtree at the window's origin.
  void drawTree(View& root);
  /// Sends what is batched to GL.
  void endFrame();
  double pixelsPerPoint() const { return scale_; }
  /// Draw calls issued since beginFrame (for benchmarks and tests).
  int drawCalls() const { return drawCalls_; }

  // Primitives for views' drawContent; `world` maps the rectangle's coordinates to window points.
  void fillRect(const AffineTransform& world, const Rect& rect, const Color& color, float alpha);
  void fillRoundedRect(const AffineTransform& world, const Rect& rect, double radius, const Color& color, float alpha);
  void strokeRoundedRect(const AffineTransform& world, const Rect& rect, double radius, double width,
                         const Color& color, float alpha);
  /// An image filling `rect`, stretched around its cap insets when it has any.
  void drawImage(const AffineTransform& world, const Rect& rect, Image& image, float alpha,
                 const Color& tint = Color::white());
  /// A texture region drawn over `rect` (u, v in texture units; v0 the top edge of the rect).
  void drawTexture(const AffineTransform& world, const Rect& rect, GLuint texture, float u0, float v0, float u1,
                   float v1, float alpha, bool opaque);

  struct TextStyle {
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Left;
    double outlineWidth = 0;  ///< points
    Color outlineColor = Color::black();
    std::optional<Color> shadowColor;
    Size shadowOffset{0, -1};
  };
  /// Laid-out text in `box`, lines aligned within its width and the block centred vertically.
  void drawText(const AffineTransform& world, const TextLayout& layout, const Rect& box, const TextStyle& style,
                float alpha);

 private:
  struct Vertex {
    GLfloat x, y, u, v;
    GLubyte r, g, b, a;
  };
  void drawView(View& view, const AffineTransform& parentWorld, float parentAlpha);
  /// Where a view lands: its world transform and accumulated alpha (nothing when it is not drawn).
  std::optional<std::pair<AffineTransform, float>> placement(const View& view, const AffineTransform& parentWorld,
                                                            float parentAlpha) const;
  /// The last view in drawing order whose opaque picture covers the whole picture, unclipped.
  const View* findCover(const View& view, const AffineTransform& parentWorld, float parentAlpha, bool clipped) const;
  void chooseCover(View& root);
  void quad(const AffineTransform& world, const Rect& r, float u0, float v0, float u1, float v1, const GLubyte rgba[4]);
  void triangle(const Point& a, const Point& b, const Point& c, const GLubyte rgba[4], float u);
  /// Chooses the batch for a solid fill of `rect`; `u` is the texture coordinate to give it.
  void solidBatch(const AffineTransform& world, const Rect& rect, bool opaque, float& u);
  static constexpr double kLargeFillPoints = 64 * 64;
  void useTexture(GLuint texture, bool opaque);
  void flush();
  void pushClip(const Rect& windowRect);
  void popClip();
  void applyScissor();
  void drawGlyphs(const AffineTransform& world, const TextLayout& layout, const Rect& box, TextAlignment alignment,
                  double dx, double dy, const Color& color, float alpha, double stroke);

  std::unique_ptr<GlyphAtlas> atlas_;
  std::vector<Vertex> vertices_;
  GLuint texture_ = 0;
  bool opaque_ = false;
  std::vector<Rect> clips_;
  /// This frame's covering view; views drawn before it are hidden and skipped until it is reached.
  const View* cover_ = nullptr;
  bool beforeCover_ = false;
  /// The drawable last allowed to draw into the surface, told when it no longer may.
  std::weak_ptr<void> intoSurface_;
  int vx_ = 0, vy_ = 0, vw_ = 0, vh_ = 0;
  Size points_;
  double scale_ = 1;
  int drawCalls_ = 0;
};

}  // namespace velkor::platform::ui
