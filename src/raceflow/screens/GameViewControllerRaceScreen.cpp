// What the race rules tell the race screen: most of it lands on the outlets, which the frame tick
// copies onto the views; the end panels' own views are set at once.
#include "platform/ui/Button.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"

namespace velkor {

namespace {

// Stands in for a comment that arrives with an empty image name.
constexpr const char* kDefaultAvatar = "VKMulti_barra-avatar.png";

// Accepts a null view, so the callers below need no check of their own when an outlet was never
// connected.
void setShown(const std::shared_ptr<platform::ui::View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

}  // namespace

void GameViewController::showStartTexts() {
  waitingText.hidden = false;
  lblSecondLineInitialText.hidden = false;
}

void GameViewController::hideStartTexts() {
  waitingText.hidden = true;
  lblSecondLineInitialText.hidden = true;
}

void GameViewController::setStartText(const std::string& text) { waitingText.text = text; }

void GameViewController::setSecondStartText(const std::string& text) { lblSecondLineInitialText.text = text; }

// The zoom-on button is hidden whatever the arguments say; only the other two follow them. With
// (true, false) the zoom-off button alone is left visible.
void GameViewController::setZoomAndShopButtons(bool zoomOffShown, bool shopShown) {
  botaoZoomOn.hidden = true;
  botaoZoomOff.hidden = !zoomOffShown;
  btnInGameShop.hidden = !shopShown;
}

void GameViewController::setRetryButtonShown(bool shown) { viewBtnRetry.hidden = !shown; }

void GameViewController::showBrakeHint() { hintUseBreaksView.hidden = false; }

void GameViewController::hideBrakeHint() { hintUseBreaksView.hidden = true; }

// The two finger pictures exclude each other, while the glow and the stop sign go with the pressed
// finger.
void GameViewController::setBrakeHintPressing(bool pressing) {
  hintUseBreaksFingerUp.hidden = pressing;
  hintUseBreaksFingerDown.hidden = !pressing;
  hintUseBreaksGlowingBackground.hidden = !pressing;
  hintUseBreaksStopSign.hidden = !pressing;
  // setBrakeHintGlow may have left the glow at a lower alpha, so each press starts again from full
  // strength. On release the value can stay, since the glow is hidden.
  if (pressing) hintUseBreaksGlowingBackground.alpha = 1.0f;
}

void GameViewController::setBrakeHintGlow(float alpha) { hintUseBreaksGlowingBackground.alpha = alpha; }

void GameViewController::showComment(CommentSlot slot, const RaceComment& comment) {
  CommentOutlet& bubble = slot == CommentSlot::First ? firstCommentView : secondCommentView;
  bubble.hidden = false;
  // setCommentsAlpha may have faded this bubble earlier; without the reset a new comment would
  // appear at that old alpha.
  bubble.alpha = 1.0f;
  bubble.text = comment.text;
  bubble.image = comment.image.empty() ? kDefaultAvatar : comment.image;
  bubble.nickname = comment.nickname;
}

void GameViewController::hideComments() {
  firstCommentView.hidden = true;
  secondCommentView.hidden = true;
}

// Judged by the first bubble's hidden flag alone. Alpha plays no part: bubbles faded to 0 still
// count as shown until hideComments runs.
bool GameViewController::commentsShown() const { return !firstCommentView.hidden; }

void GameViewController::setCommentsAlpha(float alpha) {
  firstCommentView.alpha = alpha;
  secondCommentView.alpha = alpha;
}

// The end panel is brought up first, then its content is chosen. Each view is compared with the
// content separately, so showing one result also hides the other.
void GameViewController::showEndPanel(EndPanelContent content) {
  showFimDaFaseView();
  setShown(fimDaFaseRaceView, content == EndPanelContent::RaceResult);
  if (fimDaFaseWatchView) fimDaFaseWatchView->setHidden(content != EndPanelContent::ReplayResult);
}

void GameViewController::hideEndPanel() { hideFimDaFaseView(); }

bool GameViewController::endPanelShown() const { return !endOfLevelView.hidden; }

void GameViewController::setCustomLevelButtonsShown(bool shown) { setShown(viewFimDaFaseButtonsForCustom, shown); }

void GameViewController::setMultiplayerButtonShown(bool shown) { setShown(btnMultiplayerFimDaFase, shown); }

void GameViewController::setMultiplayerEndPanelShown(bool shown) { setShown(fimDaFaseMultiplayerView, shown); }

void GameViewController::updateShareButton(bool turnWon) {
  // The friendship check runs only after a won turn, because && stops at the first false.
  if (shareButton) shareButton->setHidden(!(turnWon && checkIfMustShowShareButtonBasedOnOponentFriendship()));
}

void GameViewController::setCommentButtonShown(bool shown) { setShown(tfdEnterComments, shown); }

}  // namespace velkor
