/*
 * Gives the interface loader a factory for each World Tour widget and for the rating row's
 * controller, keyed by class name, so that interface files can name them.
 */
#include "worldcup/WorldCupInterfaceClasses.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "worldcup/AvengeanceButton.hpp"
#include "worldcup/AvengeanceLabelMultilineAutoAdjustable.hpp"
#include "worldcup/AvengeanceLabelMultilineWithOutlineAutoAdjustable.hpp"
#include "worldcup/AvengeanceLabelWithOutline.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"

namespace velkor {

namespace {
template <class T>
void view(const char* name) {
  platform::ui::InterfaceLoader::registerViewClass(name, [] { return platform::ui::View::make<T>(); });
}
}  // namespace

void registerWorldCupInterfaceClasses() {
  // The initialiser of a function-local static runs once, even with concurrent first calls, so the
  // lambda does the registering and its result only gives the static a value.
  static const bool registered = [] {
    view<AvengeanceLabel>("AvengeanceLabel");
    view<AvengeanceLabelWithOutline>("AvengeanceLabelWithOutline");
    view<AvengeanceLabelAutoAdjustable>("AvengeanceLabelAutoAdjustable");
    view<AvengeanceLabelMultilineAutoAdjustable>("AvengeanceLabelMultilineAutoAdjustable");
    view<AvengeanceLabelWithOutlineAutoAdjustable>("AvengeanceLabelWithOutlineAutoAdjustable");
    view<AvengeanceLabelMultilineWithOutlineAutoAdjustable>("AvengeanceLabelMultilineWithOutlineAutoAdjustable");
    view<AvengeanceButton>("AvengeanceButton");
    // An owner, not a view: it starts with alignment 0 (Left) and the default yellow star.
    platform::ui::InterfaceLoader::registerOwnerClass(
        "WorldCupRatingViewController", [] { return std::make_shared<WorldCupRatingViewController>(0); });
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
