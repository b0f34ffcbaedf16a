// The Easter hunt's two screens, opened from the shop's Easter bike card: rewarded videos toward
// a bonus egg, and the table of where the eggs are hidden with the caught ones marked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "screenbase/BaseViewController.hpp"
#include "userlevels/EasterEggRewardedVideosManager.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

class EasterEgg;

/// What the Easter screens use of the game: the hunt, the videos and the remote number of them.
struct EasterScreensContext {
  EasterEggsManager* eggs = nullptr;
  /// Makes the videos manager of one visit (none: over the standard defaults and the hunt).
  std::function<std::unique_ptr<EasterEggRewardedVideosManager>()> makeVideosManager;
  std::function<int()> videosPerEgg;
  /// Registers a listener told of every rewarded video watched to its end; dropping the answer
  /// unregisters it.
  std::function<std::shared_ptr<void>(std::function<void()>)> addRewardedVideoListener;
  /// Shows one rewarded video over the screen; false when none could be shown.
  std::function<bool(platform::ui::ViewController&)> showVideo;
};

class EasterBikeWatchVideosViewController : public BaseViewController {
 public:
  explicit EasterBikeWatchVideosViewController(EasterScreensContext context);
  std::string className() const override { return "EasterBikeWatchVideosViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void update();
  void pressedWatchNext();
  void pressedBack();
  /// The screen's own report of a watched video: shown 0.1 s later, once the manager counted it.
  void watchedFullVideo();
  EasterEggRewardedVideosManager& videos() { return *videos_; }

  std::shared_ptr<platform::ui::Label> lblShortVideosShortExplanation, lblWatchNext, lblVideosWatched;

 private:
  EasterScreensContext c_;
  std::unique_ptr<EasterEggRewardedVideosManager> videos_;
  std::shared_ptr<void> managerListener_, screenListener_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class EasterShowEggsLocationCellViewController : public platform::ui::TableViewCell {
 public:
  static constexpr const char* kInterfaceName = "EasterShowEggsLocationCellViewController";
  EasterShowEggsLocationCellViewController() : TableViewCell("easterEggCell") {}
  std::string className() const override { return kInterfaceName; }
  static std::shared_ptr<EasterShowEggsLocationCellViewController> make();
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void updateWithEasterEgg(std::shared_ptr<EasterEgg> egg, int row, EasterEggsManager* eggs);
  void updateInfo();
  static std::string descriptionForEasterEgg(const EasterEgg& egg);
  /// "egg01.png" to "egg10.png" by the row, every ten rows again.
  static std::string imageNameForRow(int row);

  std::shared_ptr<platform::ui::ImageView> imgCollectedEgg;
  std::shared_ptr<platform::ui::Label> lblLocationName;

 private:
  std::shared_ptr<EasterEgg> egg_;
  int row_ = 0;
  EasterEggsManager* eggs_ = nullptr;
};

class EasterShowEggsLocationViewController : public BaseViewController, public platform::ui::TableViewDataSource {
 public:
  explicit EasterShowEggsLocationViewController(EasterScreensContext context);
  std::string className() const override { return "EasterShowEggsLocationViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  int numberOfSections(platform::ui::TableView& tableView) override { return 2; }
  int numberOfRows(platform::ui::TableView& tableView, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& tableView,
                                                          platform::ui::IndexPath indexPath) override;
  void close();

  const std::vector<std::shared_ptr<EasterEgg>>& easterEggsLevels() const { return easterEggsLevels_; }
  const std::vector<std::shared_ptr<EasterEgg>>& notEasterEggsLevels() const { return notEasterEggsLevels_; }

  std::shared_ptr<platform::ui::Label> lblTitle;
  std::shared_ptr<platform::ui::TableView> tableView;

 private:
  EasterScreensContext c_;
  std::vector<std::shared_ptr<EasterEgg>> easterEggsLevels_, notEasterEggsLevels_;
};

}  // namespace velkor
