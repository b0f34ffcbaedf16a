/*
 * Shows two Easter screens: one counts watched videos toward a bonus egg, the other lists where
 * the eggs are and which have been caught. In the first, a finished video reaches the videos
 * manager and then the screen, which reads the manager again to redraw its progress and button.
 * The second sorts the eggs into two sections when it loads and fills reusable cells, each of
 * which asks the eggs manager whether its egg is collected. Both take the eggs manager from their
 * context, or the shared one when it has none.
 */
#include "userlevels/screens/EasterScreens.hpp"

#include <cstdio>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

// Eggs of this world are labelled by level and listed in the second section; eggs of other worlds
// go by their world's name in the first.
constexpr int kEasterWorld = 19;

EasterEggsManager& eggsOf(const EasterScreensContext& c) { return c.eggs ? *c.eggs : EasterEggsManager::getInstance(); }

}  // namespace

// --- videos toward a bonus egg ------------------------------------------------------------------

EasterBikeWatchVideosViewController::EasterBikeWatchVideosViewController(EasterScreensContext context)
    : BaseViewController("EasterBikeWatchVideosViewController"), c_(std::move(context)) {}

void EasterBikeWatchVideosViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblShortVideosShortExplanation", lblShortVideosShortExplanation);
  b.outlet("lblWatchNext", lblWatchNext);
  b.outlet("lblVideosWatched", lblVideosWatched);
  b.action("pressedWatchNext:", [this](View&) { pressedWatchNext(); });
  b.action("pressedBack:", [this](View&) { pressedBack(); });
}

void EasterBikeWatchVideosViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  Utils::formatKeepingAttributesToAvengeanceFont(lblShortVideosShortExplanation.get());
  Utils::formatKeepingAttributesToAvengeanceFont(lblWatchNext.get());
  Utils::formatKeepingAttributesToAvengeanceFont(lblVideosWatched.get());
  // The fallback of 5 videos per egg is repeated in update. The two must agree, or the progress
  // text would show a different target from the one the manager counts to.
  videos_ = c_.makeVideosManager ? c_.makeVideosManager()
                                 : std::make_unique<EasterEggRewardedVideosManager>(
                                       platform::UserDefaults::standard(), eggsOf(c_),
                                       c_.videosPerEgg ? c_.videosPerEgg : std::function<int()>([] { return 5; }));
  // The manager is told first, so that it has counted a video when the screen shows it.
  if (c_.addRewardedVideoListener) {
    // The listener holds the manager by raw pointer, so this registration must end before videos_
    // is destroyed. The screen's own listener checks the token instead.
    EasterEggRewardedVideosManager* videos = videos_.get();
    managerListener_ = c_.addRewardedVideoListener([videos] { videos->watchedFullVideo(); });
    std::weak_ptr<bool> alive = alive_;
    screenListener_ = c_.addRewardedVideoListener([this, alive] {
      if (!alive.expired()) watchedFullVideo();
    });
  }
  update();
}

void EasterBikeWatchVideosViewController::update() {
  if (!videos_) return;
  const int needed = c_.videosPerEgg ? c_.videosPerEgg() : 5;
  const bool collect = videos_->canCollectEgg();
  char progress[48];
  // When an egg is ready the target is shown as the count, whatever the manager reports as
  // watched: with a target of 5 the text reads "5 / 5 videos".
  std::snprintf(progress, sizeof progress, "%d / %d videos", collect ? needed : videos_->videosWatched(), needed);
  if (lblWatchNext) lblWatchNext->setText(collect ? "COLLECT EGG" : "WATCH NEXT");
  if (lblVideosWatched) lblVideosWatched->setText(progress);
}

void EasterBikeWatchVideosViewController::pressedWatchNext() {
  // A ready egg comes first: the same button then collects it and no video starts. The redraw
  // afterwards turns the button back to watching unless another egg is ready.
  if (videos_ && videos_->canCollectEgg()) {
    videos_->collect();
    update();
    return;
  }
  // A true result means a video is being shown. A false one, or a context that cannot show videos,
  // leads to the warning.
  if (c_.showVideo && c_.showVideo(*this)) return;
  DVXAlertView::presentWarningWithTitle("No videos available", "Sorry, no videos available now. Please try again later.",
                                        std::nullopt, *this);
}

void EasterBikeWatchVideosViewController::watchedFullVideo() {
  std::weak_ptr<bool> alive = alive_;
  // The listener may be told on the ads' thread; the update runs on the main queue.
  platform::DispatchQueue::main().after(0.1, [this, alive] {
    // The token is tested when the delayed block runs, not when it is queued, because the screen
    // can close in between.
    if (!alive.expired()) update();
  });
}

void EasterBikeWatchVideosViewController::pressedBack() { dismissViewController(false); }

// --- where the eggs are -------------------------------------------------------------------------

std::shared_ptr<EasterShowEggsLocationCellViewController> EasterShowEggsLocationCellViewController::make() {
  // The static initializer registers the class once, on the first call, and before the load below,
  // which needs it to build the root view as this cell type.
  static const bool registered = [] {
    InterfaceLoader::registerViewClass(kInterfaceName, [] { return std::make_shared<EasterShowEggsLocationCellViewController>(); });
    return true;
  }();
  (void)registered;
  auto cell = std::dynamic_pointer_cast<EasterShowEggsLocationCellViewController>(InterfaceLoader::loadSelfOwned(kInterfaceName));
  if (!cell) throw InterfaceError(std::string(kInterfaceName) + ": the root view is not a location cell");
  cell->setBackgroundColor(Color::clear());
  // A new cell has no egg yet, so this returns at once; the content arrives with
  // updateWithEasterEgg.
  cell->updateInfo();
  Utils::formatKeepingAttributesToAvengeanceFont(cell->lblLocationName.get());
  return cell;
}

void EasterShowEggsLocationCellViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("imgCollectedEgg", imgCollectedEgg);
  b.outlet("lblLocationName", lblLocationName);
}

void EasterShowEggsLocationCellViewController::updateWithEasterEgg(std::shared_ptr<EasterEgg> egg, int row,
                                                                   EasterEggsManager* eggs) {
  egg_ = std::move(egg);
  row_ = row;
  eggs_ = eggs;
  // Before the outlets are bound the egg, row and manager are only stored.
  if (lblLocationName) updateInfo();
}

std::string EasterShowEggsLocationCellViewController::descriptionForEasterEgg(const EasterEgg& egg) {
  if (egg.world() == kEasterWorld) return "Easter Lv. " + std::to_string(egg.level());
  return Utils::getWorldName(egg.world());
}

std::string EasterShowEggsLocationCellViewController::imageNameForRow(int row) {
  char name[16];
  // Ten images repeat down the list: row 0 gives egg01.png, row 9 egg10.png and row 10 egg01.png
  // again. Adding 10 before the second remainder keeps negative rows in range, so -1 gives
  // egg10.png.
  std::snprintf(name, sizeof name, "egg%02d.png", ((row % 10) + 10) % 10 + 1);
  return name;
}

void EasterShowEggsLocationCellViewController::updateInfo() {
  if (!egg_) return;
  if (lblLocationName) lblLocationName->setText(descriptionForEasterEgg(*egg_));
  if (!imgCollectedEgg) return;
  const bool caught = (eggs_ ? *eggs_ : EasterEggsManager::getInstance()).isEggCollected(*egg_);
  if (caught) {
    auto image = Image::named(imageNameForRow(row_));
    // If the row's picture is missing, the first egg's is used, so a caught egg is not left
    // without an image.
    imgCollectedEgg->setImage(image ? image : Image::named("egg01.png"));
  }
  // Set for caught and uncaught eggs alike, because a reused cell may still show the egg of its
  // previous row.
  imgCollectedEgg->setHidden(!caught);
}

EasterShowEggsLocationViewController::EasterShowEggsLocationViewController(EasterScreensContext context)
    : BaseViewController("EasterShowEggsLocationViewController"), c_(std::move(context)) {
  // Keeps the presenting screen visible behind this one.
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
}

void EasterShowEggsLocationViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("tableView", tableView);
  b.action("close:", [this](View&) { close(); });
}

void EasterShowEggsLocationViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // The lists are appended to and never cleared, so this relies on the view loading once. They
  // must be filled before the table is reloaded below.
  for (const auto& egg : eggsOf(c_).getAllEggs()) {
    (egg->world() == kEasterWorld ? easterEggsLevels_ : notEasterEggsLevels_).push_back(egg);
  }
  Utils::formatKeepingAttributesToAvengeanceFont(lblTitle.get());
  if (tableView) {
    tableView->setDataSource(this);
    tableView->reloadData();
  }
}

// The section order here must match the choice of list in cellForRow.
int EasterShowEggsLocationViewController::numberOfRows(TableView&, int section) {
  if (section == 0) return static_cast<int>(notEasterEggsLevels_.size());
  if (section == 1) return static_cast<int>(easterEggsLevels_.size());
  return 0;
}

std::shared_ptr<TableViewCell> EasterShowEggsLocationViewController::cellForRow(TableView& table, IndexPath path) {
  auto cell = std::dynamic_pointer_cast<EasterShowEggsLocationCellViewController>(table.dequeueReusableCell("easterEggCell"));
  if (!cell) cell = EasterShowEggsLocationCellViewController::make();
  const auto& list = path.section == 0 ? notEasterEggsLevels_ : easterEggsLevels_;
  if (path.row >= 0 && static_cast<std::size_t>(path.row) < list.size()) {
    // Row numbers restart in each section, so the egg pictures start again from the first one
    // there too.
    cell->updateWithEasterEgg(list[static_cast<std::size_t>(path.row)], path.row, &eggsOf(c_));
  }
  return cell;
}

void EasterShowEggsLocationViewController::close() { dismissViewController(false); }

}  // namespace velkor
