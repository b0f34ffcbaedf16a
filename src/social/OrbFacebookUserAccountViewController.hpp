// The account panel: the Facebook player's picture and name, or the guest's name, and one button
// that logs out or closes the panel, by asking its parent. The parent owns the panel (the options
// screen, the friend picker), so the panel keeps it by pointer: held the other way round too, the
// two would keep each other alive.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/MultiplayerInterfaceViewController.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class GuestManager;
class OrbFacebookManager;
class OrbFacebookUserAccountViewControllerParentEventListener;

class OrbFacebookUserAccountViewController : public MultiplayerInterfaceViewController,
                                             public OrbFacebookManagerEventListener {
 public:
  static constexpr const char* kPhoneInterface = "OrbFacebookUserAccountViewController";
  static constexpr const char* kTabletInterface = "OrbFacebookUserAccountViewControlleriPad";
  static constexpr const char* kDefaultAvatar = "VKMulti_barra-avatar.png";

  /// Unset: the game's.
  struct Collaborators {
    OrbFacebookManager* facebook = nullptr;
    GuestManager* guest = nullptr;
  };

  /// The phone or tablet file, as the screen the program runs as is.
  OrbFacebookUserAccountViewController();
  explicit OrbFacebookUserAccountViewController(std::string nibName);
  OrbFacebookUserAccountViewController(std::string nibName, Collaborators collaborators);
  /// The interface file for the screen the program runs as.
  static std::string interfaceForScreen();

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewWillAppear(bool animated) override;

  void setParentEventListener(OrbFacebookUserAccountViewControllerParentEventListener* parent) { parent_ = parent; }
  void setIsLogoutButtonEnabled(bool enabled);
  bool logoutButtonIsEnabled() const { return logoutButtonIsEnabled_; }
  /// Shows the player now logged in: the Facebook one (asked of the manager), else the guest.
  void updateViewController();
  void setUserImage(std::shared_ptr<platform::ui::Image> image, const std::string& name);
  void handleFacebookButtonWasPressed();
  void cancelExhibition();

  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;

  std::shared_ptr<platform::ui::ImageView> userImageView;
  std::shared_ptr<platform::ui::Label> userNameLabel;
  std::shared_ptr<platform::ui::Label> facebookButtonLabel;

 private:
  OrbFacebookManager& facebook() const;
  GuestManager& guest() const;

  Collaborators c_;
  OrbFacebookUserAccountViewControllerParentEventListener* parent_ = nullptr;
  bool logoutButtonIsEnabled_ = false;
};

}  // namespace velkor
