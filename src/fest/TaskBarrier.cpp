#include "fest/TaskBarrier.hpp"

namespace velkor {

TaskBarrier::TaskBarrier(const std::vector<std::string>& taskNames, Completion completion)
    : completion_(std::move(completion)) {
  for (const auto& name : taskNames) {
    if (!name.empty()) taskFinished_[name] = false;
  }
}

TaskBarrier::TaskBarrier(const std::vector<std::string>& taskNames, TaskBarrierProtocol* delegate)
    : TaskBarrier(taskNames, delegate ? Completion([delegate] { delegate->allTasksCompleted(); }) : Completion()) {}

void TaskBarrier::taskDone(const std::string& taskName) {
  // A task without a name is no task: it neither counts nor completes the barrier.
  if (taskName.empty()) return;
  taskFinished_[taskName] = true;
  checkAllTasksCompleted();
}

void TaskBarrier::checkAllTasksCompleted() {
  for (const auto& [name, done] : taskFinished_) {
    if (!done) return;
  }
  if (!completion_) return;
  // Take the completion out before a one-shot run, so a completion that installs a new one
  // (or reports another task) does not lose it or run itself again.
  Completion run = destroyCompletion_ ? std::move(completion_) : completion_;
  if (destroyCompletion_) completion_ = nullptr;
  run();
}

}  // namespace velkor
