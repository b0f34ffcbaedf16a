/*
 * Checks and converts the JSON values of view properties. Each conversion tests the value's shape
 * first and hands a mismatch to fail, which throws with the file and the place last set, so the
 * caller must call setPlace before reading a value. The composite readers build on number and
 * string and so share their checks. Missing images are the exception: they are recorded in a set
 * shared by all readers, and the load goes on.
 */
#include "platform/ui/InterfaceReader.hpp"

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ui/Image.hpp"

namespace velkor::platform::ui {

using nlohmann::json;

namespace {

// Guards missingNames, which readers on different threads may share; hold it for every access.
std::mutex gMissingMutex;
std::set<std::string>& missingNames() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

void InterfaceReader::noteMissingImage(const std::string& name, const std::string& reason) const {
  std::lock_guard lock(gMissingMutex);
  // insert reports whether the name is new, so an image used by ten cells gives one line on
  // stderr, naming the file that needed it first.
  if (!missingNames().insert(name).second) return;
  std::fprintf(stderr, "ui: %s (needed by %s); drawing without it\n", reason.c_str(), file_.c_str());
}

// Returns a copy made under the lock, so the caller can go through it while other names are added.
std::set<std::string> InterfaceReader::missingImages() {
  std::lock_guard lock(gMissingMutex);
  return missingNames();
}

// Gives, for example, "Menu.json (view/0, key lines): expected a whole number, found 1.5"; the
// brackets are left out while no place is set. It never returns, which is why the readers can end
// on a call to it without a return value.
void InterfaceReader::fail(const std::string& message) const {
  throw InterfaceError(file_ + (place_.empty() ? "" : " (" + place_ + ")") + ": " + message);
}

double InterfaceReader::number(const json& v) const {
  if (!v.is_number()) fail("expected a number, found " + v.dump());
  return v.get<double>();
}

// The JSON type decides, not the value: 2 is accepted, 2.0 is refused.
int InterfaceReader::integer(const json& v) const {
  if (!v.is_number_integer()) fail("expected a whole number, found " + v.dump());
  return v.get<int>();
}

bool InterfaceReader::boolean(const json& v) const {
  if (!v.is_boolean()) fail("expected true or false, found " + v.dump());
  return v.get<bool>();
}

std::string InterfaceReader::string(const json& v) const {
  if (!v.is_string()) fail("expected a string, found " + v.dump());
  return v.get<std::string>();
}

// A string that does not parse as a colour falls through to the failure at the end, as other
// shapes do.
Color InterfaceReader::color(const json& v) const {
  if (v.is_string()) {
    if (auto c = Color::parse(v.get<std::string>())) return *c;
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so [1, 0, 0] is an opaque red.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < v.size(); ++i) parts[i] = static_cast<float>(number(v[i]));
    return {parts[0], parts[1], parts[2], parts[3]};
  }
  fail("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), found " + v.dump());
}

Rect InterfaceReader::rect(const json& v) const {
  if (!v.is_array() || v.size() != 4) fail("expected [x, y, width, height], found " + v.dump());
  return Rect(number(v[0]), number(v[1]), number(v[2]), number(v[3]));
}

Point InterfaceReader::point(const json& v) const {
  if (!v.is_array() || v.size() != 2) fail("expected [x, y], found " + v.dump());
  return {number(v[0]), number(v[1])};
}

Size InterfaceReader::size(const json& v) const {
  if (!v.is_array() || v.size() != 2) fail("expected [width, height], found " + v.dump());
  return {number(v[0]), number(v[1])};
}

EdgeInsets InterfaceReader::insets(const json& v) const {
  if (!v.is_array() || v.size() != 4) fail("expected [top, left, bottom, right], found " + v.dump());
  return {number(v[0]), number(v[1]), number(v[2]), number(v[3])};
}

Font InterfaceReader::font(const json& v) const {
  if (!v.is_object() || !v.contains("family") || !v.contains("size")) {
    fail("expected {\"family\": NAME, \"size\": POINTS}, found " + v.dump());
  }
  auto font = Font::named(string(v["family"]), number(v["size"]));
  // Unlike a missing image, a font that cannot be had stops the load.
  if (!font) fail(font.error().describe());
  return font.value();
}

std::shared_ptr<Image> InterfaceReader::image(const json& v) const {
  std::string name;
  EdgeInsets caps;
  bool resizable = false;
  if (v.is_string()) {
    name = v.get<std::string>();
  } else if (v.is_object() && v.contains("name")) {
    name = string(v["name"]);
    if (v.contains("capInsets")) {
      caps = insets(v["capInsets"]);
      // The presence of capInsets makes the image resizable, even when all four are 0.
      resizable = true;
    }
  } else {
    fail("expected an image name or {\"name\": NAME, \"capInsets\": [t, l, b, r]}, found " + v.dump());
  }
  auto image = Image::find(name);
  if (!image) {
    // One picture gone or damaged must not cost the player the whole screen: the view is made
    // without it (a button then draws its title on a plain shape).
    noteMissingImage(name, image.error().describe());
    return nullptr;
  }
  return resizable ? image.value()->resizable(caps) : image.value();
}

TextAlignment InterfaceReader::alignment(const json& v) const {
  std::string s = string(v);
  if (s == "left") return TextAlignment::Left;
  if (s == "center") return TextAlignment::Center;
  if (s == "right") return TextAlignment::Right;
  fail("expected \"left\", \"center\" or \"right\", found " + v.dump());
}

}  // namespace velkor::platform::ui
