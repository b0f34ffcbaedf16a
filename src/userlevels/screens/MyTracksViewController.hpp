// My Tracks: every saved user level as a numbered tile, eight to a page, with the player's stars;
// a tile races its level, and in edit mode a wobbling tile can be deleted. Presented by the
// user-levels screen, which starts its races and brings their menu button back here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "userlevels/screens/MyTrackItemViewController.hpp"

namespace velkor {

class CustomLevelsViewController;

class MyTracksViewController : public BaseViewController {
 public:
  static constexpr int kTilesPerPage = 8;

  explicit MyTracksViewController(CustomLevelsViewController* owner);
  std::string className() const override { return "MyTracksViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  /// Stores the level, rebuilds the tiles and goes to the current page; the store's answer.
  bool addLevelWithId(const std::string& levelId, const LevelData& level);
  void updateTrackInfo();
  void playLevelWithLevelId(const std::string& levelId);
  void deleteLevelWithLevelId(const std::string& levelId);

  void reloadTracks();
  void loadPage(int page);
  void removePage(int page);
  void addTrack(int index);
  void removeTrack(int index);
  void fillWithEmptyTracks(int numberOfLevels);
  void removeEmptyTracks();
  void gotoPage(bool animated);
  void setIsOnEditMode(bool editing);

  void goBack();
  void previousPage();
  void nextPage();
  void editOrDonePressed();

  /// The tile frame of slot `index` (its page and place in the grid).
  platform::ui::Rect tileFrame(int index, platform::ui::Size tileSize) const;

  int numberOfLevels() const { return numberOfLevels_; }
  int numberOfPages() const { return numberOfPages_; }
  int currentPage() const { return currentPage_; }
  bool isOnEditMode() const { return isOnEditMode_; }
  const std::vector<std::shared_ptr<MyTrackItemViewController>>& trackControllers() const { return trackControllers_; }
  const std::vector<std::shared_ptr<platform::ui::ImageView>>& emptyTracksImages() const { return emptyTracksImages_; }
  const std::vector<MyTracksManager::LevelEntry>& levelList() const { return levelList_; }

  int remainingFeatured = 0;

  std::shared_ptr<platform::ui::ScrollView> scrollView;
  std::shared_ptr<platform::ui::Button> buttonLeft, buttonRight;
  std::shared_ptr<platform::ui::Label> lblEditOrDone;

 private:
  MyTracksManager& tracks() const;

  CustomLevelsViewController* owner_;
  std::vector<MyTracksManager::LevelEntry> levelList_;
  int numberOfLevels_ = 0;
  std::vector<std::shared_ptr<MyTrackItemViewController>> trackControllers_;
  std::map<std::string, std::shared_ptr<MyTrackItemViewController>> trackControllersByLevelId_;
  std::vector<std::shared_ptr<platform::ui::ImageView>> emptyTracksImages_;
  int numberOfPages_ = 0;
  int currentPage_ = 0;
  bool isOnEditMode_ = false;
};

}  // namespace velkor
