/*
 * Shows one gift as a list row and carries out its button. updateWithGift binds the row to a gift
 * and a parent, and the other methods work from that pair. Pressing the button grants a voucher,
 * starts a track or sends a gift back, depending on the kind, and giftUsed runs once that step has
 * succeeded. Pictures, track starts and sent gifts answer through callbacks that hold the cell
 * weakly and check that it still shows the same gift.
 */
#include "social/GiftListCell.hpp"

#include <algorithm>
#include <cctype>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/Gift.hpp"
#include "social/GiftListInterfaceClasses.hpp"
#include "social/GiftListViewController.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftUtils.hpp"

namespace velkor {

namespace {

std::string upper(std::string text) {
  // Works byte by byte, so letters that take several UTF-8 bytes are not converted as whole
  // letters. The unsigned char parameter keep toupper within its defined range.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The sender's name put in place of "%@" as plain text: a name is another player's input.
std::string withSender(const std::string& pattern, const std::string& name) {
  // Only the first "%@" is replaced and the inserted name is not scanned again, so a name that
  // itself contains "%@" appears as typed. A pattern without the mark comes back unchanged.
  std::string out = pattern;
  const auto at = out.find("%@");
  if (at != std::string::npos) out.replace(at, 2, name);
  return out;
}

}  // namespace

// Returns a cell or throws, never null: an interface whose root is another class ends in
// InterfaceError.
std::shared_ptr<GiftListCell> GiftListCell::make() {
  registerGiftListInterfaceClasses();
  auto cell = std::dynamic_pointer_cast<GiftListCell>(platform::ui::InterfaceLoader::loadSelfOwned(kInterfaceName));
  if (!cell) throw platform::ui::InterfaceError(std::string(kInterfaceName) + ": the root view is not a GiftListCell");
  return cell;
}

// These texts are passed through platform::localized by updateWithGift, so they serve as its
// lookup texts as well. Only line1 has the sender filled in; a "%@" in another field would be
// shown literally.
GiftListCell::Texts GiftListCell::textsFor(std::int32_t type) {
  switch (type) {
    case GiftUtils::kOneMoreTrack: return {"%@ has sent an extra level", "ONE EXTRA TRACK", "COLLECT", "GOT IT"};
    case GiftUtils::kSpecificTrack: return {"%@ has sent an amazing level", "CHECK THIS AMAZING TRACK!", "PLAY", "PLAYED"};
    case GiftUtils::kAskForTracks: return {"%@ has asked for your help", "HELP ME GET MORE TRACKS", "SEND HELP", "THANKS"};
    default: return {"%@ has sent a gift", "AWESOME!", "What?", "THANKS"};
  }
}

void GiftListCell::bindInterface(platform::ui::InterfaceBindings& b) {
  // The other methods test most outlets for null before use, so a view that is not connected is
  // passed over.
  b.outlet("imgFriend", imgFriend);
  b.outlet("lblLine1", lblLine1);
  b.outlet("lblLine2", lblLine2);
  b.outlet("btnAction", btnAction);
  b.outlet("lblButtonText", lblButtonText);
  b.outlet("lblTextBehindButton", lblTextBehindButton);
  b.outlet("lblTimeToExpire", lblTimeToExpire);
  b.outlet("imgBackground", imgBackground);
  b.action("doButtonAction:", [this](platform::ui::View&) { doButtonAction(); });
  b.action("showExplanation:", [this](platform::ui::View&) { showExplanation(); });
}

void GiftListCell::styleLabels() {
  for (auto* label : {lblLine1.get(), lblLine2.get(), lblButtonText.get(), lblTextBehindButton.get(), lblTimeToExpire.get()}) {
    Utils::formatStarsLabelToAvengeanceFont(label);
  }
}

void GiftListCell::updateWithGift(const std::shared_ptr<Gift>& gift, GiftListViewController* parent, bool isFirst,
                                  bool isLast) {
  // An equal gift leaves the row untouched and asks for no picture again. The comparison is Gift's
  // own, by sender, kind and data, not by pointer.
  if (gift && giftOnThisCell_ && *giftOnThisCell_ == *gift) return;
  giftOnThisCell_ = gift;
  parent_ = parent;
  // A null gift unbinds the row: what was drawn stays, but the button and the countdown do nothing
  // from here on.
  if (!gift) return;
  // A row that is both first and last needs its own picture, so that case is tested before the
  // single ones.
  const char* background = isFirst && isLast ? "giftlist_cell_one.png"
                           : isFirst         ? "giftlist_cell_topo.png"
                           : isLast          ? "giftlist_cell_bottom.png"
                                             : "giftlist_cell_middle.png";
  if (imgBackground) imgBackground->setImage(platform::ui::Image::named(background));
  styleLabels();
  if (imgFriend) {
    imgFriend->setCornerRadius(5);
    imgFriend->setBorderWidth(1);
    imgFriend->setBorderColor(platform::ui::Color::rgba(156 / 255.0f, 40 / 255.0f, 0, 1));
    // The cell must be owned by a shared_ptr, or shared_from_this throws. The weak pointer lets
    // the cell go away while the picture is still on its way.
    std::weak_ptr<GiftListCell> self = std::static_pointer_cast<GiftListCell>(shared_from_this());
    if (parent) {
      parent->session().requestUserSquarePictureByFBId(
          gift->senderId(), [self, gift](const std::shared_ptr<platform::ui::Image>& image, const std::string&, const auto&) {
            auto s = self.lock();
            // By the time the picture arrives the row may have been given another gift. Comparing
            // pointers drops the late answer, which would otherwise put the wrong face on the row.
            if (s && image && s->giftOnThisCell_ == gift && s->imgFriend) s->imgFriend->setImage(image);
          });
    }
  }
  const Texts texts = textsFor(gift->type());
  if (lblLine1) lblLine1->setText(upper(withSender(platform::localized(texts.line1), gift->senderName())));
  if (lblLine2) lblLine2->setText(upper(platform::localized(texts.line2)));
  if (lblButtonText) lblButtonText->setText(upper(platform::localized(texts.button)));
  if (lblTextBehindButton) lblTextBehindButton->setText(upper(platform::localized(texts.behindButton)));
  // The button with its text and the remaining time exclude each other: an unused gift shows the
  // first, a used one the second.
  const bool used = gift->isUsed();
  if (btnAction) btnAction->setHidden(used);
  if (lblButtonText) lblButtonText->setHidden(used);
  if (lblTimeToExpire) lblTimeToExpire->setHidden(!used);
  updateTimeToExpire();
}

void GiftListCell::doButtonAction() {
  if (!giftOnThisCell_ || !parent_ || giftOnThisCell_->isUsed()) return;
  std::weak_ptr<GiftListCell> self = std::static_pointer_cast<GiftListCell>(shared_from_this());
  // Keeps the gift alive for the callbacks below and lets them tell whether the row has moved on
  // to another one.
  const auto gift = giftOnThisCell_;
  switch (gift->type()) {
    case GiftUtils::kOneMoreTrack: {
      GiftHost* host = parent_->host();
      // The voucher comes first: if there is no host or it refuses, the gift stays unused and the
      // button stays for another try.
      if (!host || !host->addTrackVouchers(1)) return;
      giftUsed();
      parent_->refreshParent();
      break;
    }
    case GiftUtils::kSpecificTrack: {
      const auto id = gift->userLevelId();
      // Reached when "tc" is present but is not 32 hexadecimal digits, which deserializeGiftUnit
      // lets through. Such a gift can't be played, so it is used up at once and the text behind
      // the button says so.
      if (!id) {
        giftUsed();
        if (lblTextBehindButton) lblTextBehindButton->setText(kOpss);
        return;
      }
      parent_->askParentToPlayById(*id, [self, gift](bool started) {
        auto s = self.lock();
        // The gift is used up only if the track really started; after a failed start the button is
        // still there.
        if (started && s && s->giftOnThisCell_ == gift) s->giftUsed();
      });
      break;
    }
    case GiftUtils::kAskForTracks:
      // Help is answered with a one-more-track gift to the asker, and the request counts as used
      // only when that gift was sent.
      parent_->gifts().sendGift(GiftUtils::kOneMoreTrack, gift->senderId(),
                                [self, gift](bool sent, const std::optional<platform::FacebookError>&) {
                                  auto s = self.lock();
                                  if (sent && s && s->giftOnThisCell_ == gift) s->giftUsed();
                                });
      break;
    default:
      break;
  }
}

// Needs a bound gift and parent, which it uses without a test; doButtonAction checks both before
// any path leads here.
void GiftListCell::giftUsed() {
  if (btnAction) btnAction->setHidden(true);
  if (lblButtonText) lblButtonText->setHidden(true);
  GiftManager& gifts = parent_->gifts();
  // The id has to be on the delete list before deleteGifts is called.
  gifts.addRequestIdToDeleteList(giftOnThisCell_->appRequestId(), true);
  gifts.deleteGifts();
  if (lblTimeToExpire) lblTimeToExpire->setHidden(false);
  updateTimeToExpire();
}

void GiftListCell::showExplanation() {
  platform::ui::ViewController* top = platform::ui::Application::shared().keyWindow().topViewController();
  // With no controller to present on, the tap does nothing.
  if (!top) return;
  DVXAlertView::presentWarningWithTitle(
      platform::localized("One gift per period"),
      platform::localized("This is the time remaining before you can receive another gift of this kind from your friend."),
      DVXAction::actionWithTitle(platform::localized("OK")), *top);
}

void GiftListCell::updateTimeToExpire() {
  // An unused gift has no countdown, so the label keeps its text until there is a use date.
  if (!giftOnThisCell_ || !giftOnThisCell_->isUsed() || !lblTimeToExpire || !parent_) return;
  GiftManager& gifts = parent_->gifts();
  // Period and current time both come from the manager. With a period of 86400 s and a gift used
  // 3600 s ago, 82800 s remain and the label reads "23:00".
  lblTimeToExpire->setText(giftOnThisCell_->countDownToExpireAsString(gifts.getTimeToExpireGift(), gifts.now()));
}

}  // namespace velkor
