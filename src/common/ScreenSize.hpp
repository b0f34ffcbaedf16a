// The main screen's size in points and the device class it makes (tablet, four-inch phone), with
// nothing of the views: what the race rules and the camera ask without drawing anything.
#pragma once

namespace velkor {

struct ScreenSize {
  /// Either orientation: the longer side is kept as the height.
  static void set(float width, float height);
  static bool isIpad();
  static bool isFourInchDisplay();
  static float longSide();
  static float shortSide();
};

}  // namespace velkor
