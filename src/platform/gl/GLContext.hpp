// A GL ES 1.1 context of a surface's share group: its own GL state, the surface's textures.
#pragma once

namespace velkor::platform {

class GLContext {
 public:
  virtual ~GLContext() = default;
  /// Makes this context current on the calling (main) thread.
  virtual void makeCurrent() = 0;
};

}  // namespace velkor::platform
