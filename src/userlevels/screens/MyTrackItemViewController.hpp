// One saved level's tile on My Tracks: its number drawn in digit pictures, the player's stars, the
// play button and, in edit mode, a wobble and the delete button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class MyTracksViewController;

class MyTrackItemViewController : public platform::ui::ViewController {
 public:
  static constexpr double kWobbleRadians = 0.0261799;

  explicit MyTrackItemViewController(MyTracksViewController* parent);
  std::string className() const override { return "MyTrackItemViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// One picture per decimal digit, sized and spaced by how many digits there are.
  void setNumber(int number);
  /// 1 to 3 show that many stars; any other value changes nothing; never hides a star.
  void setStars(int stars);
  void setIsOnEditState(bool editing);
  void refreshView();
  void beginDeleteEffect();
  void endDeleteEffect();
  void playLevel();
  void deleteTrack();

  const std::vector<std::shared_ptr<platform::ui::ImageView>>& digitViews() const { return digits_; }

  std::string levelId;
  bool isOnEditMode = false;
  std::shared_ptr<platform::ui::Label> label;
  std::shared_ptr<platform::ui::ImageView> firstStar, secondStar, thirdStar;
  std::shared_ptr<platform::ui::View> digitsView;
  std::shared_ptr<platform::ui::Button> btnPlayLevel, btnDeleteLevel;

 private:
  MyTracksViewController* parent_;
  std::vector<std::shared_ptr<platform::ui::ImageView>> digits_;
};

}  // namespace velkor
