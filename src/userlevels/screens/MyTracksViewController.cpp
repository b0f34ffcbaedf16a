/*
 * Lays the saved levels out as pages in a scroll view and builds tiles only near the current page.
 * reloadTracks reads the store, empties the tile slots and recomputes the page range, but shows no
 * tile; gotoPage must follow it to build the current page and its neighbours and scroll there.
 * Adding, deleting and toggling edit mode all run that pair. levelList_ and trackControllers_
 * share one index, the level's position in the store's list, and tiles call back with a level id
 * instead.
 */
#include "userlevels/screens/MyTracksViewController.hpp"

#include <cmath>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "progress/AchievementsManager.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

constexpr const char* kEmptyTile = "vk_mytracks_btn_vazio.png";

// `width` is the four columns together, 4 * 180 or 4 * 95, and tileFrame centres that block in the
// page. `rowTop` holds the top of each of the two rows.
struct Grid {
  double step, width, rowTop[2], emptySize;
};

Grid grid() {
  return Utils::isIpad() ? Grid{180, 720, {100, 300}, 145} : Grid{95, 380, {20, 116}, 78};
}

}  // namespace

MyTracksViewController::MyTracksViewController(CustomLevelsViewController* owner)
    : BaseViewController(Utils::isIpad() ? "MyTracksViewIpad" : "MyTracksView"), owner_(owner) {}

// With an owner, its store is used, so both screens read and change the same levels.
MyTracksManager& MyTracksViewController::tracks() const {
  return owner_ ? owner_->tracksManager() : MyTracksManager::sharedInstance();
}

void MyTracksViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("scrollView", scrollView);
  b.outlet("buttonLeft", buttonLeft);
  b.outlet("buttonRight", buttonRight);
  b.outlet("lblEditOrDone", lblEditOrDone);
  b.action("goBack", [this](View&) { goBack(); });
  b.action("previousPage", [this](View&) { previousPage(); });
  b.action("nextPage", [this](View&) { nextPage(); });
  b.action("editOrDonePressed:", [this](View&) { editOrDonePressed(); });
}

void MyTracksViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  trackControllers_.reserve(20);
  emptyTracksImages_.reserve(kTilesPerPage);
  if (buttonLeft) buttonLeft->setTransform(AffineTransform::rotation(M_PI));
  currentPage_ = 0;
  if (lblEditOrDone) lblEditOrDone->setFont(Font::game(lblEditOrDone->font().pointSize()));
  isOnEditMode_ = false;
}

void MyTracksViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // Leaving edit mode comes before the reload, since new tiles take their mode from this flag.
  setIsOnEditMode(false);
  reloadTracks();
  // numberOfPages_ is the index of the last page, not a count, so the screen opens on the end of
  // the list. It is read after reloadTracks, which updates it.
  currentPage_ = numberOfPages_;
  gotoPage(true);
  AchievementsManager* achievements = AchievementsManager::installedAchievementsManager();
  if (!achievements) return;
  const auto pending = achievements->getPendingAchievement("kAchivGetXStarsUserCreatedTracks");
  if (!pending.empty()) {
    const int stars = tracks().getPlayersTotalStars();
    for (const auto& entry : pending) entry->setNumber(stars);
  }
}

// Before the view is loaded the level is only stored; viewWillAppear builds the tiles later.
bool MyTracksViewController::addLevelWithId(const std::string& levelId, const LevelData& level) {
  const bool stored = tracks().addLevelIWithId(levelId, level);
  if (isViewLoaded()) {
    reloadTracks();
    gotoPage(true);
  }
  return stored;
}

// Updates stars in place without rebuilding tiles. The slots and numberOfLevels_ are left as they
// were, so a change in which levels exist needs reloadTracks instead.
void MyTracksViewController::updateTrackInfo() {
  levelList_ = tracks().getLevelList();
  for (const auto& entry : levelList_) {
    const auto tile = trackControllersByLevelId_.find(entry.id);
    if (tile != trackControllersByLevelId_.end()) tile->second->setStars(entry.playerStars);
  }
}

void MyTracksViewController::playLevelWithLevelId(const std::string& levelId) {
  std::shared_ptr<LevelData> level = tracks().getLevelDataWithLevelId(levelId);
  if (!level || !owner_) return;
  owner_->presentRaceOver(*this, true);
  owner_->sendLevelEvent("LE-Jogou my tracks", levelId);
  owner_->reportRaceStart(1, remainingFeatured);
  owner_->startCustomLevel(level, true);
}

void MyTracksViewController::deleteLevelWithLevelId(const std::string& levelId) {
  if (!tracks().deleteLevelDataWithLevelId(levelId)) {
    DVXAlertView::presentWarningWithTitle("Problem happened", "Problem happened when deleting, please try again later",
                                          DVXAction::actionWithTitle("OK"), *this);
    return;
  }
  // The reload also pulls the current page back into range: deleting the only level on page 1 of
  // nine levels leaves eight, so page 0 is shown.
  reloadTracks();
  gotoPage(true);
}

void MyTracksViewController::reloadTracks() {
  // The scroll view outlet is used below, so the view has to be loaded first.
  loadViewIfNeeded();
  for (auto& tile : trackControllers_) {
    if (tile && tile->isViewLoaded()) tile->view().removeFromSuperview();
  }
  trackControllers_.clear();
  trackControllersByLevelId_.clear();
  removeEmptyTracks();
  levelList_ = tracks().getLevelList();
  numberOfLevels_ = static_cast<int>(levelList_.size());
  if (scrollView) {
    const double width = scrollView->bounds().width();
    scrollView->setContentSize({width * ((numberOfLevels_ - 1) / kTilesPerPage + 1), scrollView->bounds().height()});
  }
  // Slots start empty and addTrack fills them when their page comes near.
  trackControllers_.assign(static_cast<std::size_t>(numberOfLevels_), nullptr);
  // Eight levels give 7 / 8 = 0, one page; nine give 8 / 8 = 1, two pages.
  numberOfPages_ = (numberOfLevels_ - 1) / kTilesPerPage;  // toward zero: 0 for no levels
  if (currentPage_ > numberOfPages_) currentPage_ = numberOfPages_;
}

// Slots run left to right, four to a row. Index 13 is page 1, column 1, row 1; on a phone with a
// 568 wide scroll view that is x = 568 + 95 + 94 = 757 and y = 116.
Rect MyTracksViewController::tileFrame(int index, Size tileSize) const {
  const Grid g = grid();
  const double width = scrollView ? scrollView->bounds().width() : 568;
  const int page = index / kTilesPerPage;
  const int column = index % 4;
  const int row = (index / 4) % 2;
  return Rect(page * width + column * g.step + (width - g.width) / 2, g.rowTop[row], tileSize.width, tileSize.height);
}

// Keeps at most three pages of tiles when moving one page at a time. A longer jump must follow
// reloadTracks, as only the pages two away are removed here.
void MyTracksViewController::gotoPage(bool animated) {
  if (buttonLeft) buttonLeft->setHidden(currentPage_ == 0);
  if (buttonRight) buttonRight->setHidden(currentPage_ == numberOfPages_);
  loadPage(currentPage_ - 1);
  loadPage(currentPage_);
  loadPage(currentPage_ + 1);
  removePage(currentPage_ - 2);
  removePage(currentPage_ + 2);
  if (scrollView) scrollView->setContentOffset({currentPage_ * scrollView->bounds().width(), 0}, animated);
}

void MyTracksViewController::previousPage() {
  if (currentPage_ < 1) return;
  --currentPage_;
  gotoPage(true);
}

void MyTracksViewController::nextPage() {
  if (currentPage_ >= numberOfPages_) return;
  ++currentPage_;
  gotoPage(true);
}

void MyTracksViewController::loadPage(int page) {
  if (page < 0 || page > numberOfPages_) return;
  for (int i = page * kTilesPerPage; i < (page + 1) * kTilesPerPage; ++i) addTrack(i);
  // addTrack ignores indexes past the last level, so the rest of the last page is filled with
  // blank tiles here.
  if (page == numberOfPages_) fillWithEmptyTracks(numberOfLevels_);
}

void MyTracksViewController::removePage(int page) {
  if (page < 0 || page > numberOfPages_) return;
  for (int i = page * kTilesPerPage; i < (page + 1) * kTilesPerPage; ++i) removeTrack(i);
  if (page == numberOfPages_) removeEmptyTracks();
}

void MyTracksViewController::addTrack(int index) {
  if (index < 0 || index >= numberOfLevels_ || !scrollView) return;
  auto& slot = trackControllers_[static_cast<std::size_t>(index)];
  const MyTracksManager::LevelEntry& entry = levelList_[static_cast<std::size_t>(index)];
  if (!slot) {
    slot = std::make_shared<MyTrackItemViewController>(this);
    trackControllersByLevelId_[entry.id] = slot;
    // Set before the view is first used, so the refresh on loading already sees the right mode.
    slot->isOnEditMode = isOnEditMode_;
  }
  View& tile = slot->view();
  // A tile already in the scroll view is left alone, which makes reloading a neighbouring page
  // cheap.
  if (tile.superview() == scrollView.get()) return;
  tile.setFrame(tileFrame(index, tile.bounds().size));
  slot->setNumber(index + 1);
  slot->levelId = entry.id;
  slot->setStars(entry.playerStars);
  scrollView->addSubview(slot->view().shared_from_this());
  slot->refreshView();
}

// The slot is emptied but kept, so later indexes still match levelList_.
void MyTracksViewController::removeTrack(int index) {
  if (index < 0 || index >= numberOfLevels_) return;
  auto& slot = trackControllers_[static_cast<std::size_t>(index)];
  if (!slot) return;
  if (slot->isViewLoaded()) slot->view().removeFromSuperview();
  slot.reset();
}

void MyTracksViewController::fillWithEmptyTracks(int n) {
  removeEmptyTracks();
  if (!scrollView) return;
  const Grid g = grid();
  // Index of the last place on the last page. For n = 9 it is 15, giving seven blanks; for n = 8
  // it is 7, giving none; for n = 0 it is 7, giving a full page of eight.
  const int last = (std::max(n - 1, 0) / kTilesPerPage + 1) * kTilesPerPage - 1;
  for (int i = n; i <= last; ++i) {
    auto image = View::make<ImageView>(Image::named(kEmptyTile));
    image->setFrame(tileFrame(i, {g.emptySize, g.emptySize}));
    scrollView->addSubview(image);
    emptyTracksImages_.push_back(image);
  }
}

void MyTracksViewController::removeEmptyTracks() {
  for (auto& image : emptyTracksImages_) image->removeFromSuperview();
  emptyTracksImages_.clear();
}

// Changes only the flag and the caption. Tiles already built keep their mode until they are
// rebuilt, which is why editOrDonePressed reloads.
void MyTracksViewController::setIsOnEditMode(bool editing) {
  isOnEditMode_ = editing;
  if (lblEditOrDone) lblEditOrDone->setText(platform::localized(editing ? "DONE" : "EDIT"));
}

void MyTracksViewController::editOrDonePressed() {
  setIsOnEditMode(!isOnEditMode_);
  reloadTracks();
  gotoPage(true);
}

void MyTracksViewController::goBack() { dismissViewController(true); }

}  // namespace velkor
