/*
 * Builds the result panel's texts from the race record, with one builder for each kind of level.
 * Each starts from empty texts, marks the panel as set and writes the race's own time. Below three
 * stars it adds the next star's time; at three stars the built-in and user-made levels compare
 * with earlier bests instead.
 */
#include "raceflow/session/RaceEndTexts.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/BestRaceMediator.hpp"
#include "progress/DadosCorrida.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

namespace {

// The expanded pattern is itself the printf format, so it must hold exactly one floating-point
// conversion. 12.34 prints as 12.3s, or as 12.3400s with extra precision.
std::string tempo(const char* pattern, float t) {
  char out[128];
  std::snprintf(out, sizeof out, GameLogic::expandTimePrecision(pattern).c_str(), static_cast<double>(t));
  return out;
}

// The pattern must take the name first and the time second. The name is an argument, so a percent
// sign in it prints as plain text.
std::string timeText(const char* pattern, const std::string& nome, float t) {
  char out[192];
  std::snprintf(out, sizeof out, GameLogic::expandTimePrecision(pattern).c_str(), nome.c_str(), static_cast<double>(t));
  return out;
}

std::string playerName(const RaceState& s) { return s.allBikesRanking ? s.allBikesRanking->currentUserName() : ""; }

// `stars` is the number already earned: 1 gives the time for 2 stars. Any value but 0 and 1 takes
// the three-star text.
std::string nextStarText(int stars, float one, float two, float three) {
  switch (stars) {
    case 0: return tempo("Time for 1 star: %.1fs", one);
    case 1: return tempo("Time for 2 stars: %.1fs", two);
    default: return tempo("Time for 3 stars: %.1fs", three);
  }
}

float raceTimeOf(const std::shared_ptr<DadosCorrida>& c) { return c ? c->tempo() : 0.0f; }

// The local best and the ranking's best side by side, when both exist and differ.
bool showTwoBests(RaceEndReport::PanelTexts& t, const RaceState& s, const std::shared_ptr<DadosCorrida>& local,
                        float ranking, const char* title) {
  // A ranking time of 0.1 s or less counts as none, and times within 0.0001 s count as equal. On
  // false the caller's single line stays as it was.
  if (!local || std::fabs(local->tempo() - ranking) <= 0.0001f || ranking <= 0.1f) return false;
  t.nextStarTime = title;
  t.localTime = tempo("Local: %.1fs", local->tempo());
  t.facebookTime = timeText("%s: %.1fs", playerName(s), ranking);
  return true;
}

}  // namespace

RaceEndReport::PanelTexts singlePlayerEndTexts(const RaceState& s, int stars, const DadosCorrida& recording) {
  RaceEndReport::PanelTexts t;
  t.set = true;
  const BestRaceMediator* m = s.bestRaceMediator.get();
  const bool newOverall = m && m->hasSetNewOverallRecordWithRace(recording);
  // Without an earlier overall best, a first finish is not announced as a new best time.
  t.newBestTime = m && m->overallBest() && newOverall;
  t.yourTime = tempo("Your time: %.1fs", s.raceTime);
  if (stars < 3) {
    t.nextStarTime = nextStarText(stars, s.starTime1, s.starTime2, s.starTime3);
    return t;
  }
  const float overall = m ? m->overallBestTime() : 0;
  const float current = m ? m->currentBestTime() : 0;
  if (newOverall) {
    // The ranking may hold a faster time than this local record: 11.9 against a recording of 12.3
    // is shown, while 12.5 leaves the line empty.
    if (overall > 0.1f && overall < recording.tempo()) t.nextStarTime = timeText("%s best time: %.1fs", playerName(s), overall);
    return t;
  }
  // A record for the current bike alone is measured against the overall best, and no record
  // against the current bike's best. Without a mediator the second branch runs and prints a time
  // of 0.
  if (m && m->hasSetNewCurrentRecordWithRace(recording)) {
    t.nextStarTime = tempo("Best time: %.1fs", raceTimeOf(m->overallBest()));
    showTwoBests(t, s, m->overallBest(), overall, "Best times");
  } else {
    // The one text of the panel that is not translated.
    t.nextStarTime = tempo("Best time with abilities: %.1fs", m ? raceTimeOf(m->currentBest()) : 0.0f);
    if (m) showTwoBests(t, s, m->currentBest(), current, "Current bike best times");
  }
  return t;
}

RaceEndReport::PanelTexts customLevelEndTexts(const RaceState& s, int stars, bool newBest, float previousBest) {
  RaceEndReport::PanelTexts t;
  t.set = true;
  t.newBestTime = newBest && previousBest > 0;
  t.yourTime = tempo("Your time: %.1fs", s.raceTime);
  if (stars < 3) {
    t.nextStarTime = nextStarText(stars, s.starTime1, s.starTime2, s.starTime3);
    return t;
  }
  const float best = s.bestTime;
  // Only a best faster than this race is shown: after 14.0 s a best of 12.5 appears, while 0 or
  // anything from 180 up adds no line.
  if (best < s.raceTime && best > 0 && best < 180) {
    t.nextStarTime = tempo("Best time: %.1fs", best);
    if (const BestRaceMediator* m = s.bestRaceMediator.get()) {
      showTwoBests(t, s, m->overallBest(), m->overallBestTime(), "Best times");
    }
  }
  return t;
}

RaceEndReport::PanelTexts dailyTrackEndTexts(const RaceState& s, int stars, GameFlowProtocol& flow) {
  RaceEndReport::PanelTexts t;
  t.set = true;
  t.yourTime = tempo("Your time: %.1fs", s.raceTime);
  // With three stars the second line stays empty, since this builder compares with no best time.
  if (stars < 3) {
    t.nextStarTime =
        nextStarText(stars, flow.getTimeForOneStar(), flow.getTimeForTwoStars(), flow.getTimeForThreeStars());
  }
  return t;
}

}  // namespace velkor
