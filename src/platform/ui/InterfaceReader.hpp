// Reads the values of one interface file's view properties, turning JSON into colours, fonts,
// images and geometry. A bad value is an InterfaceError naming the file and the view and key it
// is in; an image that cannot be had is not (see image()).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/ui/Color.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/TextLayout.hpp"

namespace velkor::platform::ui {

class Image;

/// A missing, unreadable or malformed interface file, or one that does not fit its owner.
class InterfaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InterfaceReader {
 public:
  explicit InterfaceReader(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }
  /// Where in the file the values being read are ("view lblTitle, key font").
  void setPlace(std::string place) { place_ = std::move(place); }

  [[noreturn]] void fail(const std::string& message) const;

  double number(const nlohmann::json& value) const;
  int integer(const nlohmann::json& value) const;
  bool boolean(const nlohmann::json& value) const;
  std::string string(const nlohmann::json& value) const;
  /// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with components 0..1.
  Color color(const nlohmann::json& value) const;
  /// [x, y, width, height]
  Rect rect(const nlohmann::json& value) const;
  /// [x, y]
  Point point(const nlohmann::json& value) const;
  /// [width, height]
  Size size(const nlohmann::json& value) const;
  /// [top, left, bottom, right]
  EdgeInsets insets(const nlohmann::json& value) const;
  /// {"family": NAME, "size": POINTS}
  Font font(const nlohmann::json& value) const;
  /// An image resource name, or {"name": NAME, "capInsets": [t, l, b, r]}. An image that is
  /// missing or cannot be decoded is none; it is reported on stderr the first time it is needed.
  std::shared_ptr<Image> image(const nlohmann::json& value) const;
  /// The names of the images reported missing so far in this run.
  static std::set<std::string> missingImages();
  /// "left", "center" or "right"
  TextAlignment alignment(const nlohmann::json& value) const;

 private:
  void noteMissingImage(const std::string& name, const std::string& reason) const;
  std::string file_;
  std::string place_;
};

}  // namespace velkor::platform::ui
