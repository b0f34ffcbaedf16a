// The level list of one world: eight levels with their stars and locks. A tap on an open level
// presents the race screen and starts the race; the race's retry, menu and next come back here to
// reload the level, close the race or load the following one. One instance serves every picker.
#pragma once

#include <array>
#include <memory>

#include "config/BannersManager.hpp"
#include "platform/ads/IAdBannerView.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/RaceHost.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class GiftCardBadgeView;

class WorldViewController : public BaseViewController,
                            public RaceScreenTarget,
                            public RaceWorldMenu,
                            public platform::ADBannerViewDelegate {
 public:
  WorldViewController() : BaseViewController("WorldViewController") {}
  ~WorldViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void hasToResizeViewsToFourInchDisplay() override;

  void setMundo(int world) { mundo_ = world; }
  int mundo() const { return mundo_; }
  int fase() const { return fase_; }
  /// A level button: level 1 always, the others only while their lock is hidden.
  void goFase(int level);
  void carregaFasePresentingController(int level);
  void carregaFase(int level);
  void carregaFase();
  // The race's callbacks.
  void retry() override;
  void menu() override;
  void next() override;
  void goBack();
  void noAds() override;
  /// Lays the help overlay over the race screen; asked by the race after an early crash in the
  /// first world and by the first level's button.
  void mostraHelp() override;
  int helpRequests() const { return helpRequests_; }
  /// The overlay's button: the overlay goes.
  void goFase1FromHelp();
  void createBanners() override;
  void destroyBanners() override;
  /// A banner's action writes the save file first, since the player may leave the game.
  bool bannerViewActionShouldBegin(platform::IAdBannerView* banner, bool willLeaveApplication) override;
  BannersManager* bannersManager() const { return bannersManager_.get(); }
  void setupGiftCardsInterface();
  void generatePendingGiftCards();
  void setShouldUseHolidayBackground(bool on) { shouldUseHolidayBackground_ = on; }
  bool shouldUseHolidayBackground() const { return shouldUseHolidayBackground_; }
  void setJustUnlockedNextWorld(bool on) override { justUnlockedNextWorld_ = on; }
  bool justUnlockedNextWorld() const { return justUnlockedNextWorld_; }
  bool faseIsLoading() const { return faseIsLoading_; }

  /// Three star images per level ([level-1][0..2]) and the locks of levels 2 to 8 ([level-1]).
  std::array<std::array<std::shared_ptr<platform::ui::View>, 3>, 8> starViews{};
  std::array<std::shared_ptr<platform::ui::View>, 8> locks{};
  std::shared_ptr<platform::ui::ImageView> imgBackground;
  std::shared_ptr<platform::ui::Label> lblWorldName;
  std::shared_ptr<platform::ui::Label> lblStarsCount;
  std::shared_ptr<platform::ui::View> btnBack;
  std::shared_ptr<platform::ui::View> helpView;
  std::shared_ptr<platform::ui::ImageView> basicHelpImageView;
  std::shared_ptr<platform::IAdBannerView> banner;
  std::shared_ptr<GiftCardBadgeView> giftCardView;

 private:
  void dismissRace();
  int mundo_ = 1;
  int fase_ = 1;
  bool shouldUseHolidayBackground_ = false;
  bool justUnlockedNextWorld_ = false;
  bool faseIsLoading_ = false;
  int helpRequests_ = 0;
  std::shared_ptr<platform::ui::ViewController> race_;
  std::unique_ptr<BannersManager> bannersManager_;
};

}  // namespace velkor
