// The analytics vocabulary object. So far the race's replay notice and the highest standard
// world, which tells level types apart.
#pragma once

namespace velkor {

class VelkorAnalytics {
 public:
  virtual ~VelkorAnalytics() = default;
  virtual void replayStarted() {}
  virtual void setMaxStandardWorld(int world) {}
};

}  // namespace velkor
