// Typed readers of cloud attribute values, the emptiness test of texts, and the gzip packing of
// ghost data carried as text with one ISO Latin-1 character per byte (held here as UTF-8).
// Attribute values come from other players' devices: a number that does not fit its type reads
// as 0, and inflation stops at a limit so a small hostile input cannot exhaust memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/cloud/DynamoDbTypes.hpp"
#include "platform/crypto/Bytes.hpp"

namespace velkor {

class DataHelper {
 public:
  /// Inflated ghost data beyond this does not unpack (a whole race is far smaller).
  static constexpr std::size_t kMaxInflatedBytes = 1u << 20;

  using Value = std::optional<platform::AttributeValue>;

  /// The S text, else the N text; none for none or a value of another kind.
  static std::optional<std::string> getString(const Value& value);
  /// The number of the N text, else of the S text (leading white space skipped, the longest
  /// leading number read); 0 / NO for none, another kind, or a number that does not fit.
  static int getInt(const Value& value);
  static bool getBool(const Value& value);
  static float getFloat(const Value& value);

  /// None, or nothing but spaces and tabs (line breaks count as content).
  static bool isEmpty(const std::optional<std::string>& text);

  /// One character per byte, the byte's ISO Latin-1 character, as UTF-8.
  static std::string getStringFromGZipData(platform::ByteView data);
  /// The ISO Latin-1 bytes of a UTF-8 text; none when it is not UTF-8 or holds a character
  /// beyond U+00FF.
  static std::optional<platform::Bytes> getGZipDataFromString(const std::string& text);

  /// Gzip data; none for empty input or when compression fails.
  static std::optional<platform::Bytes> gzipData(platform::ByteView data);
  /// Gzip data; the input itself when empty.
  static std::optional<platform::Bytes> gzipDeflatedDataWithData(platform::ByteView data);
  /// The inflated bytes of gzip or zlib data (at most `maxOutput`); the input itself when empty;
  /// none for anything else.
  static std::optional<platform::Bytes> gzipInflate(platform::ByteView data,
                                                    std::size_t maxOutput = kMaxInflatedBytes);
};

}  // namespace velkor
