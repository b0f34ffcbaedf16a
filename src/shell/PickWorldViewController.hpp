// The base of the world pickers: a world opens when its lock image is hidden; a locked world
// explains what it needs (stars, an achievement group) and, for worlds 4 to 12, offers to buy it
// in the locked-world popup. It also plays the unlock animation of a world the last race opened.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"
#include "screenbase/CustomPopUpDelegate.hpp"

namespace velkor {

class AchievementGroup;
class WorldViewController;

class PickWorldViewController : public BaseViewController {
 public:
  static constexpr int kBuyTag = 3;
  static constexpr int kMultiplayerTag = 2;
  /// The purchase source the shop reports for a world bought here.
  static constexpr const char* kPurchaseSource = "WorldScreen";

  using BaseViewController::BaseViewController;

  /// What a locked-world prompt shows: the popup's rows, or the warning's text.
  struct LockedPrompt {
    std::string title;
    std::string message;
    std::map<std::string, std::string> achievementsData;  ///< "kAchiv1IsComplete" ("1"/"0"), "kAchiv1Label", …
    bool usesPopup = false;
    std::string productKey;
  };
  /// The prompt's texts for a world (no screen involved).
  static LockedPrompt lockedPrompt(int have, int need, const AchievementGroup* group, int world, bool worldsLocked,
                                   bool paidEdition);
  static std::string getWorldProductKey(int world, bool paidEdition);
  static const char* achievementGroupOfWorld(int world);

  void tryToGoToWorld(int world, const std::string& group, platform::ui::View* lock);
  void popUpMundoLocked(int have, int need, const AchievementGroup* group, int world);
  void showLock(platform::ui::View* lock, int world, bool bought);
  virtual void updateLocks() {}
  /// The button and lock of `doAnimationForWorld` on this screen; none when it has no button for it.
  virtual void getViewToMoveToAnimating(platform::ui::View*& button, platform::ui::View*& lock) {}
  void animateWorldTransitionWithCompletion(std::function<void(bool noLock)> completion);
  void animateLock(platform::ui::View* lock, std::function<void(bool noLock)> completion);
  /// The locked-world popup's answer.
  void answerPopup(int tag, const CustomPopUpDelegate::Parameters& parameters);
  void goMultiplayer();
  void shop();

  /// The level list every picker presents.
  std::shared_ptr<WorldViewController> controladorMundo;
  std::shared_ptr<platform::ui::ScrollView> scrollView;
  /// Each picker clears it when its view loads, except the hard-worlds screen, which is armed
  /// before its view exists.
  int doAnimationForWorld = -1;
  /// The world buttons' actions by world number, for the unlock animation's prompt.
  std::map<int, std::function<void()>> worldActions;

 protected:
  Records* records() const;
  /// Opens an open world, else runs the prompt and the "tried a locked world" event.
  void goWorld(int world, platform::ui::View* lock);
};

}  // namespace velkor
