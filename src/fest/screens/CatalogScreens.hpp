// The catalogue's screens: the start screen with the owned and existing bike types per star
// category, one list of garage cards (owned types in full colour, the rest dimmed), and a bike
// type's evolution tree with the small cards of the bikes it comes from and goes to.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/CatalogBikeCounter.hpp"
#include "fest/CatalogBikeGrouper.hpp"
#include "fest/EvolutionNode.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBikeCardViewController;

class CatalogViewController : public BaseViewController, public FestStackedControllerProtocol {
 public:
  CatalogViewController() = default;
  CatalogViewController(std::shared_ptr<CatalogBikeCounter> counter, std::function<void()> pressedAllBikesHandler,
                        std::function<void(int category)> pressedCategoryHandler, std::function<void()> buttonSound = {});
  std::string className() const override { return "CatalogViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string description() const override { return "CATALOG"; }
  void removeFromStack() override;

  void pressedAllBikes();
  /// `tag` 0 to 4 stands for the categories 1 to 5.
  void pressedCategoryButton(int tag);

  std::array<std::shared_ptr<platform::ui::Label>, 5> labelOwnedCount, labelTotalCount;
  std::shared_ptr<platform::ui::Label> labelOwnedCountAll, labelTotalCountAll;

 private:
  std::shared_ptr<CatalogBikeCounter> counter_;
  std::function<void()> pressedAllBikesHandler_;
  std::function<void(int)> pressedCategoryHandler_;
  std::function<void()> buttonSound_;
};

class CatalogCardCollectionViewController : public BaseViewController,
                                            public FestStackedControllerProtocol,
                                            public platform::ui::CollectionViewDataSource,
                                            public platform::ui::CollectionViewDelegate {
 public:
  CatalogCardCollectionViewController() = default;
  CatalogCardCollectionViewController(CatalogBikeGrouper::BikesByType playerBikesByType,
                                      CatalogBikeGrouper::Descriptors bikeDescriptors, std::string name,
                                      std::function<void(const std::string& type)> pressedBike,
                                      std::function<void()> buttonSound = {});
  std::string className() const override { return "CatalogCardCollectionViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string description() const override { return name_; }
  void removeFromStack() override { pressedBike_ = nullptr; }

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;
  void pressedCard(const std::string& cardId);

  std::shared_ptr<platform::ui::CollectionView> collectionView;

 private:
  CatalogBikeGrouper::BikesByType playerBikesByType_;
  CatalogBikeGrouper::Descriptors bikeDescriptors_;
  std::string name_;
  std::function<void(const std::string&)> pressedBike_;
  std::function<void()> buttonSound_;
};

/// A small card of the evolution tree: the bike's picture and its ability icons; pressing it
/// opens that bike's tree.
class BikeEvoCard : public platform::ui::ViewController {
 public:
  BikeEvoCard() = default;
  BikeEvoCard(std::string imageName, std::vector<std::string> abilityImageNames, std::function<void()> pressedBike)
      : imageName_(std::move(imageName)), abilityImageNames_(std::move(abilityImageNames)),
        pressedBike_(std::move(pressedBike)) {}
  std::string className() const override { return "BikeEvoCard"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Scales the card to `container` and puts it there, at its origin.
  void presentOnView(platform::ui::View& container);
  void pressedBike();
  void onDismiss() { pressedBike_ = nullptr; }

  std::shared_ptr<platform::ui::ImageView> imageBike;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> imageAbility;

 private:
  std::string imageName_;
  std::vector<std::string> abilityImageNames_;
  std::function<void()> pressedBike_;
};

class BikeEvolutionsViewController : public BaseViewController, public FestStackedControllerProtocol {
 public:
  BikeEvolutionsViewController() = default;
  BikeEvolutionsViewController(std::shared_ptr<EvolutionNode> node,
                               std::function<void(const std::string& type)> pressedBikeType,
                               std::function<void()> buttonSound = {});
  std::string className() const override { return "BikeEvolutionsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string description() const override { return "BIKE STATS"; }
  void removeFromStack() override;

  void pressedBike(const std::string& type);
  const std::vector<std::shared_ptr<BikeEvoCard>>& bikeEvoCards() const { return bikeEvoCards_; }
  const std::shared_ptr<FestBikeCardViewController>& centralCard() const { return centralCard_; }

  std::shared_ptr<platform::ui::View> viewCentral;
  std::array<std::shared_ptr<platform::ui::View>, 2> viewFrom;
  std::shared_ptr<platform::ui::View> arrowFrom;
  std::array<std::shared_ptr<platform::ui::View>, 3> viewTo, arrowTo;

 private:
  void fill(const EvolutionNode::Descriptors& descriptors, platform::ui::View* const* containers, std::size_t count);

  std::shared_ptr<EvolutionNode> node_;
  std::function<void(const std::string&)> pressedBike_;
  std::function<void()> buttonSound_;
  std::vector<std::shared_ptr<BikeEvoCard>> bikeEvoCards_;
  std::shared_ptr<FestBikeCardViewController> centralCard_;
};

/// Centres the first `count` of a column of three views on the middle one, keeping the height and
/// the gap the column has; nothing moves for none.
void centralizeToViews(const std::array<platform::ui::View*, 3>& column, std::size_t count);

}  // namespace velkor
