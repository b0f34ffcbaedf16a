/*
 * Lets the player pick a world and handles what happens when it is locked. A tap reaches goWorld,
 * which either presents the world screen or gathers star counts and achievements for lockedPrompt;
 * popUpMundoLocked then shows the result as a popup with a purchase or as a plain alert. The
 * popup's answer comes back to answerPopup, which starts the purchase and has the locks refreshed.
 * Separately, doAnimationForWorld names a world whose lock is to be animated, and showLock leaves
 * that lock alone until the animation has finished.
 */
#include "shell/PickWorldViewController.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/Animator.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/Records.hpp"
#include "common/DVXAlertView.hpp"
#include "shell/LockedWorldPopUpViewController.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"

namespace velkor {

namespace {

// Text beyond 511 characters is cut. The arguments must match the pattern's placeholders in number
// and type, also in translated patterns, and strings go in as c_str().
template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// One row for each world from 4 to 12: its achievement group, the end of its product key, and
// whether the paid edition has a key of its own.
struct LockedWorld {
  int world;
  const char* group;
  const char* suffix;
  bool bothEditions;
};
constexpr LockedWorld kWorlds[] = {
    {4, "kAchivGroupUnlockHills", "unlockhills", true},      {5, "kAchivGroupUnlockBeach", "unlockbeach", true},
    {6, "kAchivGroupUnlockSavana", "unlocksavana", true},    {7, "kAchivGroupUnlockDesert2", "unlockdesert2", true},
    {8, "kAchivGroupUnlockArctic2", "unlockartctic2", true}, {9, "kAchivGroupUnlockDunes2", "unlockdunes2", true},
    {10, "kAchivGroupUnlockHills2", "unlockhills2", false},  {11, "kAchivGroupUnlockBeach2", "unlockbeach2", false},
    {12, "kAchivGroupUnlockSavanna2", "unlocksavanna2", false},
};
// Returns a pointer into the constant table, so it stays valid, or null for a world without a row,
// such as 1 to 3.
const LockedWorld* find(int world) {
  for (const LockedWorld& w : kWorlds) {
    if (w.world == world) return &w;
  }
  return nullptr;
}

}  // namespace

const char* PickWorldViewController::achievementGroupOfWorld(int world) {
  const LockedWorld* w = find(world);
  return w ? w->group : nullptr;
}

std::string PickWorldViewController::getWorldProductKey(int world, bool paidEdition) {
  const LockedWorld* w = find(world);
  if (!w) return "";
  // World 4 gives "velkorpaid.unlockhills" in the paid edition and "velkorfree.unlockhills" in the
  // free one. World 10 gives "velkorfree.unlockhills2" in both.
  const char* prefix = (w->bothEditions && paidEdition) ? "velkorpaid." : "velkorfree.";
  return std::string(prefix) + w->suffix;
}

// Works only from its arguments and shows nothing itself. The title and achievementsData feed the
// popup, while message is the text of the plain alert.
PickWorldViewController::LockedPrompt PickWorldViewController::lockedPrompt(int have, int need,
                                                                           const AchievementGroup* group, int world,
                                                                           bool worldsLocked, bool paidEdition) {
  LockedPrompt p;
  if (group && worldsLocked) {
    std::string starLabel = format(platform::localized("Get %d stars").c_str(), need);
    // With 40 stars of 50 the label gains a second line, "(You have 40 stars)", and the first
    // entry is marked "0". With 50 it keeps one line and is marked "1".
    if (have < need) {
      p.message = format("To unlock this world you need: \n - %d stars. (current: %d)", need, have);
      starLabel = format("%s\n(You have %d stars)", starLabel.c_str(), have);
    }
    p.achievementsData["kAchiv1IsComplete"] = have >= need ? "1" : "0";
    p.achievementsData["kAchiv1Label"] = starLabel;
    for (const auto& achievement : group->getAllAchievements()) {
      if (!achievement->isCompleted()) {
        p.message += format("\n - %s. (current: %d)", achievement->getDescription().c_str(), achievement->getNumber());
      }
      p.achievementsData["kAchiv2IsComplete"] = achievement->isCompleted() ? "1" : "0";
      p.achievementsData["kAchiv2Label"] = achievement->getDescription();
    }
  } else {
    p.message = format("You need %d stars to unlock this world. You have %d stars.", need, have);
  }
  p.title = format("%s is locked", Utils::getWorldName(world).c_str());
  // Does not depend on the group: a world from 4 to 12 whose group was not found still gets the
  // popup, only without achievement entries.
  p.usesPopup = world >= 4 && world <= 12 && worldsLocked;
  if (p.usesPopup) p.productKey = getWorldProductKey(world, paidEdition);
  return p;
}

Records* PickWorldViewController::records() const { return menus().progress->records(); }

void PickWorldViewController::showLock(platform::ui::View* lock, int world, bool bought) {
  // If a lock awaiting its animation were hidden here, animateLock would find it hidden and skip
  // the fade.
  if (!lock || world == doAnimationForWorld) return;
  Records* r = records();
  // Without records the world counts as locked, and only a purchase hides its lock.
  const bool open = r && r->isUnlockedMundo(world);
  lock->setHidden(open || bought);
}

void PickWorldViewController::goWorld(int world, platform::ui::View* lock) {
  // The lock view's visibility decides, not the records, so the locks must be up to date before a
  // tap. World 1 is open regardless, and so is a world with no lock view.
  const bool open = world == 1 || !lock || lock->isHidden();
  if (open) {
    if (!controladorMundo) return;
    controladorMundo->setMundo(world);
    presentViewController(controladorMundo, true);
    return;
  }
  Records* r = records();
  const int have = r ? r->nEstrelas() : 0;
  const int need = r ? r->needNEstrelasToUnlockMundo(world) : 0;
  // This local shared pointer keeps the group alive while its raw pointer is used in the call
  // below.
  std::shared_ptr<AchievementGroup> group;
  if (const char* id = achievementGroupOfWorld(world)) {
    if (AchievementsManager* m = menus().progress->achievements()) group = m->getAchievementGroup(id);
  }
  popUpMundoLocked(have, need, group.get(), world);
  menus().analytics->send(format("Tentou entrar no mundo %d travado", world));
}

void PickWorldViewController::tryToGoToWorld(int world, const std::string&, platform::ui::View* lock) {
  goWorld(world, lock);
}

void PickWorldViewController::popUpMundoLocked(int have, int need, const AchievementGroup* group, int world) {
  const LockedPrompt p = lockedPrompt(have, need, group, world, menus().progress->worldsLocked(), menus().paidEdition);
  if (p.usesPopup) {
    auto popup = std::make_shared<LockedWorldPopUpViewController>();
    popup->setMenus(&menus());
    struct Answer : CustomPopUpDelegate {
      // Held weakly, so the popup's delegate does not keep this screen alive, and an answer that
      // arrives after the screen is gone is dropped.
      std::weak_ptr<ViewController> picker;
      void customPopUp(GenericPopUpViewController&, int tag, const Parameters& params) override {
        if (auto p = std::static_pointer_cast<PickWorldViewController>(picker.lock())) p->answerPopup(tag, params);
      }
    };
    auto answer = std::make_shared<Answer>();
    answer->picker = shared_from_this();
    // The product key travels with the popup as a parameter and is read again in answerPopup.
    popup->setTitle(p.title, world, p.achievementsData, {{"productKey", p.productKey}}, answer);
    popup->showPopUp();
  } else {
    MenuAnalytics* analytics = menus().analytics;
    DVXAlertView::presentWarningWithTitle(
        p.title, p.message,
        DVXAction::actionWithTitle("OK", [analytics] { analytics->send("Mundo travado - clicou <OK> "); }), *this);
  }
  menus().analytics->send("Mundo travado popUp");
}

void PickWorldViewController::answerPopup(int tag, const CustomPopUpDelegate::Parameters& parameters) {
  if (tag == kBuyTag) {
    auto key = parameters.find("productKey");
    // An empty key means there is nothing to buy, so the answer ends here.
    if (key == parameters.end() || key->second.empty()) return;
    // Either answer reads the locks again, so a bought world opens at once.
    std::weak_ptr<ViewController> picker = shared_from_this();
    // The result tells whether the purchase was started at all. If it was not, the player gets a
    // notice and the locks are refreshed directly.
    const bool asked = menus().shop->buyProduct(key->second, kPurchaseSource, [picker] {
      if (auto p = std::static_pointer_cast<PickWorldViewController>(picker.lock())) p->updateLocks();
    });
    if (!asked) {
      DVXAlertView::presentWarningWithTitle("Store not available", "Purchases are not available in this version.",
                                            std::nullopt, *this);
      updateLocks();
    }
  } else if (tag == kMultiplayerTag) {
    goMultiplayer();
  }
}

void PickWorldViewController::goMultiplayer() {
  Records* r = records();
  const bool unlocked = r && r->isMultiplayerUnlocked();
  const bool inUse = menus().modes->shouldUseMultiplayer();
  // The player's progress is judged first: missing records count as locked, and the maintenance
  // notice appears only to someone who has unlocked multiplayer.
  if (unlocked && inUse) {
    DVXAlertView::presentWarningWithTitle("Multiplayer", "Multiplayer is not available in this version.",
                                          std::nullopt, *this);
  } else if (unlocked) {
    DVXAlertView::presentWarningWithTitle("Multiplayer is under maintenance",
                                          "Multiplayer is under maintenance. Please come back later.", std::nullopt,
                                          *this);
  } else {
    DVXAlertView::presentWarningWithTitle(
        platform::localized("Multiplayer is locked"),
        platform::localized("Complete a few races on single player to unlock multiplayer!"), std::nullopt, *this);
  }
}

void PickWorldViewController::shop() { presentShopScreen(); }

void PickWorldViewController::animateWorldTransitionWithCompletion(std::function<void(bool)> completion) {
  // Values below 1 mean that no animation is pending; the completion is then not called.
  if (doAnimationForWorld < 1) return;
  platform::ui::View* button = nullptr;
  platform::ui::View* lock = nullptr;
  getViewToMoveToAnimating(button, lock);
  auto self = std::static_pointer_cast<PickWorldViewController>(shared_from_this());
  // Holds the screen strongly until the animation ends. The world is reset only here, because
  // animateLock still needs it, and before the caller's completion, so that showLock works
  // normally for that world again.
  auto wrapped = [self, completion](bool noLock) {
    self->doAnimationForWorld = -1;
    if (completion) completion(noLock);
  };
  if (button && scrollView) {
    // Puts the button in the middle of the view without scrolling past the left edge: a centre of
    // 900 in a view 480 wide gives 660, and a centre of 100 gives 0.
    const double x = std::max(0.0, button->center().x - view().bounds().width() / 2);
    auto scroll = scrollView;
    platform::ui::View::animate(
        0.5, [scroll, x] { scroll->setContentOffset(platform::ui::Point{x, 0}, false); },
        [self, lock, wrapped](bool) { self->animateLock(lock, wrapped); });
  } else {
    animateLock(lock, wrapped);
  }
}

void PickWorldViewController::animateLock(platform::ui::View* lock, std::function<void(bool)> completion) {
  if (!lock || lock->isHidden()) {
    // Nothing to fade. The completion gets true when there is no lock view and false when the lock
    // was already hidden.
    if (completion) completion(lock == nullptr);
    return;
  }
  Records* r = records();
  if (r && r->isUnlockedMundo(doAnimationForWorld)) {
    lock->setHidden(false);
    platform::ui::View::animate(
        1.0, 0.3, platform::ui::AnimationOptionLayoutSubviews | platform::ui::AnimationOptionAllowUserInteraction,
        [lock] { lock->setAlpha(0); },
        [lock, completion](bool) {
          // Hidden before the alpha is restored, so the lock does not flash up again; with alpha
          // back at 1 it is visible the next time it is shown.
          lock->setHidden(true);
          lock->setAlpha(1);
          if (completion) completion(false);
        });
  } else if (doAnimationForWorld >= 1 && doAnimationForWorld <= 10) {
    auto it = worldActions.find(doAnimationForWorld);
    if (it == worldActions.end()) return;
    // Copied, so the delayed call does not depend on the map entry still being there.
    auto action = it->second;
    platform::ui::View::animate(0.4, [] {}, [action](bool) { action(); });
  }
}

}  // namespace velkor
