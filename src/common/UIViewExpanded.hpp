// Layout helpers on views: shrinking a view to the box of its visible subviews.
#pragma once

namespace velkor {

namespace platform::ui {
class View;
}

class UIViewExpanded {
 public:
  /// The view shrinks to the bounding box of its visible subviews, which move so that the box starts
  /// at the view's origin and stop resizing with it; the view keeps its centre.
  static void resizeToFitSubviews(platform::ui::View& view);
};

}  // namespace velkor
