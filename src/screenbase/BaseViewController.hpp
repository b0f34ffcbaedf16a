// The base of the game's full-screen controllers: landscape only, a flag that says whether the
// screen is on display (from will-appear to will-disappear), a hook for four-inch phones, the
// shop brought forward when the shop's unlock animation asks for it, and create-and-present in
// one call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/ViewController.hpp"
#include "config/BannersManager.hpp"
#include "screenbase/MenuCollaborators.hpp"

namespace velkor {

class BaseViewController : public platform::ui::ViewController {
 public:
  static constexpr const char* kPressedUseItOfShop = "PressedUseItOfShopViewController";

  BaseViewController() = default;
  explicit BaseViewController(std::string nibName) : ViewController(std::move(nibName)) {}
  ~BaseViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  /// Moves or stretches views for the longer four-inch phone; runs once per view load there.
  virtual void hasToResizeViewsToFourInchDisplay() {}
  /// Presents the shop over this screen while it is displayed.
  virtual void showShop();
  /// Presents the shop over this screen, animated (a notice while the shop screen does not exist).
  void presentShopScreen();
  void receivedShowShop(const platform::Notification& notification);

  /// Whether the screen is on display now.
  bool isModal() const { return viewIsBeingDisplayed_; }
  platform::ui::ViewController* parent() const { return parent_; }
  void setParent(platform::ui::ViewController* parent) { parent_ = parent; }

  /// A new T, presented by `presenter`, with the presenter as its parent.
  template <class T>
  static std::shared_ptr<T> addToController(platform::ui::ViewController& presenter, bool animated = true) {
    auto screen = std::make_shared<T>();
    presenter.presentViewController(screen, animated);
    screen->setParent(&presenter);
    return screen;
  }

  /// What the screen reaches of the rest of the game, as its maker handed it before showing it (the
  /// neutral answers when no one did). A screen hands the same set to the screens it makes.
  const MenuCollaborators& menus() const { return menus_ ? *menus_ : MenuCollaborators::none(); }
  void setMenus(const MenuCollaborators* menus) { menus_ = menus; }
  void setNotificationCenter(platform::NotificationCenter* center) { center_ = center; }

 protected:
  platform::NotificationCenter& center() const {
    return center_ ? *center_ : platform::NotificationCenter::defaultCenter();
  }
  /// The menus' one banner, at the top centre of this screen, hosted by `holder` (the level list
  /// and the pause screen carry the same banner); none until the view has loaded.
  std::unique_ptr<BannersManager> makeMenuBanner(const std::shared_ptr<platform::IAdBannerView>& holder);
  /// Takes every banner view out of `holder`.
  static void emptyBannerHolder(const std::shared_ptr<platform::IAdBannerView>& holder);

 private:
  bool viewIsBeingDisplayed_ = false;
  platform::ui::ViewController* parent_ = nullptr;
  const MenuCollaborators* menus_ = nullptr;
  platform::NotificationCenter* center_ = nullptr;
};

}  // namespace velkor
