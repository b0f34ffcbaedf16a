// A menu-like UI frame at the window's default size (1136×640, 568×320 points at 2×) on the
// offscreen surface: 150 views of which 40 are labels (panels, buttons with images and titles,
// icons), drawn and presented; measured beside a bare clear-and-present frame in the same run.
#include <benchmark/benchmark.h>

#include "platform/gl/GLES.hpp"
#include "platform/gl/OffscreenSurface.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Renderer.hpp"
#include "platform/ui/Window.hpp"

namespace {

using namespace velkor::platform;
using namespace velkor::platform::ui;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

// The baseline for the menu frame: same size, one clear and one present, with no views. The
// viewport is set once, since nothing in the loop changes it.
void BM_ClearAndPresent(benchmark::State& state) {
  OffscreenSurface surface(kWidth, kHeight);
  surface.makeCurrent();
  glViewport(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    surface.present();
  }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond);

/// 1 window + 1 background + 8 panels × (1 title label, 4 buttons, 4 labels, 5 icons, 4 badges) = 150
/// views; labels: 8 × 5 = 40 (button titles come on top of those).
std::shared_ptr<Window> menu() {
  // Positions are in points and each child's frame is relative to its parent, so the numbers
  // inside a panel start again from that panel's corner.
  auto window = View::make<Window>(Rect(0, 0, 568, 320));
  auto background = View::make(Rect(0, 0, 568, 320));
  background->setBackgroundColor(Color::rgba(0.1f, 0.15f, 0.25f, 1));
  window->addSubview(background);
  auto buttonImage = Image::named("ui_button");
  Font title = Font::game(16), small = Font::system(11);
  for (int p = 0; p < 8; ++p) {
    // Panels fill four columns and two rows. Panel 5 lands at x = 8 + 1 * 140 = 148 and y = 8 + 1
    // * 156 = 164. The last column ends at 560 and the second row at 312, leaving 8 points free at
    // the right and bottom of the 568 by 320 window.
    auto panel = View::make(Rect(8 + (p % 4) * 140, 8 + (p / 4) * 156, 132, 148));
    panel->setBackgroundColor(Color::rgba(0.2f, 0.25f, 0.4f, 0.9f));
    panel->setCornerRadius(10);
    panel->setBorderWidth(1);
    panel->setBorderColor(Color::white(1, 0.4f));
    background->addSubview(panel);
    auto heading = View::make<Label>(Rect(8, 4, 116, 22));
    heading->setFont(title);
    heading->setText("WORLD " + std::to_string(p + 1));
    heading->setTextColor(Color::rgba(1, 0.7f, 0.3f, 1));
    heading->setOutlineWidth(1);
    panel->addSubview(heading);
    for (int i = 0; i < 4; ++i) {
      // Two by two: button 3 sits at (68, 66) and ends at y = 98, clear of the labels that begin
      // at 104.
      auto b = View::make<Button>(Rect(8 + (i % 2) * 60, 30 + (i / 2) * 36, 56, 32));
      // The image may be missing, and the button then simply goes without a background. The insets
      // keep 12 points at each edge unstretched, which fits the 56 by 32 button with room left to
      // stretch in the middle.
      if (buttonImage) b->setBackgroundImage(buttonImage->resizable({12, 12, 12, 12}));
      b->setTitle("LV " + std::to_string(i + 1));
      panel->addSubview(b);
      auto l = View::make<Label>(Rect(8, 104 + i * 10, 80, 10));
      l->setFont(small);
      l->setTextColor(Color::white());
      // The text differs from label to label, so no two share a string: i = 2 in panel 5 reads
      // "Best 02:45.12".
      l->setText("Best 0" + std::to_string(i) + ":4" + std::to_string(p) + ".12");
      panel->addSubview(l);
    }
    for (int i = 0; i < 5; ++i) {
      auto icon = View::make(Rect(96, 100 + i * 9, 8, 8));
      icon->setBackgroundColor(Color::rgba(1, 0.85f, 0.1f, 1));
      // Half of the 8 point side, which turns the square into a disc.
      icon->setCornerRadius(4);
      panel->addSubview(icon);
    }
    for (int i = 0; i < 4; ++i) {
      auto badge = View::make(Rect(108 + (i % 2) * 10, 104 + (i / 2) * 10, 8, 8));
      badge->setBackgroundColor(Color::rgba(0.3f, 0.9f, 0.4f, 1));
      panel->addSubview(badge);
    }
  }
  return window;
}

// Times layout, drawing and presenting of a view tree that is built once before the loop. The
// surface is made current before any drawing, and as it is a local, the shared pointer to it is
// cleared before the function returns.
void BM_MenuFrame(benchmark::State& state) {
  OffscreenSurface surface(kWidth, kHeight);
  GLSurface::setShared(&surface);
  surface.makeCurrent();
  auto window = menu();
  Renderer renderer;
  int calls = 0;
  for (auto _ : state) {
    window->layoutIfNeeded();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The target is given in pixels and the logical size in points: 1136 / 568 = 2 pixels to a
    // point, on both axes.
    renderer.beginFrame(0, 0, kWidth, kHeight, {568, 320});
    renderer.drawTree(*window);
    renderer.endFrame();
    // Overwritten on every pass, so the counter reports the last frame's draw calls and not a sum.
    calls = renderer.drawCalls();
    surface.present();
  }
  state.counters["drawCalls"] = calls;
  GLSurface::setShared(nullptr);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
