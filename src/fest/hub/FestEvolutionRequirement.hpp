// The state of one ingredient slot of an evolution: whether its bike may be used, how the slot is
// dressed, what a tap on it opens, and the bike button it gives the hub's evolution popups. The
// base state stands for no bike and blocks; the four kinds below are the ones the evolution
// screen assigns.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestBike;
class FestEvolutionBikeButtonViewController;
class FestPopupFactory;
class FestResourcesFactory;

class FestEvolutionRequirement : public std::enable_shared_from_this<FestEvolutionRequirement> {
 public:
  /// A slot button with this tag keeps its own actions (the recipe menu's).
  static constexpr int kKeepTargetsTag = 10;

  virtual ~FestEvolutionRequirement() = default;
  virtual std::string bikeType() const { return {}; }
  virtual bool canDoEvolution() const { return false; }
  virtual bool isInUse() const { return false; }
  /// The slot's bike; none for the base and missing states.
  virtual std::shared_ptr<FestBike> bike() const { return nullptr; }
  virtual void setupButton(platform::ui::Button& button, platform::ui::ImageView& bikeImage,
                           platform::ui::Label& label);
  virtual void buttonPressed() {}
  /// `popup`: the frame that will show the button, asked to close before the state's own popup
  /// opens. None for states with nothing to show.
  virtual std::shared_ptr<FestEvolutionBikeButtonViewController> popupButtonWithPopup(
      std::shared_ptr<platform::ui::ViewController> popup);

  static void doLabelAnimation(platform::ui::Label& label);

 protected:
  /// The slot's alpha, label text (none: hidden) and, unless tagged, `buttonPressed` as its only target.
  void dress(platform::ui::Button& button, platform::ui::ImageView& bikeImage, platform::ui::Label& label,
             double alpha, const std::optional<std::string>& text);
  std::shared_ptr<FestEvolutionBikeButtonViewController> popupButton(std::shared_ptr<platform::ui::ViewController> popup,
                                                                    const std::string& error,
                                                                    const std::string& image);
};

/// At its top level and in no running tournament.
class FestEvolutionReadyBike : public FestEvolutionRequirement {
 public:
  /// `popups` gives the button sound and the screen the "BIKE READY!" note goes over.
  explicit FestEvolutionReadyBike(std::shared_ptr<FestBike> bike, FestPopupFactory* popups = nullptr)
      : bike_(std::move(bike)), popups_(popups) {}
  std::string bikeType() const override;
  bool canDoEvolution() const override { return true; }
  std::shared_ptr<FestBike> bike() const override { return bike_; }
  void setupButton(platform::ui::Button& button, platform::ui::ImageView& bikeImage, platform::ui::Label& label) override;
  void buttonPressed() override;
  static void stopLabelAnimation(platform::ui::Label& label);

 private:
  std::shared_ptr<FestBike> bike_;
  FestPopupFactory* popups_;
};

/// A bike of the player's, with the catalogue and the popups it opens (neither retained: the hub
/// owns them).
class FestEvolutionBikeState : public FestEvolutionRequirement {
 public:
  FestEvolutionBikeState(std::shared_ptr<FestBike> bike, FestResourcesFactory* resourcesFactory,
                         FestPopupFactory* popupFactory)
      : bike_(std::move(bike)), resourceFactory_(resourcesFactory), popupFactory_(popupFactory) {}
  std::string bikeType() const override;
  std::shared_ptr<FestBike> bike() const override { return bike_; }
  /// "Lv. <level>" below the top level, else "Lv. MAX".
  std::string levelForBike(const FestBike& bike) const;

 protected:
  std::shared_ptr<FestBike> bike_;
  FestResourcesFactory* resourceFactory_;
  FestPopupFactory* popupFactory_;
};

/// At its top level but entered in a running tournament: usable once the player confirms.
class FestEvolutionInUseBike : public FestEvolutionBikeState {
 public:
  using FestEvolutionBikeState::FestEvolutionBikeState;
  bool canDoEvolution() const override { return true; }
  bool isInUse() const override { return true; }
  void setupButton(platform::ui::Button& button, platform::ui::ImageView& bikeImage, platform::ui::Label& label) override;
  void buttonPressed() override;
  std::shared_ptr<FestEvolutionBikeButtonViewController> popupButtonWithPopup(
      std::shared_ptr<platform::ui::ViewController> popup) override;
  /// The end of the tournament the bike is entered in (0 when none holds it any more).
  double endDate() const;
};

/// Below its top level.
class FestEvolutionNotMaxLevelBike : public FestEvolutionBikeState {
 public:
  using FestEvolutionBikeState::FestEvolutionBikeState;
  void setupButton(platform::ui::Button& button, platform::ui::ImageView& bikeImage, platform::ui::Label& label) override;
  void buttonPressed() override;
  std::shared_ptr<FestEvolutionBikeButtonViewController> popupButtonWithPopup(
      std::shared_ptr<platform::ui::ViewController> popup) override;
};

/// The player owns no bike of the ingredient's type.
class FestEvolutionMissingBike : public FestEvolutionRequirement {
 public:
  FestEvolutionMissingBike(std::string type, FestResourcesFactory* resourcesFactory, FestPopupFactory* popupFactory)
      : type_(std::move(type)), resourceFactory_(resourcesFactory), popupFactory_(popupFactory) {}
  std::string bikeType() const override { return type_; }
  void setupButton(platform::ui::Button& button, platform::ui::ImageView& bikeImage, platform::ui::Label& label) override;
  void buttonPressed() override;
  std::shared_ptr<FestEvolutionBikeButtonViewController> popupButtonWithPopup(
      std::shared_ptr<platform::ui::ViewController> popup) override;

 private:
  std::string type_;
  FestResourcesFactory* resourceFactory_;
  FestPopupFactory* popupFactory_;
};

}  // namespace velkor
