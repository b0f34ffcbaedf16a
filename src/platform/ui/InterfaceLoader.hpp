// Loads interface files: the JSON layouts under the resources' ui/ folder, one per screen or cell,
// named after the class that owns it, with variants "Name~ipad" (tablets) and "Name-568h"
// (four-inch phones) chosen before the plain "Name". A file names its owner class and a tree of
// views; views with an "outlet" are handed to the owner's outlet of that name, "actions" connect
// control events to the owner's actions by name. Any fault is an InterfaceError naming the file.
//
//   {"owner": "DemoViewController",          ("self": the root view owns the file, as cells do)
//    "view": {"class": "View", "frame": [0, 0, 568, 320], "subviews": [
//      {"class": "Button", "outlet": "btnAlert", "title": "Alert", "frame": [..],
//       "actions": {"touchUpInside": "showAlert:"}},
//      {"class": "View", "gestures": [{"type": "tap", "action": "tapped:"}]}]}}
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class InterfaceLoader {
 public:
  using ViewFactory = std::function<View::Ptr()>;
  using OwnerFactory = std::function<std::shared_ptr<InterfaceOwner>()>;

  /// The file `name` resolves to on `screen`, or nothing.
  static std::optional<std::filesystem::path> locate(const std::string& name, const Screen& screen);
  /// Loads `name` for `owner` (nullptr: a file without outlets or actions).
  static View::Ptr load(const std::string& name, InterfaceOwner* owner, const Screen& screen = Screen::main());
  static View::Ptr loadFile(const std::filesystem::path& file, InterfaceOwner* owner);
  /// Loads a file whose root view owns it (cells).
  static View::Ptr loadSelfOwned(const std::string& name, const Screen& screen = Screen::main());
  /// The "owner" a file names ("" when none); throws InterfaceError when it cannot be read.
  static std::string ownerClassOf(const std::filesystem::path& file);

  /// View classes files may name, beyond the layer's own.
  static void registerViewClass(const std::string& name, ViewFactory factory);
  /// Owner classes, so that every file can be checked against its owner.
  static void registerOwnerClass(const std::string& name, OwnerFactory factory);
  static std::shared_ptr<InterfaceOwner> makeOwner(const std::string& name);
  /// The interface files of the resource folders.
  static std::vector<std::filesystem::path> allFiles();
};

}  // namespace velkor::platform::ui
