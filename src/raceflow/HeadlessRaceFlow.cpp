#include "raceflow/HeadlessRaceFlow.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "raceflow/GameLogic.hpp"

namespace velkor {

namespace {

constexpr double kRaceClockStart = 1000000.0;

// What the main queue ran since a race end belongs to that end's report (its popups, the shop's
// cleared level); the frame loop clears only the end's name.
void mergeIntoLastEnd(const RaceSession& session, std::vector<RaceEndReport>& fins) {
  if (fins.empty()) return;
  const std::string fim = fins.back().end;
  fins.back() = session.endReport();
  fins.back().end = fim;
}

}  // namespace

HeadlessRaceFlow::HeadlessRaceFlow() : HeadlessRaceFlow(GameLogic::session()) {}

HeadlessRaceFlow::HeadlessRaceFlow(RaceSession& session)
    : session_(session), clock_(std::make_shared<platform::ManualClock>(kRaceClockStart, 0.0)) {
  platform::Clock::setShared(clock_);
}

HeadlessRaceFlow::~HeadlessRaceFlow() { platform::Clock::setShared(nullptr); }

std::vector<RaceEndReport> HeadlessRaceFlow::run(const std::vector<ScriptedInput>& entradas,
                                                   std::int64_t maxFrames, double dt, int maxEnds) {
  std::vector<RaceEndReport> fins;
  double inicioDoNivel = -1;
  std::int64_t frameDoNivel = 0;
  std::size_t proxima = 0;
  for (std::int64_t k = 0; k < maxFrames; ++k) {
    const RaceState& s = session_.race();
    if (s.levelStartTimestamp != inicioDoNivel) {
      inicioDoNivel = s.levelStartTimestamp;
      frameDoNivel = 0;
      proxima = 0;
    }
    // Frame n of a level runs at the level start plus n frames, the clock the stored runs were
    // recorded on: a clock that adds a frame at a time rounds differently, and a level that
    // balances on a knife's edge then ends another way.
    clock_->setNow(inicioDoNivel + static_cast<double>(frameDoNivel) * dt);
    while (proxima < entradas.size() && entradas[proxima].frame <= frameDoNivel) {
      if (entradas[proxima].frame == frameDoNivel) applyScriptedInput(session_, entradas[proxima]);
      ++proxima;
    }
    ++frameDoNivel;
    session_.endReport().end.clear();
    session_.step(dt);
    if (!session_.endReport().end.empty()) fins.push_back(session_.endReport());
    session_.endReport().end.clear();
    session_.applyFrameRules();
    if (!session_.endReport().end.empty()) fins.push_back(session_.endReport());
    if (observer_) observer_();
    if (platform::RunLoop::main().pump() > 0) mergeIntoLastEnd(session_, fins);
    if (session_.race().gameState == kGameStateFinished || static_cast<int>(fins.size()) >= maxEnds) break;
  }
  if (session_.race().gameState == kGameStateFinished) {
    // A frame more than the wait, so the popups' timer is surely due.
    esperaNaFilaPrincipal(kEsperaDosPopups + dt, dt);
    mergeIntoLastEnd(session_, fins);
  }
  return fins;
}

void HeadlessRaceFlow::esperaNaFilaPrincipal(double seconds, double dt) {
  for (double passou = 0; passou < seconds; passou += dt) {
    clock_->advance(dt);
    platform::RunLoop::main().pump();
  }
}

}  // namespace velkor
