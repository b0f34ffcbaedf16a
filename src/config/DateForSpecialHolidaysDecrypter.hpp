// The enciphered dates of the remote settings: Base64 of the UTF-8 text "yyyy/MM/dd HH:mm:ss"
// (UTC), each byte combined by exclusive-or with a repeating 6-byte key. The key is the service
// setting "holiday_date_key" (12 hex digits); a settings file is prepared with the same key:
// `encipherDate` (or base64(xor(text, key)) by any tool) gives the text to put in the file.
#pragma once

#include <optional>
#include <string>

#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class DateForSpecialHolidaysDecrypter {
 public:
  /// The date an enciphered text holds, or nullopt when any step fails.
  static std::optional<platform::PlistValue::Date> decryptDate(const std::string& text);
  static std::optional<platform::PlistValue::Date> decryptDate(const std::string& text, const platform::Bytes& key);
  static std::optional<platform::Bytes> decryptFromBase64(const std::string& text);
  static platform::Bytes decryptFromXOR(const platform::Bytes& bytes, const platform::Bytes& key);
  static std::optional<std::string> getStringFromNSData(const platform::Bytes& bytes);
  static std::optional<platform::PlistValue::Date> dateFromString(const std::string& text);

  /// The enciphered text of "yyyy/MM/dd HH:mm:ss" under `key`.
  static std::string encipherDate(const std::string& dateText, const platform::Bytes& key);
  /// The configured key (6 bytes), or empty when the setting is not 12 hex digits.
  static platform::Bytes configuredKey();
};

}  // namespace velkor
