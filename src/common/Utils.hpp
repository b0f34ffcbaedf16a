// Shared utilities of the shell: the device tests (tablet, four-inch phone from the screen size in
// points), the screen's long and short sides, the game font on labels, and the two remaining-time
// texts of gift cards, timed bikes, tournaments and the promotion stamp.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"

namespace velkor {

namespace platform::ui {
class Label;
class View;
}  // namespace platform::ui

class Utils {
 public:
  /// The screen the program runs on, in points (either orientation). Phone 568×320 until told.
  static void setScreenSize(float width, float height);
  static bool isIpad();
  static bool isFourInchDisplay();
  /// The long side of the screen, whatever the orientation.
  static float getScreenHeight();
  /// The short side.
  static float getScreenWidth();
  static float scaleRatio() { return isIpad() ? 1.0f : 0.5f; }
  /// "iPad", "Iphone5" on four-inch phones, else "".
  static std::string deviceSuffix();
  /// The whole landscape screen, centred.
  static void resizeAndCenterView(platform::ui::View* view);

  /// The world's display name (the race flow's table).
  static std::string getWorldName(int world);

  // The game font on a label; a missing label is left alone.
  static void formatStarsLabelToAvengeanceFont(platform::ui::Label* label, int size, const platform::ui::Color& color,
                                               platform::ui::Size shadowOffset, const platform::ui::Color& shadowColor);
  static void formatStarsLabelToAvengeanceFont(platform::ui::Label* label, int size, const platform::ui::Color& color);
  static void formatStarsLabelToAvengeanceFont(platform::ui::Label* label, int size);
  static void formatStarsLabelToAvengeanceFont(platform::ui::Label* label);
  static void formatKeepingAttributesToAvengeanceFont(platform::ui::Label* label);

  /// "1d 2h 3m 4s", "1h 0m 5s", "2m 0s", "59s"; from the largest unit present down, zeros kept.
  static std::string getFormattedTimeLeft(double seconds);
  /// "1d 02:03:04s" or "01:00:05s"; "00:00:00s" for zero or less.
  static std::string formatTimeAsPrettyString(double seconds);

  /// The ISO code of the player's currency: the one set (tests), else $VELKOR_CURRENCY, else the
  /// currency of the country of the locale ($LC_ALL, $LC_MONETARY, $LANG: "en_US.UTF-8" → "USD");
  /// empty when the locale names no country we know.
  static std::string currencyCode();
  static void setCurrencyCode(std::optional<std::string> code);
  /// The currency is "USD".
  static bool userCurrencyIsDollar() { return currencyCode() == "USD"; }
};

}  // namespace velkor
