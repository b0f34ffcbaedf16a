/*
 * Exercises a barrier that collects task reports by name and, once every listed name has reported,
 * runs a completion or tells a delegate. Each later non-empty report checks again and so runs the
 * completion again, unless destroyCompletionAfterExecution makes it one-shot. The cases cover
 * report order, repeated, unknown and empty names, and replacing the completion before, after and
 * during its run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fest/TaskBarrier.hpp"

namespace velkor {
namespace {

const std::vector<std::string> kTasks{"download_ntp", "download_rconfig", "download_ab"};

TEST(TaskBarrier, CompletesOnTheLastReportWhateverTheOrder) {
  // next_permutation stops after the last order in sorting sequence, so starting from kTasks as
  // written would skip some. Sorted first, the loop covers all 3! = 6 orders.
  std::vector<std::string> order = kTasks;
  std::sort(order.begin(), order.end());
  do {
    int runs = 0;
    TaskBarrier barrier(kTasks, [&] { ++runs; });
    barrier.destroyCompletionAfterExecution();
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(runs, 0) << "completed before " << order[i];
      barrier.taskDone(order[i]);
      if (i == 0) barrier.taskDone(order[i]);  // a repeated report counts once
      barrier.taskDone("unknown_task");        // an unknown name never delays completion
    }
    // A report after completion must not run the one-shot completion a second time.
    barrier.taskDone(order[0]);
    EXPECT_EQ(runs, 1) << order[0] << "," << order[1] << "," << order[2];
  } while (std::next_permutation(order.begin(), order.end()));
}

// The report of "b" completes the list, then the repeated "a" and the unlisted "zzz" each run it
// again: 1 + 1 + 1 = 3.
TEST(TaskBarrier, WithoutOneShotEveryLaterReportRunsAgain) {
  int runs = 0;
  TaskBarrier barrier({"a", "b"}, [&] { ++runs; });
  barrier.taskDone("a");
  barrier.taskDone("b");
  barrier.taskDone("a");
  barrier.taskDone("zzz");
  EXPECT_EQ(runs, 3);
}

TEST(TaskBarrier, EmptyListCompletesOnlyAtTheFirstReport) {
  int runs = 0;
  TaskBarrier barrier({}, [&] { ++runs; });
  barrier.checkAllTasksCompleted();
  EXPECT_EQ(runs, 1) << "an explicit check of an empty list completes";
  TaskBarrier fresh({}, [&] { ++runs; });
  EXPECT_EQ(runs, 1) << "creation alone never completes";
  fresh.taskDone("anything");
  EXPECT_EQ(runs, 2);
  // Names outside the list are recorded too.
  EXPECT_TRUE(fresh.taskFinished().at("anything"));
}

TEST(TaskBarrier, ANewCompletionOnASpentBarrierRunsAtTheNextReportNotAtOnce) {
  int first = 0, second = 0;
  TaskBarrier barrier({"a"}, [&] { ++first; });
  barrier.destroyCompletionAfterExecution();
  barrier.taskDone("a");
  barrier.taskDone("a");
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(barrier.completion());
  barrier.setCompletion([&] { ++second; });
  EXPECT_EQ(second, 0);
  // "b" is not on the list; a report under this name is enough because "a" is already done.
  barrier.taskDone("b");
  EXPECT_EQ(second, 1);
}

// The report made without a completion is still remembered, so the one set later runs on the next
// report.
TEST(TaskBarrier, NilCompletionDoesNothingAndStaysUsable) {
  TaskBarrier barrier({"a"}, TaskBarrier::Completion());
  barrier.taskDone("a");
  int runs = 0;
  barrier.setCompletion([&] { ++runs; });
  barrier.taskDone("a");
  EXPECT_EQ(runs, 1);
}

TEST(TaskBarrier, DelegateIsToldAllTasksCompleted) {
  struct Delegate : TaskBarrierProtocol {
    int calls = 0;
    void allTasksCompleted() override { ++calls; }
  } delegate;
  TaskBarrier barrier({"active", "available", "unclaimed", "rewards"}, &delegate);
  for (const char* t : {"rewards", "active", "unclaimed"}) barrier.taskDone(t);
  EXPECT_EQ(delegate.calls, 0);
  barrier.taskDone("available");
  EXPECT_EQ(delegate.calls, 1);
}

// Empty names are dropped from both the list and the reports, so an empty report does not trigger
// even an empty list.
TEST(TaskBarrier, AnEmptyTaskNameNeitherCountsNorCompletes) {
  int runs = 0;
  TaskBarrier barrier({"a", ""}, [&] { ++runs; });
  barrier.taskDone("");
  EXPECT_EQ(runs, 0);
  barrier.taskDone("a");
  EXPECT_EQ(runs, 1) << "an empty name in the list is not waited for";
  TaskBarrier none({}, [&] { ++runs; });
  none.taskDone("");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(none.taskFinished().empty());
}

TEST(TaskBarrier, OneShotCompletionMayInstallItsSuccessor) {
  int successor = 0;
  TaskBarrier barrier({"a"}, TaskBarrier::Completion());
  barrier.destroyCompletionAfterExecution();
  // One-shot clearing must drop just the completion that ran. Clearing after the run would wipe
  // out the one installed here.
  barrier.setCompletion([&] { barrier.setCompletion([&] { ++successor; }); });
  barrier.taskDone("a");
  EXPECT_TRUE(barrier.completion()) << "the successor installed during the run is kept";
  barrier.taskDone("a");
  EXPECT_EQ(successor, 1);
}

}  // namespace
}  // namespace velkor
