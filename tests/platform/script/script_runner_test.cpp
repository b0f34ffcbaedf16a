/*
 * Drives script text through ScriptCommand parsing and ScriptRunner dispatch, using a host that
 * counts frames and a handler that records what it was given. The runner reads a line, finds a
 * handler that accepts the command name and passes it the command with the host. A ScriptError
 * thrown by the handler ends the run and comes back as a Result with line and reason. Both helpers
 * keep their state between runs, so the tests clear or count it with that in mind.
 */
#include "platform/script/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace velkor::platform {
namespace {

struct CountingHost : ScriptHost {
  int frames = 0;
  // Simulated time moves on by one frame interval per step, with no waiting, and the callback may
  // be empty.
  void runFor(double seconds, const std::function<void(double)>& eachFrame) override {
    for (double t = 0; t < seconds; t += frameInterval()) {
      if (eachFrame) eachFrame(t);
      ++frames;
    }
  }
  void runFrames(int n) override { frames += n; }
  double frameInterval() const override { return 1.0 / 60.0; }
  void screenshot(const std::filesystem::path&) override {}
};

struct Recording : ScriptCommandHandler {
  std::vector<ScriptCommand> commands;
  // "fail" is accepted here so that its error comes from run(). A name refused here, such as
  // "fly", is reported by the runner as unknown.
  bool handles(const std::string& name) const override { return name == "say" || name == "fail"; }
  void run(const ScriptCommand& command, ScriptHost& host) override {
    // Throwing before push_back keeps a failed command out of the recorded list.
    if (command.name == "fail") throw ScriptError("asked to fail: " + command.rest);
    commands.push_back(command);
    host.runFrames(1);
  }
};

TEST(ScriptCommand, ParsesWordsAndKeepsTheRestAsWritten) {
  ScriptCommand c = ScriptCommand::parse("  expect   Hello   world!  \r", 4);
  EXPECT_EQ(c.line, 4);
  EXPECT_EQ(c.name, "expect");
  EXPECT_EQ(c.args, (std::vector<std::string>{"Hello", "world!"}));
  // The inner run of three spaces survives in rest, while the outer blanks and the carriage return
  // of a Windows line ending are dropped.
  EXPECT_EQ(c.rest, "Hello   world!");
  EXPECT_TRUE(ScriptCommand::parse("   ", 1).name.empty());
  EXPECT_TRUE(ScriptCommand::parse("# wait 3", 1).name.empty());
  EXPECT_EQ(ScriptCommand::parse("dump", 1).rest, "");
}

TEST(ScriptCommand, NumbersAreCheckedWithTheirName) {
  const ScriptCommand c = ScriptCommand::parse("wait 1.5 x 1e999", 1);
  EXPECT_DOUBLE_EQ(c.number(0, "seconds"), 1.5);
  // The arguments are 1.5, x and 1e999. The last is too large for a double and is refused instead
  // of becoming infinity, and index 3 lies one past the end.
  const std::pair<std::size_t, const char*> bad[] = {{1, "not a number: x"}, {2, "not a number: 1e999"},
                                                     {3, "missing seconds"}};
  for (const auto& [index, message] : bad) {
    try {
      c.number(index, "seconds");
      ADD_FAILURE() << index;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(ScriptRunner, RunsHandlersInOrderAndStopsAtTheFirstFailureWithItsLine) {
  CountingHost host;
  Recording handler;
  ScriptRunner runner(host);
  runner.addHandler(handler);
  std::istringstream ok("say a\n\n# comment\nsay b c\n");
  EXPECT_TRUE(runner.run(ok).ok);
  ASSERT_EQ(handler.commands.size(), 2u);
  EXPECT_EQ(handler.commands[1].line, 4);
  EXPECT_EQ(host.frames, 2);

  const std::pair<const char*, ScriptRunner::Result> failing[] = {
      {"say x\nfail because\nsay never\n", {false, 2, "asked to fail: because"}},
      {"say x\n\nfly away\n", {false, 3, "unknown command: fly"}},
  };
  for (const auto& [text, expected] : failing) {
    // The same handler serves both scripts, so its list has to be emptied for the count below to
    // hold.
    handler.commands.clear();
    std::istringstream script(text);
    const ScriptRunner::Result result = runner.run(script);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, expected.line) << text;
    EXPECT_EQ(result.reason, expected.reason);
    // One "say" precedes the failing line in both scripts. Two entries in the first would mean
    // that "say never" ran after the failure.
    EXPECT_EQ(handler.commands.size(), 1u);
  }
  // A file that can't be opened gives a failed Result naming the path, not an exception.
  const ScriptRunner::Result missing = runner.runFile("/nonexistent/velkor.script");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.reason.find("/nonexistent/velkor.script"), std::string::npos);
}

}  // namespace
}  // namespace velkor::platform
