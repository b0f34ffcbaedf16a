/*
 * Converts dates to text and pictures to PNG bytes, and back, reporting input it cannot convert as
 * an empty result.
 */
#include "social/DVXFBCache.hpp"

#include "platform/foundation/DateFormatter.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::DVXFBCache {

namespace {
// Built on first use and shared by both directions, so they agree on one pattern. The Z is quoted,
// hence plain text: UTC comes from the zone argument.
const platform::DateFormatter& formatter() {
  static const platform::DateFormatter f("yyyy-MM-dd'T'HH:mm:ss'Z'", platform::TimeZoneKind::Utc);
  return f;
}
}  // namespace

std::string getISO8601StringFromDate(double date) { return formatter().format(date); }

std::optional<double> getTimeFromISO8601String(const std::string& text) {
  const auto parsed = formatter().parse(text);
  if (!parsed) return std::nullopt;
  return parsed.value();
}

std::vector<std::uint8_t> getDataForImage(const platform::ui::Image& image) {
  if (!image.hasPixels()) return {};
  return platform::PngCodec::encode(image.bitmap(), platform::PngCodec::Alpha::Keep);
}

std::shared_ptr<platform::ui::Image> getImageForData(const std::vector<std::uint8_t>& data) {
  if (data.empty()) return nullptr;
  // A decoding error becomes nullptr here, so callers see damaged bytes and missing bytes alike.
  try {
    platform::Bitmap bitmap = platform::PngCodec::decode(data, "a Facebook picture");
    if (bitmap.empty()) return nullptr;
    return std::make_shared<platform::ui::Image>(std::move(bitmap), 1.0);
  } catch (const platform::PngError&) {
    return nullptr;
  }
}

}  // namespace velkor::DVXFBCache
