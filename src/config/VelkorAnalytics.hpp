// The analytics vocabulary object. So far the race's replay notice.
#pragma once

namespace velkor {

class VelkorAnalytics {
 public:
  virtual ~VelkorAnalytics() = default;
  virtual void replayStarted() {}
};

}  // namespace velkor
