/*
 * Shows three promoted games and reports each visit and tap to analytics. The interface file's
 * buttons reach goPromotedGame with an index into kEntries, which records the chosen target in
 * lastOpened_ and shows a notice.
 */
#include "shell/MoreGamesViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"

namespace velkor {

const MoreGamesViewController::Entry MoreGamesViewController::kEntries[3] = {
    {"Velkor Snow", "100000001", "100000002", "https://example.invalid/velkor-snow"},
    {"Velkor Cliffs", "100000003", "100000004", nullptr},
    {"Velkor Dunes", "100000005", "100000006", nullptr},
};

void MoreGamesViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("screenTitle", screenTitle);
  b.action("goBack", [this](platform::ui::View&) { goBack(); });
  for (int i = 0; i < 3; ++i) {
    // Action names count from 1 and indexes from 0, so "goPromotedGame1" opens entry 0. The index
    // is captured by value because the loop variable is gone when a button is tapped.
    b.action("goPromotedGame" + std::to_string(i + 1), [this, i](platform::ui::View&) { goPromotedGame(i); });
  }
}

void MoreGamesViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (menus().paidEdition && screenTitle) screenTitle->setText("More games by the same developers:");
  Utils::formatKeepingAttributesToAvengeanceFont(screenTitle.get());
}

void MoreGamesViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  menus().analytics->send("More Games: Abriu tela More Games");
}

void MoreGamesViewController::goBack() {
  menus().analytics->send("More Games: Clicou Back");
  dismissViewController(true);
}

void MoreGamesViewController::goPromotedGame(int index) {
  // The index is not checked here: it must be 0, 1 or 2.
  const Entry& e = kEntries[index];
  menus().analytics->send(std::string("More Games: Clicou ") + e.name);
  const bool paid = menus().paidEdition;
  // For entry 1 the paid edition gives "100000003" and the free one "100000004". Only entry 0 in
  // the free edition uses its web link, tested for null first.
  lastOpened_ = (index == 0 && !paid && e.webLink) ? e.webLink : (paid ? e.paidStoreId : e.freeStoreId);
  // No browser or store is opened from the desktop build; the player is told where it would go.
  DVXAlertView::presentWarningWithTitle(e.name, "Store pages cannot be opened in this version.", std::nullopt, *this);
}

}  // namespace velkor
