// A device's screen drawn offscreen for render tests: the device made the main screen (interface
// files are chosen for it), an application over a manual clock that is also the process clock, and
// the picture read back after some frames. VELKOR_UI_SNAPSHOT=DIR keeps the pictures handed to
// `keep`.
#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ScreenSize.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/TextLayout.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor::test {

using Rgb = std::array<int, 3>;

struct Device {
  const char* name;
  platform::ui::Screen screen;
};
inline const Device kDevices[] = {{"phone", platform::ui::Screen::phone()}, {"tablet", platform::ui::Screen::tablet()}};

/// Writes `img` as DIR/name when VELKOR_UI_SNAPSHOT=DIR is set.
inline void keep(const platform::Bitmap& img, const std::string& name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

/// What a player would see wrong under `root`, one line each: a shown label whose text is cut
/// (wider than its box at the size it is drawn, or wrapping onto more lines than the box holds),
/// and a shown picture with no image.
/// Hidden and transparent views, and those of no size, are passed over with what they hold; so are
/// the pictures of the outlets in `notDrawnYet`, whose art the game does not have yet.
inline std::vector<std::string> layoutFaults(const platform::ui::View& root, const std::set<std::string>& notDrawnYet = {}) {
  std::vector<std::string> faults;
  const auto name = [](const platform::ui::View& v) {
    return v.outletName().empty() ? std::string("unnamed ") + (dynamic_cast<const platform::ui::Label*>(&v) ? "label" : "picture")
                                  : v.outletName();
  };
  const auto visit = [&](const auto& self, const platform::ui::View& v) -> void {
    if (v.isHidden() || v.alpha() <= 0.01 || v.bounds().width() <= 0 || v.bounds().height() <= 0) return;
    if (const auto* label = dynamic_cast<const platform::ui::Label*>(&v); label && !label->text().empty()) {
      platform::ui::TextLayout::Options whole;
      whole.maxWidth = label->numberOfLines() == 1 ? 0 : label->bounds().width();
      whole.numberOfLines = 0;
      const auto natural = platform::ui::TextLayout::make(label->text(), label->layout().font, whole);
      const bool tooTall = natural.lines.size() > 1 && natural.size.height > label->bounds().height() + 0.5;
      if (natural.size.width > label->bounds().width() + 0.5 || tooTall) {
        faults.push_back(name(v) + ": \"" + label->text() + "\" is cut");
      }
    }
    if (const auto* picture = dynamic_cast<const platform::ui::ImageView*>(&v);
        picture && !picture->currentImage() && !notDrawnYet.count(v.outletName())) {
      faults.push_back(name(v) + ": no picture");
    }
    for (const auto& sub : v.subviews()) self(self, *sub);
  };
  visit(visit, root);
  return faults;
}

class ScreenRender {
 public:
  /// `now`: where the clock starts. `sizesTheGame`: the game's own screen size follows the
  /// device's as well while the picture lives.
  explicit ScreenRender(const platform::ui::Screen& s, double now, bool sizesTheGame = false)
      : screen(s),
        pw(static_cast<int>(s.bounds().width() * s.scale())),
        ph(static_cast<int>(s.bounds().height() * s.scale())),
        gl(pw, ph),
        clock(std::make_shared<platform::ManualClock>(now, 10)),
        app(s, clock),
        sizesTheGame_(sizesTheGame),
        gameSize_{ScreenSize::shortSide(), ScreenSize::longSide()} {
    platform::ui::Screen::setMain(s);
    if (sizesTheGame_) ScreenSize::set(static_cast<float>(s.bounds().width()), static_cast<float>(s.bounds().height()));
    platform::Clock::setShared(clock);
  }
  ~ScreenRender() {
    platform::Clock::setShared(nullptr);
    platform::ui::Screen::setMain(previous);
    if (sizesTheGame_) ScreenSize::set(gameSize_[0], gameSize_[1]);
  }
  ScreenRender(const ScreenRender&) = delete;
  ScreenRender& operator=(const ScreenRender&) = delete;

  double scale() const { return screen.scale(); }
  /// Runs the frames of `seconds` at 60 a second, then draws and reads the picture.
  platform::Bitmap frame(double seconds = 1.0 / 60) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock->advance(1.0 / 60);
      app.frame();
      platform::RunLoop::main().pump();
    }
    app.draw(0, 0, pw, ph);
    return gl.read();
  }
  /// The pixel under a point of `view`.
  Rgb at(const platform::Bitmap& img, const platform::ui::View& view, platform::ui::Point p) const {
    const platform::ui::Point w = view.convertPointToView(p, nullptr);
    const auto px = img.pixel(static_cast<int>(w.x * scale()), static_cast<int>(w.y * scale()));
    return {px[0], px[1], px[2]};
  }
  /// The pixel at the middle of `view`'s width, `fy` of the way down.
  Rgb centre(const platform::Bitmap& img, const platform::ui::View& view, double fy = 0.5) const {
    return at(img, view, {view.bounds().width() / 2, view.bounds().height() * fy});
  }

  platform::ui::Screen previous = platform::ui::Screen::main();
  platform::ui::Screen screen;
  int pw, ph;
  OffscreenGL gl;
  std::shared_ptr<platform::ManualClock> clock;
  platform::ui::Application app;

 private:
  bool sizesTheGame_;
  // The game's screen size before, restored as it was.
  std::array<float, 2> gameSize_;
};

}  // namespace velkor::test
