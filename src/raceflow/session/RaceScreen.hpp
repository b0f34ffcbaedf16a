// What the race rules tell the screen a race is shown on: the start texts, the in-race buttons, the
// brake hint, a versus race's comment bubbles and the end-of-race panels. The rules decide when;
// the screen decides how it looks. The application's race screen implements it; a race run without
// screens has none, and a test may hand in one that only records what it was told.
#pragma once

#include <string>

namespace velkor {

/// A comment bubble of a versus race: the comment, its writer's picture file (empty: the screen's
/// default picture) and name.
struct RaceComment {
  std::string text;
  std::string image;
  std::string nickname;
};

class RaceScreen {
 public:
  enum class CommentSlot { First, Second };
  /// What the race result panel shows: this race's result, or the end of a watched replay.
  enum class EndPanelContent { RaceResult, ReplayResult };

  virtual ~RaceScreen() = default;

  // The two start texts ("Touch to start" and the line under it: the best time, a replay's title).
  virtual void showStartTexts() = 0;
  virtual void hideStartTexts() = 0;
  virtual void setStartText(const std::string& text) = 0;
  virtual void setSecondStartText(const std::string& text) = 0;

  // The in-race buttons.
  /// The zoom buttons and the in-race shop button as a race waits or starts; the zoom-in button,
  /// which only the screen's own zoom shows, goes in either case.
  virtual void setZoomAndShopButtons(bool zoomOffShown, bool shopShown) = 0;
  virtual void setRetryButtonShown(bool shown) = 0;
  /// Whether the zoom-out button may show at all.
  virtual void enableZoomOff() = 0;
  virtual void disableZoomOff() = 0;
  virtual void setBotaoPauseHidden(bool hidden) = 0;

  // The animated hint that teaches the brake.
  virtual void showBrakeHint() = 0;
  virtual void hideBrakeHint() = 0;
  /// The hint's step changed: the finger up (false) or pressing the brake (true).
  virtual void setBrakeHintPressing(bool pressing) = 0;
  /// The glow behind the pressing finger fading out.
  virtual void setBrakeHintGlow(float alpha) = 0;

  // A versus race's comment bubbles, faded out as the race starts.
  virtual void showComment(CommentSlot slot, const RaceComment& comment) = 0;
  virtual void hideComments() = 0;
  /// Whether the first bubble is still showing.
  virtual bool commentsShown() const = 0;
  virtual void setCommentsAlpha(float alpha) = 0;

  // The end-of-race panels.
  virtual void showEndPanel(EndPanelContent content) = 0;
  virtual void hideEndPanel() = 0;
  virtual bool endPanelShown() const = 0;
  /// The button row of a user-made level's result panel (gift this track).
  virtual void setCustomLevelButtonsShown(bool shown) = 0;
  /// The result panel's multiplayer button.
  virtual void setMultiplayerButtonShown(bool shown) = 0;
  virtual void setMultiplayerEndPanelShown(bool shown) = 0;
  /// The multiplayer panel's share button: only for a won turn, and only where the screen finds
  /// the opponent a friend who has the game.
  virtual void updateShareButton(bool turnWon) = 0;
  /// The multiplayer panel's comment button.
  virtual void setCommentButtonShown(bool shown) = 0;

  // What the screen adds around a race end; a screen without rankings, offers or banners ignores it.
  /// The friends rankings beside a single-player result.
  virtual void setupSinglePlayerRanking() {}
  virtual void addStampOfSpecialOfferIfNecessary() {}
  virtual void removeStampOfSpecialOffer() {}
  virtual void createBanners() {}
  /// Show false hides every banner; true moves them into the multiplayer or the single-player panel.
  virtual void updateBannerToCorrectScreen(bool /*multiplayer*/, bool /*shouldShowBanner*/) {}
  /// The bike offered during play after repeated failures, and the failures and finishes it counts.
  virtual void offerBikeOnGameplay() {}
  virtual void removeOfferBikeOnGameplay() {}
  virtual void failedLevel() {}
  virtual void finishedLevel() {}

 protected:
  RaceScreen() = default;
  RaceScreen(const RaceScreen&) = default;
  RaceScreen& operator=(const RaceScreen&) = default;
};

}  // namespace velkor
