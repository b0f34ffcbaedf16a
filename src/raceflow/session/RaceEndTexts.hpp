// The time texts of the race result panel after a finish: the race's time, the time of the next
// star or the best times it is measured against, and whether the race set a new best time. Every
// text goes through the time-precision setting.
#pragma once

#include "raceflow/session/RaceEndReport.hpp"

namespace velkor {

class DadosCorrida;
class GameFlowProtocol;
struct RaceState;

/// A built-in or special-pack level; `recording` is the finished race, asked before the best
/// races are saved.
RaceEndReport::PanelTexts singlePlayerEndTexts(const RaceState& s, int stars, const DadosCorrida& recording);
/// A user-made level; `newBest` and `previousBest` as the end found them.
RaceEndReport::PanelTexts customLevelEndTexts(const RaceState& s, int stars, bool newBest, float previousBest);
/// A daily track, whose star times its screen answers.
RaceEndReport::PanelTexts dailyTrackEndTexts(const RaceState& s, int stars, GameFlowProtocol& flow);

}  // namespace velkor
