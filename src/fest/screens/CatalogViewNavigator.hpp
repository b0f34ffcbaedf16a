// Builds the catalogue's screens with their model and pushes them on the hub's stack: the start
// screen with its counts, a list of cards, and a bike type's evolution tree, where walking from one
// bike to the next replaces the tree's screen. It lives on in the handlers it gives its screens
// and ends when the last of them leaves the stack.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fest/CatalogBikeGrouper.hpp"
#include "fest/EvolutionRecipeFactory.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestControllerStack;
class FestResourcesFactory;

class CatalogViewNavigator : public std::enable_shared_from_this<CatalogViewNavigator> {
 public:
  /// None is retained but the recipes, which the screens share.
  static std::shared_ptr<CatalogViewNavigator> make(FestControllerStack* controllerStack, FestResourcesFactory* catalog,
                                                    std::shared_ptr<const EvolutionRecipeFactory> recipes,
                                                    std::function<void()> buttonSound = {});

  void presentCatalog();
  void presentCardCollectionWithGrouper(const CatalogBikeGrouper& grouper);
  void presentBikeType(const std::string& type);
  void replaceBikeType(const std::string& type);
  platform::ui::ViewController::Ptr evolutionsControllerWithType(const std::string& type);

  CatalogViewNavigator(FestControllerStack* controllerStack, FestResourcesFactory* catalog,
                       std::shared_ptr<const EvolutionRecipeFactory> recipes, std::function<void()> buttonSound)
      : controllerStack_(controllerStack), catalog_(catalog), recipes_(std::move(recipes)),
        buttonSound_(std::move(buttonSound)) {}

 private:
  FestControllerStack* controllerStack_;
  FestResourcesFactory* catalog_;
  std::shared_ptr<const EvolutionRecipeFactory> recipes_;
  std::function<void()> buttonSound_;
};

}  // namespace velkor
