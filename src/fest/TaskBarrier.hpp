// Runs one completion once every task of a named set has reported done, in any order. A plain
// object: no lock, no thread; taskDone() and the completion run on the caller's thread. Without
// destroyCompletionAfterExecution() every report after completion runs the completion again.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fest/TaskBarrierProtocol.hpp"

namespace velkor {

class TaskBarrier {
 public:
  using Completion = std::function<void()>;

  /// Every name starts not done. The completion may be empty and set later.
  TaskBarrier(const std::vector<std::string>& taskNames, Completion completion);
  /// The completion calls delegate->allTasksCompleted(). The barrier does not own the delegate.
  TaskBarrier(const std::vector<std::string>& taskNames, TaskBarrierProtocol* delegate);

  /// Marks the task done (an unknown name is added, already done), then checks for completion.
  void taskDone(const std::string& taskName);
  /// Runs the completion when every task is done.
  void checkAllTasksCompleted();
  /// After the next run the completion is dropped, so it runs exactly once.
  void destroyCompletionAfterExecution() { destroyCompletion_ = true; }

  const Completion& completion() const { return completion_; }
  void setCompletion(Completion completion) { completion_ = std::move(completion); }
  const std::map<std::string, bool>& taskFinished() const { return taskFinished_; }
  void setTaskFinished(std::map<std::string, bool> taskFinished) { taskFinished_ = std::move(taskFinished); }
  bool destroyCompletion() const { return destroyCompletion_; }
  void setDestroyCompletion(bool destroy) { destroyCompletion_ = destroy; }

 private:
  std::map<std::string, bool> taskFinished_;
  Completion completion_;
  bool destroyCompletion_ = false;
};

}  // namespace velkor
