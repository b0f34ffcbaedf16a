// The conversions the Facebook cache stores its values with: dates as
// "yyyy-MM-dd'T'HH:mm:ss'Z'" text in UTC, pictures as PNG bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

namespace platform::ui {
class Image;
}

namespace DVXFBCache {

/// Seconds since the reference date as text, UTC (whole seconds).
std::string getISO8601StringFromDate(double date);
/// The text read back; none when it does not parse.
std::optional<double> getTimeFromISO8601String(const std::string& text);
/// The PNG form of the picture; empty for a picture without pixels.
std::vector<std::uint8_t> getDataForImage(const platform::ui::Image& image);
/// A picture made from the bytes; nullptr when they are not an image.
std::shared_ptr<platform::ui::Image> getImageForData(const std::vector<std::uint8_t>& data);

}  // namespace DVXFBCache
}  // namespace velkor
