/*
 * Keeps one process-wide screen size, sorted into long and short side, and derives the device
 * class from it.
 */
#include "common/ScreenSize.hpp"

#include <algorithm>

namespace velkor {

namespace {
struct Screen {
  float longSide = 568;
  float shortSide = 320;
};
Screen& screen() {
  static Screen s;
  return s;
}
// The smallest tablet is 1024×768 points; every phone is narrower.
constexpr float kTabletShortSide = 768;
}  // namespace

void ScreenSize::set(float width, float height) { screen() = {std::max(width, height), std::min(width, height)}; }

bool ScreenSize::isIpad() { return screen().shortSide >= kTabletShortSide; }

// 568 / 320 = 1.775 passes and 480 / 320 = 1.5 does not; tablets are ruled out first, whatever
// their ratio.
bool ScreenSize::isFourInchDisplay() { return !isIpad() && screen().longSide / screen().shortSide > 1.6375f; }

float ScreenSize::longSide() { return screen().longSide; }
float ScreenSize::shortSide() { return screen().shortSide; }

}  // namespace velkor
