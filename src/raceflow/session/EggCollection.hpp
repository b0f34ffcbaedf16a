// The eggs a race's bike catches: checked every frame after the step, in every race state.
#pragma once

namespace velkor {

struct RaceState;

/// Moves every egg the bike's chassis touches from `eggs` to the end of `collectedEggs`, in the
/// order of `eggs`.
void checkEggsCollision(RaceState& rs);

}  // namespace velkor
