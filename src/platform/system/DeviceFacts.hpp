// What the desktop says about the machine the game runs on, in the forms the analytics header
// reports: model names, system version, free memory, language and country, time zone and the
// first Ethernet address. Each fact carries what Linux gives; none of them is an identifier the
// platform lacks (there is no advertising identifier on the desktop).
#pragma once

#include <cstdint>
#include <string>

namespace velkor::platform {

class DeviceFacts {
 public:
  /// The machine's product name (DMI), else "Linux".
  static std::string deviceModel();
  /// The kernel release.
  static std::string systemVersion();
  /// The hardware architecture ("x86_64").
  static std::string hardwareModel();
  /// Free memory in bytes (free pages times page size); INT64_MAX when it cannot be read.
  static std::int64_t availableMemory();
  /// The English name of the first preferred language ($LANGUAGE, $LC_ALL, $LC_MESSAGES, $LANG).
  static std::string preferredLanguageName();
  /// The country code of the current locale ("US"), empty when the locale names none.
  static std::string countryCode();
  /// The English name of that country, the code itself when unknown.
  static std::string countryName();
  /// Seconds east of GMT of the local time zone, now.
  static long timeZoneOffsetSeconds();
  /// The first Ethernet link-layer address as "xx:xx:xx:xx:xx:xx", empty when there is none.
  static std::string macAddress();

  /// The parts of a locale text like "pt_BR.UTF-8@euro": language "pt", country "BR".
  static std::string languageOf(const std::string& locale);
  static std::string countryOf(const std::string& locale);
  static std::string languageName(const std::string& code);
  static std::string countryNameOf(const std::string& code);
};

}  // namespace velkor::platform
