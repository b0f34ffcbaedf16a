/*
 * Reads facts about the machine and the user's settings from Linux system files, system calls and
 * environment variables. Nearly every value is read afresh on each call; only the two name tables
 * are kept. A fact that cannot be read gives a fallback instead of an error. Locale texts are cut
 * into language and country codes first, and these are then looked up as English names.
 */
#include "platform/system/DeviceFacts.hpp"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>
#include <vector>

namespace velkor::platform {

namespace {

// A missing or unreadable file gives an empty text, which callers take as unknown. Trailing spaces
// and carriage returns are cut so that comparisons and emptiness tests work.
std::string firstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// The order is the POSIX precedence for messages, and a variable set to an empty text counts as
// unset.
std::string currentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return "";
}

}  // namespace

std::string DeviceFacts::deviceModel() {
  const std::string product = firstLine("/sys/devices/virtual/dmi/id/product_name");
  return product.empty() ? "Linux" : product;
}

// This is the kernel's release, not the distribution's version.
std::string DeviceFacts::systemVersion() {
  utsname u{};
  return uname(&u) == 0 ? u.release : "";
}

std::string DeviceFacts::hardwareModel() {
  utsname u{};
  return uname(&u) == 0 ? u.machine : "";
}

std::int64_t DeviceFacts::availableMemory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for an unknown value; the largest number then reads as plenty of memory
  // rather than none.
  if (pages < 0 || size <= 0) return std::numeric_limits<std::int64_t>::max();
  // Widening before multiplying matters where long has 32 bits: 1,000,000 pages of 4096 bytes are
  // 4,096,000,000, too many for it.
  return static_cast<std::int64_t>(pages) * size;
}

std::string DeviceFacts::languageOf(const std::string& locale) {
  // "de_AT.UTF-8" gives "de"; without a separator, as in "C", the whole text is kept.
  const std::size_t end = locale.find_first_of("_.@:");
  return locale.substr(0, end);
}

std::string DeviceFacts::countryOf(const std::string& locale) {
  const std::size_t start = locale.find('_');
  if (start == std::string::npos) return "";
  const std::size_t end = locale.find_first_of(".@:", start);
  // For "de_AT.UTF-8" start is 2 and end is 5, so two characters are taken: "AT".
  return locale.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

std::string DeviceFacts::languageName(const std::string& code) {
  static const std::map<std::string, std::string> kNames = {
      {"ar", "Arabic"},   {"cs", "Czech"},     {"da", "Danish"},   {"de", "German"},   {"el", "Greek"},
      {"en", "English"},  {"es", "Spanish"},   {"fi", "Finnish"},  {"fr", "French"},   {"he", "Hebrew"},
      {"hi", "Hindi"},    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
      {"ko", "Korean"},   {"nb", "Norwegian Bokmål"}, {"nl", "Dutch"}, {"pl", "Polish"}, {"pt", "Portuguese"},
      {"ro", "Romanian"}, {"ru", "Russian"},   {"sv", "Swedish"},  {"th", "Thai"},     {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  const auto it = kNames.find(code);
  // A code outside the table is returned as it is, so the caller still has something to show.
  return it == kNames.end() ? code : it->second;
}

std::string DeviceFacts::countryNameOf(const std::string& code) {
  static const std::map<std::string, std::string> kNames = {
      {"AR", "Argentina"}, {"AT", "Austria"},   {"AU", "Australia"},   {"BE", "Belgium"},  {"BR", "Brazil"},
      {"CA", "Canada"},    {"CH", "Switzerland"}, {"CN", "China"},     {"CZ", "Czechia"},  {"DE", "Germany"},
      {"DK", "Denmark"},   {"ES", "Spain"},     {"FI", "Finland"},     {"FR", "France"},   {"GB", "United Kingdom"},
      {"GR", "Greece"},    {"IE", "Ireland"},   {"IN", "India"},       {"IT", "Italy"},    {"JP", "Japan"},
      {"KR", "South Korea"}, {"MX", "Mexico"},  {"NL", "Netherlands"}, {"NO", "Norway"},   {"NZ", "New Zealand"},
      {"PL", "Poland"},    {"PT", "Portugal"},  {"RU", "Russia"},      {"SE", "Sweden"},   {"TR", "Turkey"},
      {"US", "United States"}, {"ZA", "South Africa"}};
  const auto it = kNames.find(code);
  return it == kNames.end() ? code : it->second;
}

std::string DeviceFacts::preferredLanguageName() {
  std::string locale;
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    // LANGUAGE is a list in order of preference, so "de:en" gives "de"; when set, it wins over the
    // locale variables.
    locale = std::string(list).substr(0, std::string(list).find(':'));
  } else {
    locale = currentLocale();
  }
  const std::string code = languageOf(locale);
  // "C.UTF-8" has already been cut to "C" here, so it too counts as English.
  if (code.empty() || code == "C" || code == "POSIX") return "English";
  return languageName(code);
}

// LANGUAGE has no say here: with LANGUAGE=fr and LANG=de_DE.UTF-8 the language is French and the
// country DE.
std::string DeviceFacts::countryCode() { return countryOf(currentLocale()); }

std::string DeviceFacts::countryName() { return countryNameOf(countryCode()); }

long DeviceFacts::timeZoneOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, including any daylight saving in force now: 3600 for Berlin in winter,
  // 7200 in summer.
  return local.tm_gmtoff;
}

std::string DeviceFacts::macAddress() {
  std::error_code ec;
  std::vector<std::filesystem::path> interfaces;
  // With the error code, a directory that cannot be opened yields an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) interfaces.push_back(entry.path());
  // Directory order is unspecified; sorting makes the pick repeatable while the interfaces stay
  // the same, with "eth0" tried before "wlan0".
  std::sort(interfaces.begin(), interfaces.end());
  for (const auto& path : interfaces) {
    // Link type 1 is Ethernet (ARPHRD_ETHER); the loopback is type 772.
    if (firstLine(path / "type") != "1") continue;
    const std::string address = firstLine(path / "address");
    if (!address.empty() && address != "00:00:00:00:00:00") return address;
  }
  return "";
}

}  // namespace velkor::platform
