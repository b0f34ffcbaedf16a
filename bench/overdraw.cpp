// Pixels shaded per race frame, layer by layer, on world 1 level 1 and on the largest level
// (1136 x 640, every layer on, see RaceFrame.hpp). Each draw call of the race drawing is drawn a
// second time, untextured and added up, into a counting picture of its own, then read back: the
// pixels it covers after culling and the scissor, whatever its texture holds there. A layer is
// told by the texture bound and the atlas region its texture coordinates fall in. The sum over
// the frame's pixels is the overdraw; "blended" is the part drawn with blending on. The clear is
// counted apart (a fill, not shading). "sky shaded" is the plain sky drawn as colour-shaded quads,
// "sky" the part drawn from the texture. One frame is measured per run: the figures do not depend
// on time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RaceFrame.hpp"
#include "platform/gl/GLES.hpp"
#include "race/draw/DrawingManager.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "race/draw/RaceSprites.hpp"

// The linker sends the race drawing's calls here (-Wl,--wrap, bench/CMakeLists.txt).
extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
extern "C" void __real_glClear(GLbitfield mask);

namespace velkor {
namespace {

using bench::kHeight;
using bench::kWidth;

struct Shaded {
  double pixels = 0, blended = 0;
  int calls = 0;
};

bool inside(const SpriteCoords& c, float u, float v) {
  const float u0 = std::min({c.u0, c.u1, c.u2, c.u3}), u1 = std::max({c.u0, c.u1, c.u2, c.u3});
  const float v0 = std::min({c.v0, c.v1, c.v2, c.v3}), v1 = std::max({c.v0, c.v1, c.v2, c.v3});
  return u >= u0 && u <= u1 && v >= v0 && v <= v1;
}

class Counter {
 public:
  static Counter*& active() {
    static Counter* counter = nullptr;
    return counter;
  }

  Counter() {
    // The texture manager remembers what it bound last: the binding is left as it was.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffersOES(1, &framebuffer_);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer_);
    glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture_, 0);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    atlas_ = textureOf(kTextureBackground);
    ground_ = textureOf(kTextureSolidGround);
  }
  ~Counter() {
    glDeleteFramebuffersOES(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }

  void count(GLenum mode, GLint first, GLsizei vertices) {
    const std::string layer = layerOf(mode, first);
    GLint framebuffer = 0, blendSrc = 0, blendDst = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &framebuffer);
    glGetIntegerv(GL_BLEND_SRC, &blendSrc);
    glGetIntegerv(GL_BLEND_DST, &blendDst);
    const bool blend = glIsEnabled(GL_BLEND), texture = glIsEnabled(GL_TEXTURE_2D);
    const bool colours = glIsEnabled(GL_COLOR_ARRAY);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);

    glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer_);
    glClearColor(0, 0, 0, 0);
    __real_glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(1.0f / 255.0f, blend ? 1.0f / 255.0f : 0.0f, 0.0f, 0.0f);
    __real_glDrawArrays(mode, first, vertices);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    Shaded& s = layers_[layer];
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
      s.pixels += pixels_[i];
      s.blended += pixels_[i + 1];
    }
    ++s.calls;

    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    glBlendFunc(static_cast<GLenum>(blendSrc), static_cast<GLenum>(blendDst));
    if (!blend) glDisable(GL_BLEND);
    if (texture) glEnable(GL_TEXTURE_2D);
    if (colours) glEnableClientState(GL_COLOR_ARRAY);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, static_cast<GLuint>(framebuffer));
  }

  void clear(GLbitfield mask) {
    if ((mask & GL_COLOR_BUFFER_BIT) == 0) return;
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    // A clear fills the scissor box when the test is on, else the whole picture.
    if (glIsEnabled(GL_SCISSOR_TEST)) glGetIntegerv(GL_SCISSOR_BOX, box);
    cleared_ += glIsEnabled(GL_SCISSOR_TEST) ? static_cast<double>(box[2]) * box[3]
                                               : static_cast<double>(kWidth) * kHeight;
  }

  const std::map<std::string, Shaded>& layers() const { return layers_; }
  double cleared() const { return cleared_; }

 private:
  static GLuint textureOf(std::int32_t type) {
    const auto& files = GameTextureManager::getInstance().gameTextures();
    const auto file = files.find(GameTextureManager::getKeyForTextureType(type));
    if (file == files.end()) return 0;
    const auto& made = DrawingManager::getInstance().listOfTexturesAvailableByFileName();
    const auto texture = made.find(file->second);
    return texture == made.end() ? 0 : texture->second;
  }

  std::string layerOf(GLenum mode, GLint first) const {
    if (mode == GL_POINTS) return "fireworks";
    if (!glIsEnabled(GL_TEXTURE_2D) && glIsEnabled(GL_COLOR_ARRAY)) return "sky shaded";
    GLint buffer = 0, bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    if (buffer != 0) return "planks";
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (static_cast<GLuint>(bound) == ground_) return "solid ground";
    if (static_cast<GLuint>(bound) != atlas_) return "bikes";
    GLvoid* pointer = nullptr;
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &pointer);
    const float* uv = static_cast<const float*>(pointer) + 2 * first;
    const float u = (uv[0] + uv[6]) / 2.0f, v = (uv[1] + uv[7]) / 2.0f;  // first and fourth corners
    namespace s = sprites;
    if (inside(s::sky, u, v)) return "sky";
    if (inside(s::farHills, u, v)) return "far hills";
    if (inside(s::nearHills, u, v)) return "near hills";
    if (inside(s::pillar, u, v)) return "pillars";
    if (v >= s::stripV0 && v <= s::stripV1) return "track band";
    if (inside(s::finishPole, u, v) || inside(s::flagFrame(0), u, v) ||
        inside(s::flagFrame(s::flagFrameCount - 1), u, v) ||
        (u >= s::flagFrame(0).u0 && v >= s::flagFrame(0).v0 && v <= s::flagFrame(s::flagFrameCount - 1).v1))
      return "finish";
    if (inside(s::wheelDefault, u, v)) return "bikes";
    if (inside(s::eggLook(0), u, v) || inside(s::eggLook(7), u, v) || (u > 0.48f && v > 0.62f && v < 0.72f))
      return "eggs";
    return "other atlas sprites";
  }

  GLuint texture_ = 0, framebuffer_ = 0, atlas_ = 0, ground_ = 0;
  std::vector<unsigned char> pixels_ = std::vector<unsigned char>(static_cast<std::size_t>(kWidth) * kHeight * 4);
  std::map<std::string, Shaded> layers_;
  double cleared_ = 0;
};

void measure(benchmark::State& state, int world, int level) {
  bench::RaceFrame frame(world, level);
  const double framePixels = static_cast<double>(kWidth) * kHeight;
  for (auto _ : state) {
    Counter counter;
    Counter::active() = &counter;
    glViewport(0, 0, kWidth, kHeight);
    frame.draw();
    Counter::active() = nullptr;
    bench::surface().present();
    double total = 0, blended = 0;
    std::printf("world %d level %d, %d x %d: pixels shaded / pixels of the frame\n", world, level, kWidth, kHeight);
    std::printf("  %-20s %8s %8s %6s\n", "layer", "shaded", "blended", "calls");
    for (const auto& [name, s] : counter.layers()) {
      std::printf("  %-20s %8.3f %8.3f %6d\n", name.c_str(), s.pixels / framePixels, s.blended / framePixels, s.calls);
      state.counters[name] = s.pixels / framePixels;
      total += s.pixels;
      blended += s.blended;
    }
    std::printf("  %-20s %8.3f %8.3f\n  %-20s %8.3f (not counted above)\n", "overdraw", total / framePixels,
                blended / framePixels, "clear", counter.cleared() / framePixels);
    state.counters["overdraw"] = total / framePixels;
    state.counters["blended"] = blended / framePixels;
  }
}

void BM_OverdrawWorld1Level1(benchmark::State& state) { measure(state, 1, 1); }

void BM_OverdrawLargestLevel(benchmark::State& state) {
  const std::pair<int, int> largest = bench::largestLevel();
  measure(state, largest.first, largest.second);
}

BENCHMARK(BM_OverdrawWorld1Level1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverdrawLargestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor

extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  if (velkor::Counter* counter = velkor::Counter::active()) counter->count(mode, first, count);
  __real_glDrawArrays(mode, first, count);
}

extern "C" void __wrap_glClear(GLbitfield mask) {
  if (velkor::Counter* counter = velkor::Counter::active()) counter->clear(mask);
  __real_glClear(mask);
}
