// One recorded point of a touch's path, in the card row's content coordinates.
#pragma once

#include "platform/ui/Geometry.hpp"

namespace velkor {

struct Vertex2DClass {
  /// Keeps `time` + 0.5 s: the moment the point stops counting as recent.
  Vertex2DClass(platform::ui::Point vertex, double time) : point(vertex), time(time + 0.5) {}

  platform::ui::Point point;
  double time;  ///< seconds since the reference date
};

}  // namespace velkor
