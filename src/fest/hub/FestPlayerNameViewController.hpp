// The screen between a device without a tournaments player and the hub: the player types a name
// and creates a player, or connects Facebook and either recovers the player that account owns or
// creates one already linked to it. Exactly one of its two blocks runs, once, as it closes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "screenbase/BaseViewController.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class FestConfigurations;
class FestFacebookAssociation;
class FestTutorialManager;
class OrbFacebookManager;

// Must be owned by a shared_ptr before it is shown or finished, because presenting, succeed() and
// fail() call shared_from_this().
class FestPlayerNameViewController : public BaseViewController, public OrbFacebookManagerEventListener {
 public:
  using Success = std::function<void(const platform::Json& player, bool created)>;
  using Failure = std::function<void()>;

  FestPlayerNameViewController(std::shared_ptr<FestFacebookAssociation> association, FestConfigurations* configs,
                               FestTutorialManager* tutorial, OrbFacebookManager* facebook = nullptr,
                               std::function<void()> buttonSound = {});
  ~FestPlayerNameViewController() override;
  std::string className() const override { return "FestPlayerNameViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  // Takes over both blocks, replacing any set earlier. Either may be empty; an empty one is
  // skipped when the screen finishes.
  void showOnTopOfController(platform::ui::ViewController& host, Success success, Failure failure);
  void pressedDone();
  void pressedBack();
  void facebook();
  // Answers whether the field may apply an edit, given its current text and the replacement; the
  // rule itself lives in FestPlayerName.
  bool shouldChangeCharacters(const std::string& current, const std::string& replacement) const;

  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;
  void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) override;

  bool isCreatingPlayer() const { return isCreatingPlayer_; }
  bool facebookConnectedAndNotAssociated() const { return facebookConnectedAndNotAssociated_; }
  bool isLoading() const { return loading_; }

  // Filled by bindInterface(). The code tests each before use, so a layout without one of them
  // still works.
  std::shared_ptr<platform::ui::TextField> textFieldName;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicator;
  std::shared_ptr<platform::ui::Button> btnFacebook, btnDone;
  std::shared_ptr<platform::ui::View> viewFBButton, viewFBLoggedIn;
  std::shared_ptr<platform::ui::Label> lblFBName;
  std::shared_ptr<platform::ui::ImageView> imgFBPic, imgFBIcon;

 private:
  void createPlayer(const std::string& name);
  void setLoading(bool on);
  void askRecovery(const std::string& playerId);
  void recover(const std::string& playerId);
  void succeed(const platform::Json& player, bool created);
  void fail();
  void close();
  void playButtonSound() const;
  OrbFacebookManager& facebookManager() const;
  bool live() const { return *alive_; }

  // May be null: facebook() then does nothing, and players are created without a link.
  std::shared_ptr<FestFacebookAssociation> association_;
  // These three are borrowed, not owned, so whoever passes them in must keep them valid for as
  // long as this screen can use them. Null configurations make creation and recovery fail, a null
  // tutorial is skipped, and a null manager means the shared instance.
  FestConfigurations* configs_;
  FestTutorialManager* tutorial_;
  OrbFacebookManager* facebook_;
  std::function<void()> buttonSound_;
  // At most one of the pair is called, and both are emptied before that call.
  Success success_;
  Failure failure_;
  // Set only when a look-up finds that no player owns the connected account.
  bool facebookConnectedAndNotAssociated_ = false;
  // True from an accepted Done press until its error alert is confirmed or the request is
  // answered.
  bool isCreatingPlayer_ = false;
  bool loading_ = false;
  std::optional<OrbFacebookUser> currentFacebookUser_;
  // Callbacks hold this weakly and test the value too, which covers the time while the destructor
  // is running.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
