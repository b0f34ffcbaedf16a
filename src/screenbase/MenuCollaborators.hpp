// What a menu screen is handed by whoever makes it, and hands on to the screens it makes: one
// named interface for each thing the menus need of the rest of the game, plus the edition. Each
// points at that interface's neutral answers until the application connects its own; none is ever
// null. The application owns the implementations; a screen keeps a pointer to the set it was handed,
// so what the application connects later reaches the screens made before.
#pragma once

#include <functional>

#include "screenbase/MenuAnalytics.hpp"
#include "screenbase/MenuBanners.hpp"
#include "screenbase/MenuLinks.hpp"
#include "screenbase/MenuRaceStarter.hpp"
#include "screenbase/ModeEntrances.hpp"
#include "screenbase/PickerProgress.hpp"
#include "screenbase/ShopAccess.hpp"

namespace velkor {

struct MenuCollaborators {
  PickerProgress* progress = &neutral<PickerProgress>();
  MenuRaceStarter* race = &neutral<MenuRaceStarter>();
  ShopAccess* shop = &neutral<ShopAccess>();
  MenuBanners* banners = &neutral<MenuBanners>();
  MenuLinks* links = &neutral<MenuLinks>();
  ModeEntrances* modes = &neutral<ModeEntrances>();
  MenuAnalytics* analytics = &neutral<MenuAnalytics>();
  bool paidEdition = false;

  /// The shop's screen as a call, for the views that are handed one; it asks the shop this set
  /// points at when called.
  std::function<platform::ui::ViewController::Ptr()> shopScreenCall() const {
    return [this] { return shop->shopScreen(); };
  }

  /// The shop's scroll to a product's card as a call, in the same way.
  std::function<void(const std::string&)> scheduleAnimationToItemCall() const {
    return [this](const std::string& productId) { shop->scheduleAnimationToItemWithId(productId); };
  }

  /// The set of neutral answers, for a screen no one handed a set.
  static const MenuCollaborators& none() {
    static const MenuCollaborators neutralSet;
    return neutralSet;
  }

 private:
  // The interfaces' own default answers; they hold nothing, so one of each serves every set.
  template <class Interface>
  static Interface& neutral() {
    static Interface defaults;
    return defaults;
  }
};

}  // namespace velkor
