/*
 * Turns an enciphered text into a date in steps: Base64 decoding, XOR with a repeating key, a
 * UTF-8 check, then strict parsing as a UTC time. A step that fails ends the chain with no date.
 * encipherDate runs the first two steps backwards.
 */
#include "config/DateForSpecialHolidaysDecrypter.hpp"

#include <cstdio>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

using platform::Bytes;
using platform::PlistValue;

Bytes DateForSpecialHolidaysDecrypter::configuredKey() {
  const std::string hex = platform::ServiceSettings::shared().value("holiday_date_key");
  const auto key = platform::Hex::decode(hex);
  // A setting that is not hex or does not decode to exactly six bytes yields an empty key, which
  // decryptDate answers with no date.
  if (!key || key.bytes().size() != 6) return {};
  return key.bytes();
}

std::optional<PlistValue::Date> DateForSpecialHolidaysDecrypter::decryptDate(const std::string& text) {
  return decryptDate(text, configuredKey());
}

std::optional<PlistValue::Date> DateForSpecialHolidaysDecrypter::decryptDate(const std::string& text, const Bytes& key) {
  if (key.empty()) return std::nullopt;
  const auto bytes = decryptFromBase64(text);
  if (!bytes) return std::nullopt;
  const auto plain = getStringFromNSData(decryptFromXOR(*bytes, key));
  if (!plain) return std::nullopt;
  return dateFromString(*plain);
}

std::optional<Bytes> DateForSpecialHolidaysDecrypter::decryptFromBase64(const std::string& text) {
  auto decoded = platform::Base64::decode(text);
  if (!decoded) return std::nullopt;
  return std::move(decoded).bytes();
}

Bytes DateForSpecialHolidaysDecrypter::decryptFromXOR(const Bytes& bytes, const Bytes& key) {
  Bytes out(bytes);
  if (key.empty()) return out;
  // The key repeats over the text: with six bytes, byte 7 uses key[1]. Applying the same key twice
  // restores the input, so encipherDate shares this method.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] ^= key[i % key.size()];
  return out;
}

std::optional<std::string> DateForSpecialHolidaysDecrypter::getStringFromNSData(const Bytes& bytes) {
  // Only well-formed UTF-8 is text.
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = bytes[i];
    // The lead byte's high bits tell how many continuation bytes follow: 0xC3 >> 5 is 6, so one. A
    // stray continuation byte such as 0x80 gives -1 and is refused, as is a sequence cut off by
    // the end.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= bytes.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return std::nullopt;
    }
    i += extra + 1;
  }
  return platform::textOf(bytes);
}

std::optional<PlistValue::Date> DateForSpecialHolidaysDecrypter::dateFromString(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores the characters consumed and does not count towards the six, so text after the
  // seconds is refused. The widths are maximums: "2014/1/5 8:00:00" also parses.
  if (std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      used != static_cast<int>(text.size())) {
    return std::nullopt;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
  platform::DateComponents c;
  c.year = y;
  c.month = mo;
  c.day = d;
  c.hour = h;
  c.minute = mi;
  c.second = s;
  // The day check above ignores the month's length; the calendar can still refuse the combination,
  // which gives no date.
  const auto date = platform::Calendar::utc().date(c);
  if (!date) return std::nullopt;
  return PlistValue::Date{*date};
}

std::string DateForSpecialHolidaysDecrypter::encipherDate(const std::string& dateText, const Bytes& key) {
  return platform::Base64::encode(decryptFromXOR(platform::bytesOf(dateText), key));
}

}  // namespace velkor
