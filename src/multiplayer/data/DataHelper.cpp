/*
 * Turns table attributes into plain values and packs or unpacks binary data, including a text form
 * for bytes. The getters share numberText and fall back to none, 0 or false instead of failing.
 * The two text conversions are inverses: every byte becomes one character from U+0000 to U+00FF in
 * UTF-8, so compressed data survives a trip through a string field.
 */
#include "multiplayer/data/DataHelper.hpp"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/crypto/Compression.hpp"
#include "platform/foundation/TextNumbers.hpp"

namespace velkor {

namespace {

using platform::AttributeValue;

// The text numbers are read from: the N form first.
std::optional<std::string> numberText(const DataHelper::Value& value) {
  // An attribute of another type is treated like a missing one.
  if (!value) return std::nullopt;
  if (value->type == AttributeValue::Type::N || value->type == AttributeValue::Type::S) return value->value;
  return std::nullopt;
}

bool isZlibHeader(platform::ByteView data) {
  // The low four bits name deflate, the high four bound the window size, and the two bytes read as
  // one number must divide by 31. The bytes 78 9C pass, as 30876 is 996 times 31; the text "hi"
  // leaves 7 and fails.
  return data.size() >= 2 && (data[0] & 0x0F) == 8 && (data[0] >> 4) <= 7 && ((data[0] << 8) | data[1]) % 31 == 0;
}

}  // namespace

std::optional<std::string> DataHelper::getString(const Value& value) { return numberText(value); }

int DataHelper::getInt(const Value& value) {
  const auto text = numberText(value);
  if (!text) return 0;
  const std::int64_t n = platform::integerFromText(*text);
  // A number outside the int range, such as 3000000000, becomes 0 and is not clamped.
  return n < INT_MIN || n > INT_MAX ? 0 : static_cast<int>(n);
}

bool DataHelper::getBool(const Value& value) {
  const auto text = numberText(value);
  return text && platform::booleanFromText(*text);
}

float DataHelper::getFloat(const Value& value) {
  const auto text = numberText(value);
  if (!text) return 0;
  const double d = platform::realFromText(*text);
  // Tested before the cast, because converting a double beyond float's range is undefined; 1e39
  // gives 0.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return 0;
  return static_cast<float>(d);
}

bool DataHelper::isEmpty(const std::optional<std::string>& text) {
  // Only spaces and tabs count as blank, so a lone line break is text.
  return !text || text->find_first_not_of(" \t") == std::string::npos;
}

std::string DataHelper::getStringFromGZipData(platform::ByteView data) {
  std::string text;
  text.reserve(data.size() * 2);
  for (const std::uint8_t byte : data) {
    if (byte < 0x80) {
      text.push_back(static_cast<char>(byte));
    } else {
      // Byte E9 becomes C3 A9, so the text is at most twice as long as the data.
      text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return text;
}

std::optional<platform::Bytes> DataHelper::getGZipDataFromString(const std::string& text) {
  platform::Bytes bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (c < 0x80) {
      bytes.push_back(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size() &&
               (static_cast<std::uint8_t>(text[i + 1]) & 0xC0) == 0x80) {
      // C3 A9 gives E9 again. Other lead bytes, and a pair cut short, make the whole text invalid.
      bytes.push_back(static_cast<std::uint8_t>(((c & 0x03) << 6) | (static_cast<std::uint8_t>(text[i + 1]) & 0x3F)));
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

std::optional<platform::Bytes> DataHelper::gzipData(platform::ByteView data) {
  if (data.empty()) return std::nullopt;
  auto packed = platform::Compression::gzip(data);
  if (!packed) return std::nullopt;
  return std::move(packed).bytes();
}

std::optional<platform::Bytes> DataHelper::gzipDeflatedDataWithData(platform::ByteView data) {
  // Empty input gives empty bytes here, where gzipData gives none.
  if (data.empty()) return platform::Bytes();
  return gzipData(data);
}

std::optional<platform::Bytes> DataHelper::gzipInflate(platform::ByteView data, std::size_t maxOutput) {
  if (data.empty()) return platform::Bytes();
  // Only gzip and zlib streams: raw deflate would take some plain text for data.
  const bool gzip = data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b;
  // A single byte fails both header tests and gives none.
  if (!gzip && !isZlibHeader(data)) return std::nullopt;
  auto inflated = platform::Compression::inflate(data, maxOutput);
  if (!inflated) return std::nullopt;
  return std::move(inflated).bytes();
}

}  // namespace velkor
