// The overlay listing the track gifts friends sent (received ones first, then used ones with the
// time left of their period), from what the gift manager holds: collect an extra track, play a
// gifted track, answer a plea with a gift. Laid over the screen that opened it, its parent, which
// is asked to start a gifted track and to refresh its counts. Rows are made once and reused by
// position; a 30 s timer refreshes the count-downs. Interface file "GiftListViewController".
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/TableView.hpp"
#include "screenbase/BaseViewController.hpp"
#include "social/GiftListParent.hpp"

namespace velkor {

class DVXFacebookSessionWithCache;
class Gift;
class GiftListCell;
class GiftManager;

class GiftListViewController : public BaseViewController,
                               public platform::ui::TableViewDataSource,
                               public platform::ui::TableViewDelegate {
 public:
  static constexpr double kRefreshInterval = 30.0;
  static constexpr const char* kNoGifts = "No pending gifts.";

  GiftListViewController(GiftManager& gifts, GiftHost* host, DVXFacebookSessionWithCache* session = nullptr);
  ~GiftListViewController() override;

  void setParent(std::shared_ptr<GiftListParent> parent) { parent_ = std::move(parent); }
  /// The list keeps itself (through its timer's owner, the parent's view) until closed.
  void retainWhileShown(std::shared_ptr<GiftListViewController> self) { self_ = std::move(self); }

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void hasToResizeViewsToFourInchDisplay() override;
  void refreshInformation();
  void timerElapsed();
  void close();
  void askParentToPlayById(const std::string& userLevelId, std::function<void(bool)> handler);
  void refreshParent();

  int numberOfRows(platform::ui::TableView& tableView, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& tableView,
                                                          platform::ui::IndexPath indexPath) override;
  double heightForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;

  GiftManager& gifts() const { return gifts_; }
  GiftHost* host() const { return host_; }
  DVXFacebookSessionWithCache& session() const;
  const std::vector<std::shared_ptr<Gift>>& objectsToShow() const { return objectsToShow_; }
  const std::vector<std::shared_ptr<GiftListCell>>& cellList() const { return cellList_; }
  bool isTimerRunning() const { return timerToUse_ != nullptr; }

  std::shared_ptr<platform::ui::TableView> tableToUse;
  std::shared_ptr<platform::ui::View> viewWithLoading;
  std::shared_ptr<platform::ui::Label> lblLoading;
  std::shared_ptr<platform::ui::View> viewWithMessageToUser;
  std::shared_ptr<platform::ui::Label> lblWithMessageToUser;
  std::shared_ptr<platform::ui::Label> lblTitle;
  std::shared_ptr<platform::ui::Label> lblImageMessageCount;

 private:
  GiftManager& gifts_;
  GiftHost* host_;
  DVXFacebookSessionWithCache* session_;
  std::shared_ptr<GiftListParent> parent_;
  std::shared_ptr<GiftListViewController> self_;
  std::mutex rowsLock_;
  std::vector<std::shared_ptr<Gift>> objectsToShow_;
  std::vector<std::shared_ptr<GiftListCell>> cellList_;
  std::shared_ptr<platform::Timer> timerToUse_;
};

}  // namespace velkor
