/*
 * Creates each catalogue screen and wires its press handlers to the method that opens the next
 * one: start screen, card list, evolution tree. The handlers hold the navigator strongly, and the
 * screens let go of it in removeFromStack. Without a controller stack the present and replace
 * methods do nothing.
 */
#include "fest/screens/CatalogViewNavigator.hpp"

#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/CatalogScreens.hpp"

namespace velkor {

// The other methods call shared_from_this, so a navigator has to be owned by a shared_ptr, as it
// is here. The stack and the catalogue are plain pointers and must outlive it.
std::shared_ptr<CatalogViewNavigator> CatalogViewNavigator::make(FestControllerStack* controllerStack,
                                                                 FestResourcesFactory* catalog,
                                                                 std::shared_ptr<const EvolutionRecipeFactory> recipes,
                                                                 std::function<void()> buttonSound) {
  return std::make_shared<CatalogViewNavigator>(controllerStack, catalog, std::move(recipes), std::move(buttonSound));
}

void CatalogViewNavigator::presentCatalog() {
  if (!controllerStack_) return;
  auto self = shared_from_this();
  // The groupers are built inside the handlers, so a list is grouped when the button is pressed,
  // not when this screen opens. The third category button sends 3, which becomes the grouper's
  // category.
  controllerStack_->pushController(std::make_shared<CatalogViewController>(
      std::make_shared<CatalogBikeCounter>(catalog_),
      [self] { self->presentCardCollectionWithGrouper(CatalogBikeGrouper(self->catalog_)); },
      [self](int category) { self->presentCardCollectionWithGrouper(CatalogBikeGrouper(self->catalog_, category)); },
      buttonSound_));
}

// The grouper is needed only during this call: the list screen takes its three values by value and
// the handler captures just the navigator.
void CatalogViewNavigator::presentCardCollectionWithGrouper(const CatalogBikeGrouper& grouper) {
  if (!controllerStack_) return;
  auto self = shared_from_this();
  controllerStack_->pushController(std::make_shared<CatalogCardCollectionViewController>(
      grouper.playerBikesByType(), grouper.descriptors(), grouper.name(),
      [self](const std::string& type) { self->presentBikeType(type); }, buttonSound_));
}

void CatalogViewNavigator::presentBikeType(const std::string& type) {
  if (controllerStack_) controllerStack_->pushController(evolutionsControllerWithType(type));
}

// Used for presses inside a tree, so walking through several bikes leaves a single tree screen on
// the stack, whereas presentBikeType adds one.
void CatalogViewNavigator::replaceBikeType(const std::string& type) {
  if (controllerStack_) controllerStack_->replaceController(evolutionsControllerWithType(type));
}

platform::ui::ViewController::Ptr CatalogViewNavigator::evolutionsControllerWithType(const std::string& type) {
  auto self = shared_from_this();
  // The node gets a bare pointer to the recipes; the navigator held by the handler is what keeps
  // them owned.
  return std::make_shared<BikeEvolutionsViewController>(
      std::make_shared<EvolutionNode>(type, catalog_, recipes_.get()),
      [self](const std::string& pressed) { self->replaceBikeType(pressed); }, buttonSound_);
}

}  // namespace velkor
