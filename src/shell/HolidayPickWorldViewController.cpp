/*
 * Drives the pack screen from one table: each row ties a button's action to a world number and,
 * where present, to a star label and a "new" badge. Binding files the labels and badges by world,
 * each appearance refreshes them from the records, and a tap sets the world on the shared level
 * list before presenting it.
 */
#include "shell/HolidayPickWorldViewController.hpp"

#include <string>

#include "progress/Records.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"

namespace velkor {

namespace {
// A null stars or badge means the pack has no such outlet, and a null isNew means it is never
// marked as new. isNew points to the Records method that answers for this pack.
struct Pack {
  const char* action;
  int world;
  const char* stars;
  const char* badge;
  bool (Records::*isNew)() const;
};
// World numbers key the outlet maps, so two rows with the same world would share one label and one
// badge. World 11 has a button only.
const Pack kPacks[] = {
    {"goHoliday1:", 13, "lblStarsHoliday1", nullptr, nullptr},
    {"goHoliday2:", 14, "lblStarsHoliday2", nullptr, nullptr},
    {"goSpecialPack:", 15, "lblStarsSpecialTracks", "imgWithNewOnStarsSpecialTracks", &Records::shouldShowNewOnSpecialTracks},
    {"goSpecialPack2:", 11, nullptr, nullptr, nullptr},
    {"goHalloween:", 16, "lblStarsHalloween", "imgWithNewOnStarsHalloween", &Records::shouldShowNewOnHalloween},
    {"goThanksgiving:", 17, "lblStarsThanksgiving", "imgWithNewOnStarsThanksgiving", &Records::shouldShowNewOnThanksgiving},
    {"goHoliday3:", 18, "lblStarsHoliday3", "imgWithNewOnStarsHoliday3", &Records::shouldShowNewOnHoliday3},
    {"goEaster:", 19, "lblStarsEaster", "imgWithNewOnStarsEaster", &Records::shouldShowNewOnEaster},
    {"goHoliday4:", 20, "lblStarsHoliday4", "imgWithNewOnStarsHoliday4", &Records::shouldShowNewOnHoliday4},
    {"goBikeBowl:", 21, "lblStarsBikeBowl", "imgWithNewOnStarsBikeBowl", &Records::shouldShowNewOnBikeBowl},
    {"go4thJuly:", 22, "lblStars4thJuly", "imgWithNewOnStars4thJuly", &Records::shouldShowNewOn4thJuly},
};
}  // namespace

HolidayPickWorldViewController::HolidayPickWorldViewController(const std::string& nibName)
    : BaseViewController(Utils::isIpad() ? nibName + "Ipad" : nibName) {}

void HolidayPickWorldViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  for (const Pack& p : kPacks) {
    // Indexing creates the map entry that the outlet is bound to. References into a std::map stay
    // valid as later rows add entries.
    if (p.stars) b.outlet(p.stars, stars[p.world]);
    if (p.badge) b.outlet(p.badge, badges[p.world]);
    const int world = p.world;
    b.action(p.action, [this, world](platform::ui::View&) { goPack(world); });
  }
  b.outlet("viewScrollView", viewScrollView);
  b.action("goBack:", [this](platform::ui::View&) { dismissViewController(true); });
  b.action("goShop:", [this](platform::ui::View&) { presentShopScreen(); });
}

void HolidayPickWorldViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (viewScrollView) viewScrollView->setContentSize(platform::ui::Size{Utils::isIpad() ? 1272.0 : 2057.0, 0});
  // Walks the entries made while binding, so packs without a star label are passed over.
  for (auto& [world, label] : stars) {
    Utils::formatStarsLabelToAvengeanceFont(label.get(), 11, platform::ui::Color::rgba(133 / 255.f, 60 / 255.f, 9 / 255.f, 1));
  }
}

void HolidayPickWorldViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  if (controladorMundo) controladorMundo->setShouldUseHolidayBackground(true);
  Records* r = menus().progress->records();
  for (const Pack& p : kPacks) {
    // Looked up with find, because indexing would add an empty entry for a pack without a label,
    // such as world 11.
    if (auto it = stars.find(p.world); it != stars.end() && it->second) {
      it->second->setText(std::to_string(r ? r->nEstrelasMundo(p.world) : 0) + "/24");
    }
    if (auto it = badges.find(p.world); it != badges.end() && it->second) {
      // The badge shows only when there are records, the pack has a check and that check returns
      // true; with no records it is hidden.
      it->second->setHidden(!(r && p.isNew && (r->*p.isNew)()));
    }
  }
}

void HolidayPickWorldViewController::goPack(int world) {
  if (!controladorMundo) return;
  // The world is set first, so the level list already knows it when it is presented.
  controladorMundo->setMundo(world);
  presentViewController(controladorMundo, true);
}

}  // namespace velkor
