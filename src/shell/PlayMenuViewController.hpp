// The world menu: the twelve regular worlds with their star counts and locks, the holiday-packs
// entry, user-made levels, multiplayer, more games and the leaderboards.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/Label.hpp"
#include "shell/PickWorldViewController.hpp"

namespace velkor {

class CustomLevelsViewController;
class GiftCardBadgeView;
class MainMenuViewController;

class PlayMenuViewController : public PickWorldViewController {
 public:
  PlayMenuViewController();
  explicit PlayMenuViewController(std::string nibName);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void updateLocks() override;
  void getViewToMoveToAnimating(platform::ui::View*& button, platform::ui::View*& lock) override;

  void goWorldNumber(int world);
  void goWorldHoliday();
  void goCustomLevels();
  /// The user-levels screen over `top`, asked to start the track of `code` (a checked six-letter
  /// code).
  void goCustomLevelsOnTopOfController(platform::ui::ViewController& top, const std::string& code);
  void goBack();
  void goMoreGames();
  void showLeaderboard();
  void hideOrNotUserCreatedButton(bool forceHide);
  /// The gift-card badge beside the multiplayer buttons, and the cards earned on showing.
  void setupGiftCardsInterface();
  void generatePendingGiftCards();

  /// The title screen below, told to refresh its multiplayer button on the way back.
  MainMenuViewController* mainMenu = nullptr;
  std::shared_ptr<platform::ui::ViewController> controladorMoreGames;
  /// The user-levels screen: made when first opened, then kept.
  std::shared_ptr<CustomLevelsViewController> controladorCustomLevels;
  CustomLevelsViewController& customLevels();

  /// Indexed by world number (0 unused).
  std::array<std::shared_ptr<platform::ui::View>, 13> btnMundo{};
  std::array<std::shared_ptr<platform::ui::View>, 13> lock{};
  std::array<std::shared_ptr<platform::ui::Label>, 13> starsMundo{};
  std::shared_ptr<platform::ui::View> btnMundoHoliday, lockHoliday, lockUserCreatedLevels;
  std::shared_ptr<platform::ui::View> btnUserCreatedLevelsOnTop, lblUserCreatedLevelsOnTop;
  std::shared_ptr<platform::ui::Label> starsHoliday;
  std::shared_ptr<platform::ui::View> botaoMultiplayer1, botaoMultiplayer2, imgWithNewOnStarsSpecialTracks;
  std::shared_ptr<GiftCardBadgeView> giftCardView;
};

}  // namespace velkor
