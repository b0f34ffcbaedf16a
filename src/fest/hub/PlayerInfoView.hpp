// The hub's level balloon: the player's level, an XP bar with the XP earned in the level and the
// XP still missing, and the Facebook part (the link button, or the linked account's name and
// picture, or both). It only lays out what the hub hands it; the hub owns the numbers, the link
// state and what the Facebook button does. Its content comes from the interface file
// "PlayerInfoView", loaded into the view the hub's file places.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class OrbFacebookManager;

class PlayerInfoView : public platform::ui::View,
                       public platform::ui::InterfaceOwner,
                       public OrbFacebookManagerEventListener {
 public:
  static constexpr std::int32_t kLastLevelXP = 2147483647;

  using View::View;
  std::string className() const override { return "PlayerInfoView"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  /// Loads the content once and keeps where the Facebook button stands in the small balloon.
  void awakeFromNib();
  /// Stores the values; draws nothing until `updateLevelBalloon`.
  void setupWithCurrentLevel(std::int32_t level, std::int32_t xp, std::int32_t requiredXP,
                             std::vector<long long> fameScale);
  void updateLevelBalloon();

  void setupFacebookSynced(const std::string& facebookID);
  void setupFacebookNotAssociated();
  void setupFacebookDifferentAssociation(const std::string& facebookID);
  void showLoadingOnFBButton();
  void hideLoadingOnFBButton();
  void setFBName(const std::string& name);
  void setFBPicture(std::shared_ptr<platform::ui::Image> picture);

  void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) override;
  void handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) override;

  /// Asked for the linked account's name and picture; none: the game's manager.
  void setFacebookManager(OrbFacebookManager* manager) { facebook_ = manager; }
  /// What the Facebook button does (the hub's link flow).
  void setFacebookAction(std::function<void()> action) { facebookAction_ = std::move(action); }

  std::int32_t currentLevel() const { return currentLevel_; }
  std::int32_t currentXP() const { return currentXP_; }
  std::int32_t requiredXP() const { return requiredXP_; }
  const std::vector<long long>& fameScale() const { return fameScale_; }
  const std::string& facebookID() const { return facebookID_; }
  bool bigBalloon() const { return big_; }

  std::shared_ptr<platform::ui::ImageView> imgBalloonBG, imgBalloonXpBg, imgBalloonXpFill, imgFBPic, imgFBIcon;
  std::shared_ptr<platform::ui::Label> lblBalloonLevel, lblBalloonXpEarned, lblBalloonXpMissing, lblFBName;
  std::shared_ptr<platform::ui::View> viewFBButton, viewFBLoggedIn, viewFBButtonReference;
  std::shared_ptr<platform::ui::Button> btnFacebook;
  std::shared_ptr<platform::ui::ActivityIndicatorView> actFBButton, actFBName, actFBImage;

 private:
  void requestFacebookDetails(const std::string& facebookID);
  void enterNameLoading();
  void setBalloon(bool big);

  std::int32_t currentLevel_ = 0, currentXP_ = 0, requiredXP_ = 0;
  std::vector<long long> fameScale_;
  std::string facebookID_;
  platform::ui::Rect origFBButtonViewFrame_;
  bool loaded_ = false;
  bool big_ = false;
  OrbFacebookManager* facebook_ = nullptr;
  std::function<void()> facebookAction_;
};

}  // namespace velkor
