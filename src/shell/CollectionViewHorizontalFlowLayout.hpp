// A flow layout for the menus' collection views: items in columns that scroll horizontally,
// laid out again whenever the view's bounds change (a rotation, a resized window).
#pragma once

#include "platform/ui/CollectionView.hpp"

namespace velkor {

struct CollectionViewHorizontalFlowLayout : platform::ui::CollectionViewFlowLayout {
  CollectionViewHorizontalFlowLayout() {
    scrollDirection = Direction::Horizontal;
    invalidatesOnBoundsChange = true;
  }
  static bool shouldInvalidateLayoutForBoundsChange(const platform::ui::Rect&) { return true; }
};

}  // namespace velkor
