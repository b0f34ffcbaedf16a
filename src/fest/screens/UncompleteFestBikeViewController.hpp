// A bike the player is still collecting part by part: its name, stars, rarity and abilities, one
// card per part kind with the count held (grey and faint for a kind not held), and how many kinds
// are still missing. Pushed by the garage's part cards and shown, without touches, by the prize
// scene for a won part.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fest/hub/FestScreens.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestPart;
class FestResourcesFactory;

class UncompleteFestBikePartCardViewController final : public platform::ui::ViewController {
 public:
  static constexpr double kMissingAlpha = 0.2;
  UncompleteFestBikePartCardViewController(std::shared_ptr<FestPart> part, std::uint64_t quantity, std::int32_t category);
  UncompleteFestBikePartCardViewController() : UncompleteFestBikePartCardViewController(nullptr, 0, 0) {}
  std::string className() const override { return "UncompleteFestBikePartCardViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  const std::shared_ptr<FestPart>& part() const { return part_; }
  std::uint64_t quantity() const { return quantity_; }
  std::int32_t category() const { return category_; }

  std::shared_ptr<platform::ui::ImageView> imagePart, imageBalloon;
  std::shared_ptr<platform::ui::Label> labelQuantity, labelName;

 private:
  std::shared_ptr<FestPart> part_;
  std::uint64_t quantity_;
  std::int32_t category_;
};

class UncompleteFestBikeViewController final : public platform::ui::ViewController, public FestStackedControllerProtocol {
 public:
  static constexpr std::size_t kMaxCards = 4;
  /// The part kinds in the order of their cards.
  static const std::array<std::string, 4>& partKinds();

  explicit UncompleteFestBikeViewController(UncompleteBikeValues values);
  UncompleteFestBikeViewController() : UncompleteFestBikeViewController(UncompleteBikeValues{}) {}
  std::string className() const override { return "UncompleteFestBikeViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  /// "<BIKE NAME> PARTS".
  std::string description() const override;

  /// Fills the screen from its values and `partViews` (run when the view loads).
  void fill();
  /// How many of the four kinds the player holds none of.
  int missingParts() const;

  const UncompleteBikeValues& values() const { return values_; }
  const std::vector<std::shared_ptr<UncompleteFestBikePartCardViewController>>& cards() const { return cards_; }

  /// The containers of the cards, in order (the interface file's "partView1"…).
  std::vector<std::shared_ptr<platform::ui::View>> partViews;
  std::shared_ptr<platform::ui::Label> labelBikeName, labelMissingParts, lblRarityName, labelAbility, labelNoAbilities;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> imageViewAbilities;
  std::array<std::shared_ptr<platform::ui::Label>, 4> labelAbilities;
  std::shared_ptr<platform::ui::View> viewWithAbilitie, viewWithCategory;

 private:
  static constexpr std::size_t kPartViewOutlets = 6;
  UncompleteBikeValues values_;
  std::array<std::shared_ptr<platform::ui::View>, kPartViewOutlets> partViewOutlets_;
  std::vector<std::shared_ptr<UncompleteFestBikePartCardViewController>> cards_;
};

}  // namespace velkor
