// The bike choice of a join: a fresh download of the player, then a row of cards, one per owned
// bike the tournament accepts, the free ones first (each with a choose button), then those entered
// in another running tournament (each saying when it is free again).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/hub/FestScreens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class BikeSelectionCardViewController final : public platform::ui::ViewController {
 public:
  BikeSelectionCardViewController() = default;
  /// `expireDate` none: a free bike.
  BikeSelectionCardViewController(std::string imageName, std::string level, std::int32_t category,
                                  std::vector<std::string> powers, std::optional<double> expireDate,
                                  std::function<void()> selectionBlock, std::function<void()> buttonSound = {});
  std::string className() const override { return "BikeSelectionCardViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void buttonPressed();

  /// "ALREADY IN USE\nAVAILABLE IN …" for a bike free again `seconds` from now.
  static std::string unavailableText(double seconds);

  std::shared_ptr<platform::ui::Label> levelLabel, labelUnavailable;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> abilities;
  std::shared_ptr<platform::ui::ImageView> bikeImage;
  std::shared_ptr<platform::ui::Button> button;

 private:
  std::string imageName_, level_;
  std::int32_t category_ = 0;
  std::vector<std::string> powers_;
  std::optional<double> expireDate_;
  std::function<void()> bikeSelected_, buttonSound_;
};

class BikeSelectionViewController final : public BaseViewController, public BikeSelectionScreen {
 public:
  BikeSelectionViewController() = default;
  BikeSelectionViewController(BikeSelectionValues values, std::function<void()> buttonSound);
  std::string className() const override { return "BikeSelectionViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  platform::ui::ViewController::Ptr viewController() override { return shared_from_this(); }
  void showActivityIndicator() override;
  void hideActivityIndicator() override;
  void leave();
  /// The player download is started by the constructor; call once the screen is owned by a
  /// shared pointer, so that a late answer finds it gone.
  void startDownload();

  const std::vector<std::shared_ptr<BikeSelectionCardViewController>>& cards() const { return cards_; }
  /// The bikes behind the cards, in the cards' order.
  const std::vector<std::shared_ptr<FestBike>>& cardBikes() const { return cardBikes_; }

  std::shared_ptr<platform::ui::ScrollView> scroll;
  std::shared_ptr<platform::ui::View> activityIndicator;
  std::shared_ptr<platform::ui::Label> labelNoBikes;

 private:
  void partDone();
  void buildRow();
  std::shared_ptr<BikeSelectionCardViewController> makeCard(const std::shared_ptr<FestBike>& bike,
                                                            std::optional<double> expireDate);

  BikeSelectionValues values_;
  std::function<void()> buttonSound_;
  std::vector<std::shared_ptr<BikeSelectionCardViewController>> cards_;
  std::vector<std::shared_ptr<FestBike>> cardBikes_;
  int pending_ = 2;
  bool downloadStarted_ = false;
};

}  // namespace velkor
