// The cards of the reward scenes: a newly won (or just completed) bike as the standard bike card
// under a title line, and one bike part with its name, picture and stars, grey when not owned.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fest/hub/FestBikeCardViewController.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class BikeEarnedCardViewController final : public platform::ui::ViewController {
 public:
  static constexpr const char* kCompletedTitle = "You have just COMPLETED a NEW BIKE";
  static constexpr const char* kEarnedTitle = "You have just EARNED a NEW BIKE";

  /// The bike card's values (image, rarity and its colour, category, star image, powers, name)
  /// and whether the bike was completed from parts rather than won whole.
  BikeEarnedCardViewController(FestBikeCardViewController::Values card, bool completed);
  BikeEarnedCardViewController() : BikeEarnedCardViewController({}, false) {}
  std::string className() const override { return "BikeEarnedCardViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Moves the view so that the bike card's container is centred on `point`.
  void centerCardToPoint(platform::ui::Point point);
  void hideTitle();

  bool completed() const { return completed_; }
  const std::shared_ptr<FestBikeCardViewController>& bikeCardController() const { return bikeCard_; }

  std::shared_ptr<platform::ui::View> bikeCardContainer;
  std::shared_ptr<platform::ui::Label> labelCompletedBike;

 private:
  bool completed_;
  std::shared_ptr<FestBikeCardViewController> bikeCard_;
};

class PartEarnedCardView final : public platform::ui::View, public platform::ui::InterfaceOwner {
 public:
  static constexpr double kDisabledAlpha = 0.2;
  std::string className() const override { return "PartEarnedCardView"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void setupWithPartName(const std::string& name, const std::string& image, std::int32_t category, bool enabled);

  std::shared_ptr<platform::ui::Label> partName;
  std::shared_ptr<platform::ui::ImageView> partImage;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;
};

}  // namespace velkor
