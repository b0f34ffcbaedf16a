// The new-game link screen: the player's link (short when the shortener answered), sent by SMS,
// e-mail or a wall post, or copied; and a friend's link taken in to start a game. The screen owns
// itself while its view is shown, from the flow's showing it until Back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "multiplayer/flow/EnterTextPopUpDelegate.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowHost.hpp"
#include "platform/system/Composers.hpp"
#include "screenbase/MultiplayerInterfaceViewController.hpp"
#include "social/OrbFacebookDialogManagerEventListener.hpp"

namespace velkor {

class GuestManager;
class MultiplayerConfiguration;
class MultiplayerFlowManager;
class OrbFacebookDialogManager;

namespace platform {
class Pasteboard;
}

namespace platform::ui {
class Button;
class Label;
class TextField;
class View;
}  // namespace platform::ui

class LinkToCreateGameViewController : public MultiplayerInterfaceViewController,
                                       public MultiplayerLinkScreen,
                                       public GameLevelManagerGetLinkDelegate,
                                       public platform::MailComposeDelegate,
                                       public platform::MessageComposeDelegate,
                                       public OrbFacebookDialogManagerEventListener,
                                       public EnterTextPopUpDelegate {
 public:
  static constexpr const char* kInterface = "LinkToCreateGameViewController";
  static constexpr const char* kPasteboardName = "general";
  /// The longest friend's link opened.
  static constexpr std::size_t kMaxLinkLength = 2048;
  static constexpr std::size_t kMinLinkLength = 12;

  /// What the screen works with; each one left unset is the application's.
  struct Collaborators {
    MultiplayerFlowManager* flow = nullptr;
    GuestManager* guests = nullptr;
    MultiplayerConfiguration* configuration = nullptr;
    platform::Composers* composers = nullptr;
    platform::Pasteboard* pasteboard = nullptr;
    OrbFacebookDialogManager* dialogs = nullptr;
    /// The game's web page named in the e-mail and SMS texts.
    std::function<std::string()> productPageUrl;
    /// A remote setting's flag and text by name (unset: the remote settings).
    std::function<bool(const std::string&)> remoteFlag;
    std::function<std::string(const std::string&)> remoteText;
    /// Opens a link of the game's own scheme as the system would hand it back.
    std::function<void(const std::string&)> openGameLink;
    /// Opens any other address (unset: nothing is opened).
    std::function<void(const std::string&)> openURL;
  };

  LinkToCreateGameViewController() : MultiplayerInterfaceViewController(kInterface) {}
  explicit LinkToCreateGameViewController(Collaborators collaborators)
      : MultiplayerInterfaceViewController(kInterface), c_(std::move(collaborators)) {}

  /// Called by whoever shows the screen: it owns itself until Back.
  void retainUntilClosed();

  // MultiplayerLinkScreen
  std::shared_ptr<platform::ui::ViewController> controller() override { return shared_from_this(); }
  GameLevelManagerGetLinkDelegate& linkDelegate() override { return *this; }
  void update() override;
  void setUserName(const std::string& name, const std::string& userId) override;
  void setParentController(platform::ui::ViewController* parent) override { parent_ = parent; }

  void setLink(const std::string& longLink, const std::optional<std::string>& shortLink) override;
  std::string getLink() const;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void goBack();
  void copyLink();
  void sendEmail();
  void sendSMS();
  void postOnFacebookWall();
  void createGameByPasteLink();
  void enteredToPasteFriendsLink();
  /// A guest's name, changed through the menu.
  void editUserName();
  /// A friend's link: opened when it makes a valid address, else "Not a valid link".
  void createGameByLink(const std::string& text);
  /// What a friend's text opens, or none when it is not a valid link.
  static std::optional<std::string> linkToOpen(const std::string& text);

  void mailComposeControllerDidFinish(platform::MailComposer& composer, platform::MailComposeResult result,
                                      const std::optional<platform::Error>& error) override;
  void messageComposeViewControllerDidFinish(platform::MessageComposer& composer,
                                             platform::MessageComposeResult result) override;
  void handleFinishedDialogActionWithStatus(int status) override;
  void handleText(const std::optional<std::string>& text) override;
  void handleCancelPressed() override;

  std::shared_ptr<platform::ui::View> viewLoading, viewWithLink;
  std::shared_ptr<platform::ui::Label> lblLink, lblUserName, lblTitle, lblSubtitleLine1, lblSubtitleLine2, lblEmail,
      lblSMS, lblShare, lblDetailFirstLine, lblPasteYourLink;
  std::shared_ptr<platform::ui::Button> btnCopy, btnEmail, btnSMS, btnFacebook, btnEditUserName;
  std::shared_ptr<platform::ui::TextField> tfdUserName, tfdLinkPasted;

 private:
  MultiplayerFlowManager& flow() const;
  GuestManager& guests() const;
  MultiplayerConfiguration& configuration() const;
  platform::Composers& composers() const;
  std::string productPage() const;
  bool hasLink() const;
  void askForFriendsLink();

  Collaborators c_;
  std::string linkText_;
  std::optional<std::string> shortLinkText_;
  std::string userName_, userId_;
  platform::ui::ViewController* parent_ = nullptr;
  std::shared_ptr<LinkToCreateGameViewController> self_;
  std::shared_ptr<platform::MailComposer> mail_;
  std::shared_ptr<platform::MessageComposer> message_;
};

}  // namespace velkor
