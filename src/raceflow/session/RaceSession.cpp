/*
 * Runs the rules that follow the physics step in a display frame, and creates, resets and ends the
 * race around them. `frame` calls `step` and then `applyFrameRules`, which takes one of three
 * paths: multiplayer, a watched single replay, or an ordinary race. Each path places the recorded
 * bikes it needs from one shared frame position and may call `endRace`, which hands over to the
 * set handler or to `fimDaFase`.
 */
#include "raceflow/session/RaceSession.hpp"

#include <cmath>

#include "config/GameAnalytics.hpp"
#include "platform/foundation/Clock.hpp"
#include "progress/Corrida.hpp"
#include "progress/MotoFantasma.hpp"
#include "race/Explosion.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/RaceState.hpp"

namespace velkor {

namespace {

bool longBike(const RaceState& race, std::int32_t bikeType) {
  return isLongBikeType(bikeType, race.bikeInfoFactory.get());
}

float playbackTime(std::int32_t j, float f) { return (static_cast<float>(j) + f) / 10.0f; }

// The recorded bikes of the frame: each opponent with a recorded race moved to its playback
// frame, and the player's best-time ghost rebuilt when it shows.
struct PlaybackFrame {
  std::int32_t i, j;
  float f;
  explicit PlaybackFrame(float raceTime) {
    const float tenths = raceTime * 10.0f;
    i = static_cast<std::int32_t>(tenths);
    // Playback never starts below frame 1: at 0.05 s i is 0, j is 1 and f is 0.5, which gives a
    // playback time of 0.15 s. From 0.1 s on the two clocks agree, so 2.37 s splits into 23 and
    // 0.7 and comes back as 2.37 s.
    j = i > 1 ? i : 1;
    f = tenths - static_cast<float>(i);
  }
};

void placeOpponents(RaceState& rs, const PlaybackFrame& q) {
  for (std::size_t k = 0; k < rs.corridasAdversarios.size(); ++k) {
    const auto& opponent = rs.corridasAdversarios[k];
    if (!opponent || !opponent->temDadosCorrida()) continue;
    // Opponents and their bikes are matched by index, so both lists must keep the same order. A
    // missing bike is skipped.
    if (k >= rs.motosAdversarios.size() || !rs.motosAdversarios[k]) continue;
    const DadosCorrida& race = *opponent->dadosCorrida();
    placeBikeOnRecordedRace(*rs.motosAdversarios[k], race, playbackTime(q.j, q.f), longBike(rs, race.bikeType()));
  }
}

}  // namespace

RaceSession::RaceSession(RaceHost& host, RaceFlowServices services, const RaceDrawingChoices& drawingChoices,
                         const platform::Clock& clock)
    : host_(host),
      services_(services),
      drawingChoices_(drawingChoices),
      clock_(clock),
      ownedRace_(std::make_unique<RaceState>()),
      race_(*ownedRace_),
      raceAnalytics_({&GameAnalytics::shared(), [this] { return &race_; }, {}, {}}),
      self_(std::make_shared<RaceSession*>(this)) {}

RaceSession::~RaceSession() = default;

// Assigns into the existing record instead of replacing the pointer: `race_` is a reference to
// that object and would dangle if it were freed. The temporary is built on the heap because the
// record is large.
void RaceSession::startAfresh() { *ownedRace_ = std::move(*std::make_unique<RaceState>()); }

int RaceSession::estrelasGanhas() const {
  return velkor::estrelasGanhas(race_.raceTime, race_.starTime1, race_.starTime2, race_.starTime3);
}

void RaceSession::frame(double frameDuration) {
  step(frameDuration);
  applyFrameRules();
}

void RaceSession::endRace() {
  // Nothing recorded of the race that ended shows any more.
  race_.myGhostShown = false;
  if (raceEnd_) {
    raceEnd_();
  } else {
    fimDaFase();
  }
}

bool RaceSession::anyOpponentStillRunning(const RaceState& rs) {
  for (const auto& opponent : rs.corridasAdversarios) {
    if (!opponent || !opponent->temDadosCorrida()) continue;
    const float T = opponent->dadosCorrida()->tempo();
    // The sign of the recorded time is ignored, so −12.5 runs until the race clock passes 12.5 s,
    // and a time of 0 never runs out. In the finished state an opponent with a recording still
    // counts as running, which keeps the watched paths from ending the race again.
    if (T == 0.0f || rs.raceTime <= std::fabs(T) || rs.gameState == kGameStateFinished) return true;
  }
  return false;
}

bool RaceSession::crashEndDue(const RaceState& rs, double now) {
  if (rs.gameState != kGameStateFailed) return false;
  // A bike still drawn whole (the whole-level view of a race that has not crashed) plays no
  // explosion.
  if (rs.zoomToWholeLevel && !rs.crashed && (!rs.isWatching || std::fabs(rs.bestTime) >= 1.0f)) return false;
  // A negative explosion frame means that the animation is over.
  return explosionFrame(rs.inicioDaExplosao, now) < 0;
}

void RaceSession::applyFrameRules() {
  RaceState& rs = race_;
  rs.myGhostShown = false;
  // The frame of the recordings is the race time the step left, whatever a race end below does.
  const PlaybackFrame q(rs.raceTime);
  const std::int32_t i = q.i;
  if (rs.isMultiplayer) {
    const int st = rs.gameState;
    if (st == kGameStatePlaying || st == kGameStateReady || st == kGameStateFailed || st == kGameStateFinished) {
      // Frame 1196 is reached at 119.6 s. `timeOut` lets this happen once per race, and `crashed`
      // keeps the whole-level view from holding back the end in `crashEndDue`.
      if (i >= kTimeLimitFrame && !rs.timeOut) {
        setGameState(kGameStateFailed);
        rs.crashed = true;
        rs.timeOut = true;
      }
      if (rs.isWatching) {
        if (rs.corridaMinha) {
          placeBikeOnRecordedRace(rs.moto, *rs.corridaMinha, rs.raceTime, longBike(rs, rs.myGhostBikeType));
        }
        if (!anyOpponentStillRunning(rs)) endRace();
      } else {
        recordCurrentRace(rs, i);
      }
      if (!rs.isWatching) {
        const bool ownGhost =
            (!rs.hasOpponentGhosts && rs.attempt >= 2) || (isTournaments() && rs.corridaMinhaBest);
        // The player's ghost is moved only while the race is unfinished and a ghost is due: from
        // the second attempt when there are no opponent ghosts, or in a tournament with a best
        // race.
        rs.myGhostShown = rs.gameState != kGameStateFinished && ownGhost && updateMyGhostBike(rs, q.j, q.f);
      }
      if (rs.hasOpponentGhosts || rs.isWatching) placeOpponents(rs, q);
    }
    if (crashEndDue(race_, clock_.now())) endRace();
  } else if (rs.isWatching) {
    if (!rs.corridasAdversarios.empty() && rs.corridasAdversarios.front() &&
        rs.corridasAdversarios.front()->temDadosCorrida()) {
      const DadosCorrida& race = *rs.corridasAdversarios.front()->dadosCorrida();
      placeBikeOnRecordedRace(rs.moto, race, rs.raceTime, longBike(rs, race.bikeType()));
    }
    if (!anyOpponentStillRunning(rs)) endRace();
    placeOpponents(rs, q);
  } else {
    recordCurrentRace(rs, i);
    // Passes the raw index, 0 in the first tenth of a second, where multiplayer passes at least 1.
    rs.myGhostShown = updateMyGhostBike(rs, q.i, q.f);
    placeOpponents(rs, q);
    // The end comes last: `endRace` hides the ghost, and updating the ghost afterwards could show
    // it again.
    if (crashEndDue(rs, clock_.now())) endRace();
  }
}

}  // namespace velkor
