// Told by a TaskBarrier when every one of its tasks has reported done.
#pragma once

namespace velkor {

class TaskBarrierProtocol {
 public:
  virtual ~TaskBarrierProtocol() = default;
  virtual void allTasksCompleted() {}
};

}  // namespace velkor
