// A position in a sectioned list: section and row (an item, in a collection view).
#pragma once

#include <compare>

namespace velkor::platform::ui {

struct IndexPath {
  int section = 0;
  int row = 0;
  int item() const { return row; }
  static IndexPath forItem(int item, int section) { return {section, item}; }
  auto operator<=>(const IndexPath&) const = default;
};

}  // namespace velkor::platform::ui
