// Decoding the pictures a view tree is about to show before its first draw, while the thread that
// draws still has other things to wait for (the drawing surface opening).
#pragma once

#include <cstddef>

namespace velkor::platform::ui {

class View;

class ImageDecodeAhead {
 public:
  /// Starts decoding, on the global queue, the pictures of every view in `root`'s tree that is
  /// shown (not hidden, not transparent) and not decoded yet; answers how many it started. Call it
  /// on the main thread, which draws.
  static std::size_t start(const View& root);
};

}  // namespace velkor::platform::ui
