/*
 * Fills the gift overlay from the manager's cached lists and serves its rows to the table.
 * refreshInformation() copies the received and the used gifts into objectsToShow_, from which the
 * table callbacks read counts and cells. The repeating timer only updates count-downs on the cells
 * made so far. The list holds a reference to itself while shown, so close() has to run for it to
 * be released.
 */
#include "social/GiftListViewController.hpp"

#include <algorithm>
#include <cctype>

#include "common/Utils.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/GiftListCell.hpp"
#include "social/GiftListInterfaceClasses.hpp"
#include "social/GiftManager.hpp"

namespace velkor {

namespace {

std::string upper(std::string text) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// The static initializer runs once per process, so each constructor can call this freely. A list
// created by the interface loader gets no host.
void registerGiftListInterfaceClasses() {
  static const bool registered = [] {
    platform::ui::InterfaceLoader::registerOwnerClass("GiftListViewController", [] {
      return std::make_shared<GiftListViewController>(GiftManager::getInstance(), nullptr);
    });
    platform::ui::InterfaceLoader::registerViewClass("GiftListCell", [] { return platform::ui::View::make<GiftListCell>(); });
    return true;
  }();
  (void)registered;
}

GiftListViewController::GiftListViewController(GiftManager& gifts, GiftHost* host, DVXFacebookSessionWithCache* session)
    : BaseViewController("GiftListViewController"), gifts_(gifts), host_(host), session_(session) {
  registerGiftListInterfaceClasses();
}

// Covers a list destroyed without close(), which would otherwise leave the repeating timer
// scheduled.
GiftListViewController::~GiftListViewController() {
  if (timerToUse_) timerToUse_->invalidate();
}

DVXFacebookSessionWithCache& GiftListViewController::session() const {
  return session_ ? *session_ : DVXFacebookSessionWithCache::instance();
}

void GiftListViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("tableToUse", tableToUse);
  b.outlet("viewWithLoading", viewWithLoading);
  b.outlet("lblLoading", lblLoading);
  b.outlet("viewWithMessageToUser", viewWithMessageToUser);
  b.outlet("lblWithMessageToUser", lblWithMessageToUser);
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblImageMessageCount", lblImageMessageCount);
  b.action("close:", [this](platform::ui::View&) { close(); });
}

void GiftListViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  for (auto* label : {lblLoading.get(), lblWithMessageToUser.get(), lblTitle.get(), lblImageMessageCount.get()}) {
    Utils::formatStarsLabelToAvengeanceFont(label);
  }
  if (tableToUse) {
    tableToUse->setDataSource(this);
    tableToUse->setTableDelegate(this);
  }
  // The timer holds the list weakly, so it neither extends the list's life nor touches a destroyed
  // one. shared_from_this() requires the controller to be owned by a shared_ptr before its view
  // loads.
  std::weak_ptr<GiftListViewController> self =
      std::static_pointer_cast<GiftListViewController>(shared_from_this());
  timerToUse_ = platform::Timer::scheduled(kRefreshInterval, true, [self](platform::Timer&) {
    if (auto s = self.lock()) s->timerElapsed();
  });
  refreshInformation();
}

// Rebuilds the rows from scratch, then shows either the table or the "no gifts" message. The
// manager is asked for what it already holds; nothing is fetched from Facebook here.
void GiftListViewController::refreshInformation() {
  if (viewWithLoading) viewWithLoading->setHidden(false);
  if (tableToUse) tableToUse->setHidden(true);
  if (viewWithMessageToUser) viewWithMessageToUser->setHidden(true);
  {
    std::lock_guard lock(rowsLock_);
    objectsToShow_.clear();
    // Expired gifts go first, so the copy of the used gifts taken below no longer contains them.
    gifts_.refreshExpiredGifts();
    if (tableToUse) tableToUse->setHidden(false);
    for (const auto& g : gifts_.getRequestCached()) objectsToShow_.push_back(g);
    for (const auto& g : gifts_.getPendingExpirationGifts()) objectsToShow_.push_back(g);
  }
  if (viewWithLoading) viewWithLoading->setHidden(true);
  if (!objectsToShow_.empty()) {
    // Runs after rowsLock_ is released: cellForRow() takes the same non-recursive mutex, and a
    // table asking for rows during the reload would deadlock.
    if (tableToUse) tableToUse->reloadData();
    return;
  }
  if (tableToUse) tableToUse->setHidden(true);
  if (viewWithMessageToUser) viewWithMessageToUser->setHidden(false);
  if (lblWithMessageToUser) lblWithMessageToUser->setText(kNoGifts);
  // The table is not reloaded on this path, so numberOfRows() cannot be relied on to reset the
  // count.
  if (lblImageMessageCount) lblImageMessageCount->setText(upper("0 messages"));
}

// objectsToShow_ is not rebuilt here, so the row of a gift that has just expired stays until the
// next refreshInformation().
void GiftListViewController::timerElapsed() {
  gifts_.refreshExpiredGifts();
  for (const auto& cell : cellList_) cell->updateTimeToExpire();
}

// Stops the timer, takes the view off the screen and lets go of the parent before giving up the
// self-reference, since no member may be touched after that.
void GiftListViewController::close() {
  if (timerToUse_) timerToUse_->invalidate();
  timerToUse_.reset();
  view().removeFromSuperview();
  parent_.reset();
  // Last: this may be the list's last owner.
  auto self = std::move(self_);
}

void GiftListViewController::askParentToPlayById(const std::string& userLevelId, std::function<void(bool)> handler) {
  if (parent_) {
    parent_->askParentToPlayById(userLevelId, std::move(handler));
  } else if (handler) {
    // Without a parent the caller still gets its answer, so a row waiting for the result is not
    // left hanging.
    handler(false);
  }
}

void GiftListViewController::refreshParent() {
  if (parent_) parent_->refreshParent();
}

int GiftListViewController::numberOfRows(platform::ui::TableView&, int) {
  const int rows = static_cast<int>(objectsToShow_.size());
  // The header count is updated as a side effect of the table asking for its rows: three gifts
  // give "3 MESSAGES".
  if (lblImageMessageCount) lblImageMessageCount->setText(upper(std::to_string(rows) + " messages"));
  return rows;
}

std::shared_ptr<platform::ui::TableViewCell> GiftListViewController::cellForRow(platform::ui::TableView&,
                                                                               platform::ui::IndexPath indexPath) {
  std::lock_guard lock(rowsLock_);
  const auto row = static_cast<std::size_t>(indexPath.row);
  while (cellList_.size() <= row) cellList_.push_back(GiftListCell::make());
  // Cells belong to positions, not gifts. With two cells made, a request for row 4 adds three, and
  // later reloads hand out the same objects with other gifts. The cache is not trimmed when the
  // list gets shorter.
  auto cell = cellList_[row];
  // A row past the end, possible if the gifts shrank since the table counted them, gets its cell
  // back unchanged instead of reading out of bounds.
  if (row < objectsToShow_.size()) {
    cell->updateWithGift(objectsToShow_[row], this, row == 0, row + 1 == objectsToShow_.size());
  }
  return cell;
}

double GiftListViewController::heightForRow(platform::ui::TableView&, platform::ui::IndexPath) {
  return GiftListCell::kRowHeight;
}

void GiftListViewController::hasToResizeViewsToFourInchDisplay() { Utils::resizeAndCenterView(&view()); }

}  // namespace velkor
