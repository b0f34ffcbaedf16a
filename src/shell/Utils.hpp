// Shared utilities of the shell. So far the device tests the race camera asks: tablet, and a
// four-inch phone (screen height over width above 1.6375), from the screen size in points.
#pragma once

namespace velkor {

class Utils {
 public:
  /// The screen the program runs on, in points (either orientation). Phone 568×320 until told.
  static void setScreenSize(float width, float height);
  static bool isIpad();
  static bool isFourInchDisplay();
};

}  // namespace velkor
