// Draws a tournament requirement's picture into a view: its image fitted to the view, or its
// stars centred in a row (the fest room names the picture; the screens draw it).
#pragma once

#include "platform/ui/View.hpp"

namespace velkor {

class FestResourcesFactory;
class TournamentRequirement;

void showRequirementOnView(const TournamentRequirement& requirement, platform::ui::View& view,
                           const FestResourcesFactory& factory);

}  // namespace velkor
