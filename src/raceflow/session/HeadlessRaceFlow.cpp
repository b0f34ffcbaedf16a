#include "raceflow/session/HeadlessRaceFlow.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "raceflow/session/GameLogic.hpp"

namespace velkor {

namespace {

constexpr double kRaceClockStart = 1000000.0;

// What the main queue ran since a race end belongs to that end's report (its popups, the shop's
// cleared level); the frame loop clears only the end's name.
void mergeIntoLastEnd(const RaceSession& session, std::vector<RaceEndReport>& ends) {
  if (ends.empty()) return;
  const std::string end = ends.back().end;
  ends.back() = session.endReport();
  ends.back().end = end;
}

}  // namespace

HeadlessRaceFlow::HeadlessRaceFlow() : HeadlessRaceFlow(GameLogic::session()) {}

HeadlessRaceFlow::HeadlessRaceFlow(RaceSession& session)
    : session_(session), clock_(std::make_shared<platform::ManualClock>(kRaceClockStart, 0.0)) {
  platform::Clock::setShared(clock_);
}

HeadlessRaceFlow::~HeadlessRaceFlow() { platform::Clock::setShared(nullptr); }

std::vector<RaceEndReport> HeadlessRaceFlow::run(const std::vector<ScriptedInput>& inputs,
                                                   std::int64_t maxFrames, double dt, int maxEnds) {
  std::vector<RaceEndReport> ends;
  double levelStart = -1;
  std::int64_t levelFrame = 0;
  std::size_t next = 0;
  for (std::int64_t k = 0; k < maxFrames; ++k) {
    const RaceState& s = session_.race();
    if (s.levelStartTimestamp != levelStart) {
      levelStart = s.levelStartTimestamp;
      levelFrame = 0;
      next = 0;
    }
    // Frame n of a level runs at the level start plus n frames, the clock the stored runs were
    // recorded on: a clock that adds a frame at a time rounds differently, and a level that
    // balances on a knife's edge then ends another way.
    clock_->setNow(levelStart + static_cast<double>(levelFrame) * dt);
    while (next < inputs.size() && inputs[next].frame <= levelFrame) {
      if (inputs[next].frame == levelFrame) applyScriptedInput(session_, inputs[next]);
      ++next;
    }
    ++levelFrame;
    session_.endReport().end.clear();
    session_.step(dt);
    if (!session_.endReport().end.empty()) ends.push_back(session_.endReport());
    session_.endReport().end.clear();
    session_.applyFrameRules();
    if (!session_.endReport().end.empty()) ends.push_back(session_.endReport());
    if (observer_) observer_();
    if (platform::RunLoop::main().pump() > 0) mergeIntoLastEnd(session_, ends);
    if (session_.race().gameState == kGameStateFinished || static_cast<int>(ends.size()) >= maxEnds) break;
  }
  if (session_.race().gameState == kGameStateFinished) {
    // A frame more than the wait, so the popups' timer is surely due.
    waitOnMainQueue(kPopupWait + dt, dt);
    mergeIntoLastEnd(session_, ends);
  }
  return ends;
}

void HeadlessRaceFlow::waitOnMainQueue(double seconds, double dt) {
  for (double waited = 0; waited < seconds; waited += dt) {
    clock_->advance(dt);
    platform::RunLoop::main().pump();
  }
}

}  // namespace velkor
