// The popup of a new game: a random opponent (or one after a rewarded video once the day's random
// games are used up), a Facebook friend, or a link to send. A tap on its dimmed background goes
// back to the menu. The flow keeps it and adds its view over the screen in front.
#pragma once

#include <functional>
#include <memory>

#include "multiplayer/flow/MultiplayerFlowHost.hpp"
#include "screenbase/MultiplayerInterfaceViewController.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookRandomInterfaceProtocol.hpp"

namespace velkor {

class MultiplayerFlowManager;
class OrbFacebookRandomInterfaceController;

class RandomFacebookOptionPopUpViewController : public MultiplayerInterfaceViewController,
                                                public MultiplayerOptionPopup,
                                                public OrbFacebookManagerEventListener,
                                                public OrbFacebookRandomInterfaceProtocol {
 public:
  static constexpr const char* kInterface = "RandomFacebookOptionPopUpViewController";

  RandomFacebookOptionPopUpViewController() : MultiplayerInterfaceViewController(kInterface) {}
  explicit RandomFacebookOptionPopUpViewController(MultiplayerFlowManager* flow)
      : MultiplayerInterfaceViewController(kInterface), flow_(flow) {}
  ~RandomFacebookOptionPopUpViewController() override;

  /// The random-game panel behind the random button (none: the button does nothing).
  void setRandomController(std::shared_ptr<OrbFacebookRandomInterfaceController> controller);
  OrbFacebookRandomInterfaceController* randomController() const { return randomController_.get(); }

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  // MultiplayerOptionPopup: the view is about to be shown; closing takes it away.
  std::shared_ptr<platform::ui::View> popupView() override;
  void closeView() override;

  void pressedRandom();
  void pressedFacebook();
  void pressedCancel();
  void goToSeeLink();
  void pressedBackground();

  std::shared_ptr<platform::ui::View> viewRandomAvailable() override { return viewRandomAvailable_; }
  void setViewRandomAvailable(std::shared_ptr<platform::ui::View> view) override { viewRandomAvailable_ = std::move(view); }
  std::shared_ptr<platform::ui::View> viewRandomWithVideo() override { return viewRandomWithVideo_; }
  void setViewRandomWithVideo(std::shared_ptr<platform::ui::View> view) override { viewRandomWithVideo_ = std::move(view); }

  std::shared_ptr<platform::ui::View> facebookView, cancelButtonView;

 private:
  MultiplayerFlowManager& flow() const;
  void removeView();

  MultiplayerFlowManager* flow_ = nullptr;
  std::shared_ptr<OrbFacebookRandomInterfaceController> randomController_;
  std::shared_ptr<platform::ui::View> viewRandomAvailable_, viewRandomWithVideo_;
  bool setUp_ = false;
};

}  // namespace velkor
