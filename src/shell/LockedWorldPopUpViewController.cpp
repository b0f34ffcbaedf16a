/*
 * Fills the locked-world popup from a world number and a map of achievement strings, on top of the
 * generic popup's own title and button handling. setTitle stores the data and passes the rest to
 * the base class; updateScreen later reads it to choose the card, the badge and the two
 * achievement rows. The layout's button titles are saved while the view loads and put back after
 * each base refresh that has no button text.
 */
#include "shell/LockedWorldPopUpViewController.hpp"

#include "platform/ui/Image.hpp"
#include "common/Utils.hpp"

namespace velkor {

void LockedWorldPopUpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  GenericPopUpViewController::bindInterface(b);
  b.outlet("imgAchievement1", imgAchievement1);
  b.outlet("imgAchievement2", imgAchievement2);
  b.outlet("imgWorldSelected", imgWorldSelected);
  b.outlet("imgWorldSelectedNumber2", imgWorldSelectedNumber2);
  b.outlet("lblAchievement1", lblAchievement1);
  b.outlet("lblAchievement2", lblAchievement2);
}

// Saves the titles before the base class runs, so they are the layout's own, whatever the base
// then does to the buttons.
void LockedWorldPopUpViewController::viewDidLoad() {
  // The prompt hands the popup no button texts: the buttons keep the titles of the layout.
  if (btn1) layoutButtonTitles_.first = btn1->currentTitle();
  if (btn2) layoutButtonTitles_.second = btn2->currentTitle();
  GenericPopUpViewController::viewDidLoad();
  Utils::formatStarsLabelToAvengeanceFont(lblTitle.get(), 13);
}

void LockedWorldPopUpViewController::setTitle(const std::string& title, int world,
                                              const std::map<std::string, std::string>& achievements,
                                              const CustomPopUpDelegate::Parameters& parameters,
                                              std::shared_ptr<CustomPopUpDelegate> delegate) {
  // Stored before the base call, so a refresh made from there already reads the new world and
  // achievements.
  worldSelected = world;
  achievementsData = achievements;
  GenericPopUpViewController::setTitle(title, "", "", "", parameters, std::move(delegate));
}

// Worlds 7 to 12 reuse the cards of 1 to 6: world 9 gets the same picture as world 3. An unlisted
// number gives an empty name, which makes updateScreen hide the card.
std::string LockedWorldPopUpViewController::imageForWorld(int world) {
  switch (world) {
    case 1: case 7: return "vk_stageselect_card_desert.png";
    case 2: case 8: return "vk_stageselect_card_artic.png";
    case 3: case 9: return "vk_stageselect_card_dunesh.png";
    case 4: case 10: return "vk_stageselect_card_hills.png";
    case 5: case 11: return "vk_stageselect_card_beach.png";
    case 6: case 12: return "vk_stageselect_card_savana.png";
    case 13: case 14: case 15: case 16: return "vk_stageselect_card_holidaynopack.png";
    default: return "";
  }
}

// Both keys must be in the map for the row to show; with either one absent, tick and label are
// hidden.
void LockedWorldPopUpViewController::row(const char* completeKey, const char* labelKey, platform::ui::ImageView* tick,
                                         platform::ui::Label* label) {
  auto complete = achievementsData.find(completeKey);
  auto text = achievementsData.find(labelKey);
  const bool present = complete != achievementsData.end() && text != achievementsData.end();
  // The test of present comes first, so the iterator is read only when the entry exists. Only the
  // exact string "1" counts as complete.
  if (tick) tick->setHidden(!present || complete->second != "1");
  if (label) {
    label->setHidden(!present);
    if (present) label->setText(text->second);
  }
}

void LockedWorldPopUpViewController::updateScreen() {
  if (isViewLoaded()) {
    row("kAchiv1IsComplete", "kAchiv1Label", imgAchievement1.get(), lblAchievement1.get());
    row("kAchiv2IsComplete", "kAchiv2Label", imgAchievement2.get(), lblAchievement2.get());
    const std::string card = imageForWorld(worldSelected);
    if (imgWorldSelected) {
      imgWorldSelected->setHidden(card.empty());
      if (!card.empty()) imgWorldSelected->setImage(platform::ui::Image::named(card));
    }
    // The badge tells apart worlds that share a card: 1 and 7 both show the desert, and 7 adds the
    // badge. World 13 is excepted.
    if (imgWorldSelectedNumber2) imgWorldSelectedNumber2->setHidden(!(worldSelected >= 7 && worldSelected != 13));
  }
  // The base runs first and the saved titles go in after it, so they replace what it wrote for an
  // empty text.
  GenericPopUpViewController::updateScreen();
  if (btn1 && button1Text.empty()) btn1->setTitle(layoutButtonTitles_.first);
  if (btn2 && button2Text.empty()) btn2->setTitle(layoutButtonTitles_.second);
}

}  // namespace velkor
