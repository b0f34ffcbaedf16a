// The popup of a locked world 4 to 12: the world's card (with a "2" badge for the second set),
// the star row and the achievement row each with a tick when met, a buy button (tag 3) and a
// multiplayer button (tag 2).
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/ui/ImageView.hpp"
#include "screenbase/GenericPopUpViewController.hpp"

namespace velkor {

class LockedWorldPopUpViewController : public GenericPopUpViewController {
 public:
  LockedWorldPopUpViewController() : GenericPopUpViewController("LockedWorldPopUpViewController") {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void setTitle(const std::string& title, int world, const std::map<std::string, std::string>& achievements,
                const CustomPopUpDelegate::Parameters& parameters, std::shared_ptr<CustomPopUpDelegate> delegate);
  void updateScreen() override;
  /// The card image of a world; empty for none.
  static std::string imageForWorld(int world);

  int worldSelected = 0;
  std::map<std::string, std::string> achievementsData;
  std::shared_ptr<platform::ui::ImageView> imgAchievement1, imgAchievement2, imgWorldSelected, imgWorldSelectedNumber2;
  std::shared_ptr<platform::ui::Label> lblAchievement1, lblAchievement2;

 private:
  std::pair<std::string, std::string> layoutButtonTitles_;
  void row(const char* completeKey, const char* labelKey, platform::ui::ImageView* tick, platform::ui::Label* label);
};

}  // namespace velkor
