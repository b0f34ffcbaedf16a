/*
 * Shares the player's own link and opens a friend's. The link arrives through setLink, possibly
 * before the view exists, and update() redraws the screen from the stored link, names and guest
 * state, so setters store first and then call it. The send actions read the link through getLink,
 * and their composers and dialog report back through delegate callbacks. A friend's text, from the
 * popup or the paste field, passes through createGameByLink, where linkToOpen decides whether it
 * may be opened.
 */
#include "multiplayer/screens/LinkToCreateGameViewController.hpp"

#include <algorithm>
#include <cctype>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "config/RemoteConfig.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/net/PercentEncoding.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/Pasteboard.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "social/OrbFacebookDialogManager.hpp"

namespace velkor {

namespace {
// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 would give where char is signed. Such bytes can occur in a friend's text.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

// This and the accessors below choose on each call between the collaborator given and the shared
// instance, so a shared one is not touched until it is needed.
MultiplayerFlowManager& LinkToCreateGameViewController::flow() const {
  return c_.flow ? *c_.flow : MultiplayerFlowManager::sharedFlowManager();
}
GuestManager& LinkToCreateGameViewController::guests() const {
  return c_.guests ? *c_.guests : GuestManager::sharedGuestManager();
}
MultiplayerConfiguration& LinkToCreateGameViewController::configuration() const {
  return c_.configuration ? *c_.configuration : MultiplayerConfiguration::sharedMultiplayerConfiguration();
}
platform::Composers& LinkToCreateGameViewController::composers() const {
  return c_.composers ? *c_.composers : platform::Composers::shared();
}
std::string LinkToCreateGameViewController::productPage() const {
  return c_.productPageUrl ? c_.productPageUrl() : platform::ServiceSettings::shared().value("product_page_url");
}

// Makes a reference cycle that goBack breaks; a screen retained here and never sent back stays
// alive. A shared_ptr must already own the screen when this is called.
void LinkToCreateGameViewController::retainUntilClosed() {
  self_ = std::static_pointer_cast<LinkToCreateGameViewController>(shared_from_this());
}

void LinkToCreateGameViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewLoading", viewLoading);
  b.outlet("viewWithLink", viewWithLink);
  b.outlet("lblLink", lblLink);
  b.outlet("btnCopy", btnCopy);
  b.outlet("btnEmail", btnEmail);
  b.outlet("btnSMS", btnSMS);
  b.outlet("btnFacebook", btnFacebook);
  b.outlet("btnEditUserName", btnEditUserName);
  b.outlet("lblUserName", lblUserName);
  b.outlet("tfdUserName", tfdUserName);
  b.outlet("tfdLinkPasted", tfdLinkPasted);
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblSubtitleLine1", lblSubtitleLine1);
  b.outlet("lblSubtitleLine2", lblSubtitleLine2);
  b.outlet("lblEmail", lblEmail);
  b.outlet("lblSMS", lblSMS);
  b.outlet("lblShare", lblShare);
  b.outlet("lblDetailFirstLine", lblDetailFirstLine);
  b.outlet("lblPasteYourLink", lblPasteYourLink);
  b.action("goBack:", [this](platform::ui::View&) { goBack(); });
  b.action("copyLink:", [this](platform::ui::View&) { copyLink(); });
  b.action("sendEmail:", [this](platform::ui::View&) { sendEmail(); });
  b.action("sendSMS:", [this](platform::ui::View&) { sendSMS(); });
  b.action("postOnFacebookWall:", [this](platform::ui::View&) { postOnFacebookWall(); });
  b.action("createGameByPasteLink:", [this](platform::ui::View&) { createGameByPasteLink(); });
  b.action("enteredToPasteFriendsLink:", [this](platform::ui::View&) { enteredToPasteFriendsLink(); });
  b.action("editUserName:", [this](platform::ui::View&) { editUserName(); });
}

void LinkToCreateGameViewController::viewDidLoad() {
  MultiplayerInterfaceViewController::viewDidLoad();
  // Shows a link or name that was set before loading, when update() returned early and only the
  // stored values were kept.
  update();
  for (const auto& label : {lblTitle, lblSubtitleLine1, lblSubtitleLine2, lblEmail, lblSMS, lblShare}) {
    if (label) Utils::formatStarsLabelToAvengeanceFont(label.get(), static_cast<int>(label->font().pointSize()));
  }
  if (lblTitle) lblTitle->setText("Send your link to a friend");
  if (lblSMS) lblSMS->setText("SMS");
  if (lblEmail) lblEmail->setText("EMAIL");
  if (lblShare) lblShare->setText("SHARE");
  if (lblDetailFirstLine) lblDetailFirstLine->setText("By clicking on his phone/tablet, your friend will\nstart a game with you");
  if (lblPasteYourLink) lblPasteYourLink->setText("Or paste your friend's link");
  if (tfdLinkPasted) {
    // The friend's link is typed in the text popup, which holds what a paste may bring.
    tfdLinkPasted->addTarget(
        [this](platform::ui::Control&) {
          // Editing ends as soon as it begins, and the popup takes over. Its answer comes back
          // through handleText and is not read from this field.
          tfdLinkPasted->resignFirstResponder();
          askForFriendsLink();
        },
        platform::ui::ControlEventEditingDidBegin);
  }
}

void LinkToCreateGameViewController::viewWillAppear(bool animated) {
  MultiplayerInterfaceViewController::viewWillAppear(animated);
  update();
}

bool LinkToCreateGameViewController::hasLink() const { return !DataHelper::isEmpty(linkText_); }

// Prefers the short link. The long one stands in until a short one is known, so callers check
// hasLink, which looks at the long link alone.
std::string LinkToCreateGameViewController::getLink() const {
  return shortLinkText_ && !shortLinkText_->empty() ? *shortLinkText_ : linkText_;
}

// Safe to repeat, as everything is derived from stored state. Until the view is loaded it does
// nothing, and viewDidLoad calls it again.
void LinkToCreateGameViewController::update() {
  if (!isViewLoaded()) return;
  const bool link = hasLink();
  if (viewLoading) viewLoading->setHidden(link);
  if (viewWithLink) viewWithLink->setHidden(!link);
  for (const auto& button : {btnCopy, btnEmail, btnSMS, btnFacebook}) {
    if (button) button->setEnabled(link);
  }
  if (link && lblLink) lblLink->setText(getLink());
  const bool guest = guests().isCurrentlyLoggedIn();
  if (lblUserName) lblUserName->setHidden(!guest);
  if (btnEditUserName) btnEditUserName->setHidden(!guest);
  if (tfdUserName) tfdUserName->setHidden(guest);
  // Has to follow the loop above, which enables all four buttons when there is a link; in the
  // other order a guest would get the Facebook button back.
  if (guest && btnFacebook) btnFacebook->setEnabled(false);
  if (lblUserName) lblUserName->setText(userName_);
  if (tfdUserName) tfdUserName->setText(userName_);
}

void LinkToCreateGameViewController::setUserName(const std::string& name, const std::string& userId) {
  userName_ = name;
  userId_ = userId;
  update();
}

// An empty long link brings up the error popup and leaves the stored link alone, so one already on
// the screen stays usable.
void LinkToCreateGameViewController::setLink(const std::string& longLink, const std::optional<std::string>& shortLink) {
  if (DataHelper::isEmpty(longLink)) {
    flow().showPopUpWithTitle("Couldn't get link!", "Please try again later.", true);
  } else {
    linkText_ = longLink;
    if (!DataHelper::isEmpty(shortLink)) shortLinkText_ = shortLink;
    if (lblLink) lblLink->setText(getLink());
  }
  update();
}

void LinkToCreateGameViewController::copyLink() {
  if (!hasLink()) return;
  (c_.pasteboard ? *c_.pasteboard : platform::Pasteboard::shared()).setString(kPasteboardName, getLink());
}

void LinkToCreateGameViewController::sendEmail() {
  if (!hasLink()) return;
  const std::string link = getLink();
  const std::string page = productPage();
  if (platform::MailComposer::canSendMail(composers())) {
    // The member keeps the composer alive after this method returns; the finish callback releases
    // it.
    mail_ = platform::MailComposer::make(composers());
    mail_->setSubject("Let's play");
    mail_->setMessageBody("Hey, <br><br> Let's play Velkor together. If you have the latest version of the app, just click "
                          "this link using your iPhone/iPad or Android device to start a race with me:<br><a href=\"" +
                              link + "\"> " + link + " </a><br><br>Or download the latest version for free:<br><a href=\"" +
                              page + "\">" + page + "</a><br><br>Good luck!",
                          true);
    mail_->setMailComposeDelegate(this);
    mail_->present();
    return;
  }
  // Without a mail account the message goes out as a mailto address instead. That path has no
  // finish callback, so no sent e-mail is recorded for it, and nothing happens when openURL is
  // unset.
  const std::string mailto = "mailto:type your friend email?subject=Let's play velkor!&body=Click on the link to play velkor with me: " + link;
  if (c_.openURL) c_.openURL(platform::percentEncode(mailto, ":?=&@/!'"));
}

// Only Sent is counted with the configuration. Cancelled, saved or failed mail still releases the
// composer, which leaves the screen ready for another.
void LinkToCreateGameViewController::mailComposeControllerDidFinish(platform::MailComposer&,
                                                                    platform::MailComposeResult result,
                                                                    const std::optional<platform::Error>&) {
  if (result == platform::MailComposeResult::Sent) configuration().hasSendEmail();
  mail_.reset();
}

void LinkToCreateGameViewController::sendSMS() {
  if (!hasLink() || !platform::MessageComposer::canSendText(composers())) {
    DVXAlertView::presentWarningWithTitle("Device not set", "Sorry but your device cannot send SMS.", std::nullopt,
                                          parent_ ? *parent_ : static_cast<platform::ui::ViewController&>(*this));
    return;
  }
  // Held until messageComposeViewControllerDidFinish releases it, as with the mail composer.
  message_ = platform::MessageComposer::make(composers());
  message_->setBody("Let's play Velkor together. If you have the latest version of the game, click: " + getLink() +
                    " to start a race with me. Or download it for free " + productPage());
  message_->setMessageComposeDelegate(this);
  message_->present();
}

void LinkToCreateGameViewController::messageComposeViewControllerDidFinish(platform::MessageComposer&,
                                                                          platform::MessageComposeResult result) {
  if (result == platform::MessageComposeResult::Sent) configuration().hasSendAnSMS();
  message_.reset();
}

void LinkToCreateGameViewController::postOnFacebookWall() {
  if (!hasLink()) return;
  // Both lookups use the injected function when there is one and the remote settings otherwise.
  const auto flag = [this](const std::string& name) {
    if (c_.remoteFlag) return c_.remoteFlag(name);
    return RemoteConfig::sharedInstance().value(name).boolValue();
  };
  const auto text = [this](const std::string& name) {
    if (c_.remoteText) return c_.remoteText(name);
    return RemoteConfig::sharedInstance().value(name).stringValue();
  };
  std::string title, message;
  // With the flag off, title and message stay empty and the dialog is still shown with the link.
  // The two texts are looked up only when the flag is on.
  if (flag("showMessagesAtPostToMyWall")) {
    title = text("captionAtPostToMyWall");
    message = text("descriptionAtPostToMyWall");
  }
  (c_.dialogs ? *c_.dialogs : OrbFacebookDialogManager::sharedOrbFacebookDialogManager())
      .showPostToMyWallDialog(userId_, title, message, getLink(), *this);
}

// Any status other than kPosted, such as a dismissed dialog, leaves the configuration unchanged.
void LinkToCreateGameViewController::handleFinishedDialogActionWithStatus(int status) {
  if (status == kPosted) configuration().hasSendAnFB();
}

// Passing this as the delegate brings the answer back to handleText or handleCancelPressed.
void LinkToCreateGameViewController::askForFriendsLink() {
  flow().showPopUpToEnterTextTitle("Enter your friend's link to start a game.", this);
}

void LinkToCreateGameViewController::enteredToPasteFriendsLink() {
  if (tfdLinkPasted) tfdLinkPasted->resignFirstResponder();
  askForFriendsLink();
}

// A missing text is treated as an empty one, which is below the minimum length and so ends in the
// "Not a valid link" warning.
void LinkToCreateGameViewController::handleText(const std::optional<std::string>& text) {
  createGameByLink(text.value_or(std::string()));
}

void LinkToCreateGameViewController::handleCancelPressed() {
  if (tfdLinkPasted) tfdLinkPasted->resignFirstResponder();
}

void LinkToCreateGameViewController::createGameByPasteLink() {
  createGameByLink(tfdLinkPasted ? tfdLinkPasted->text() : std::string());
}

// Returns the text in its original case; the folded copy serves only for comparing, since paths
// can be case-sensitive. The minimum applies to the text as entered: 11 characters are refused, 12
// go on to the other checks.
std::optional<std::string> LinkToCreateGameViewController::linkToOpen(const std::string& text) {
  if (text.size() < kMinLinkLength) return std::nullopt;
  const std::string folded = lower(text);
  std::string link = text;
  if (!startsWith(folded, "http") && !startsWith(folded, "velkor://")) link = "http://" + text;
  // Only web links and the game's own: the text comes from someone else.
  const std::string scheme = lower(link.substr(0, link.find(':')));
  if (scheme != "http" && scheme != "https" && scheme != "velkor") return std::nullopt;
  if (link.size() > kMaxLinkLength || DataHelper::isEmpty(link)) return std::nullopt;
  // Whitespace is not trimmed, so even a trailing space or line break makes the link invalid.
  if (link.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;
  return link;
}

void LinkToCreateGameViewController::createGameByLink(const std::string& text) {
  const std::optional<std::string> link = linkToOpen(text);
  if (!link) {
    DVXAlertView::presentWarningWithTitle("Not a valid link", "The link entered is not valid.", std::nullopt,
                                          parent_ ? *parent_ : static_cast<platform::ui::ViewController&>(*this));
    return;
  }
  if (startsWith(lower(*link), "velkor://")) {
    if (c_.openGameLink) c_.openGameLink(*link);
  } else if (c_.openURL) {
    c_.openURL(*link);
  }
}

void LinkToCreateGameViewController::editUserName() {
  // The guest's name is the menu's to change, as its own button does.
  if (auto* menu = dynamic_cast<EnterTextPopUpDelegate*>(flow().rootController())) {
    flow().showPopUpToEnterTextTitle("Enter user name:", menu);
  }
}

// A caller must not use the screen afterwards unless it holds its own reference. If the screen was
// never retained, self_ is empty and only the view is removed.
void LinkToCreateGameViewController::goBack() {
  if (isViewLoaded()) view().removeFromSuperview();
  // Released last: this call may be the one that ends the screen.
  auto keep = std::move(self_);
}

}  // namespace velkor
