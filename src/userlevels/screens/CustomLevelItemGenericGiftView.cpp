/*
 * Builds a page that tells who sent gifts, with one picture per sender. The constructor reduces
 * the gift list to distinct senders, a total and one name; viewDidLoad turns these into the text
 * and a grid laid out by pictureCentres. Both buttons only forward to the parent controller, which
 * is held as a plain pointer: it may be null, but otherwise must outlive this page.
 */
#include "userlevels/screens/CustomLevelItemGenericGiftView.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "userlevels/screens/CustomLevelItemViewController.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"

namespace velkor {

using namespace platform::ui;

// Several gifts from one sender count once. The total covers all distinct senders while the id
// list stops at nine, so eleven senders give nine pictures and a count of 11. The name comes from
// the last gift, whose sender need not be among the pictures.
CustomLevelItemGenericGiftView::CustomLevelItemGenericGiftView(std::int32_t page, CustomLevelsViewController* parent,
                                                               const std::vector<UserLevelGift>& gifts)
    : ViewController("CustomLevelItemGenericGiftView"), pageNumber(page), parent_(parent) {
  std::set<std::string> seen;
  for (const UserLevelGift& gift : gifts) {
    if (!seen.insert(gift.senderId).second) continue;
    if (usersIdList.size() < kMaxPictures) usersIdList.push_back(gift.senderId);
  }
  numberOfPeopleSendingGifts = static_cast<int>(seen.size());
  if (!gifts.empty()) nameOfOneUser = gifts.back().senderName;
}

void CustomLevelItemGenericGiftView::bindInterface(InterfaceBindings& b) {
  b.outlet("levelLabel", levelLabel);
  b.outlet("levelButton", levelButton);
  b.outlet("baseViewToAddUserPictures", baseViewToAddUserPictures);
  b.outlet("lblYouGotAGiftText", lblYouGotAGiftText);
  b.outlet("lblSendGiftBack", lblSendGiftBack);
  b.action("showGiftList", [this](View&) { showGiftList(); });
  b.action("sendGiftBack:", [this](View&) { sendGiftBack(); });
}

// Rows and columns must be changed together, as their product has to hold every picture: 2
// pictures use 1 x 2, 3 or 4 use 2 x 2, 5 or 6 use 2 x 3, and 7 to 9 use 3 x 3.
int CustomLevelItemGenericGiftView::getNLinhas() const {
  const auto count = usersIdList.size();
  return count < 3 ? 1 : count < 7 ? 2 : 3;
}

int CustomLevelItemGenericGiftView::getNColunas() const {
  const auto count = usersIdList.size();
  return count < 2 ? 1 : count < 5 ? 2 : 3;
}

std::string CustomLevelItemGenericGiftView::giftText() const {
  std::string text;
  if (numberOfPeopleSendingGifts <= 1) {
    text = nameOfOneUser + " got a gift for you";
  } else if (numberOfPeopleSendingGifts == 2) {
    text = nameOfOneUser + " and another friend got a gift for you";
  } else {
    // The named sender is taken off the total, so five senders read as the name and 4 more
    // friends.
    text = nameOfOneUser + " and " + std::to_string(numberOfPeopleSendingGifts - 1) + " more friends got a gift for you";
  }
  // The cast to unsigned char is required, because toupper is undefined for negative char values
  // such as the bytes of accented UTF-8 letters.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Also writes the side length of the square pictures to size, which the caller needs to turn
// centres into frames. It is the smallest of row height, column width and 70.
std::vector<Point> CustomLevelItemGenericGiftView::pictureCentres(Size area, double& size) const {
  const int rows = getNLinhas();
  const int columns = getNColunas();
  const int count = static_cast<int>(usersIdList.size());
  size = std::min({area.height / rows, area.width / columns, kMaxPictureSize});
  std::vector<Point> centres;
  for (int r = 0; r < rows; ++r) {
    // The last row may be shorter; four pictures in a row of three columns never occur, but five
    // leave two for the second row.
    const int inRow = std::min(columns, count - r * columns);
    for (int k = 0; k < inRow; ++k) {
      // The first centre depends on how many pictures the row holds, so a shorter row starts
      // further in: in a width of 200, three pictures start at 50 and two at about 66.7. An empty
      // list yields no centres.
      centres.push_back({k * size + area.width / (inRow + 1), r * size + area.height / (rows + 1)});
    }
  }
  return centres;
}

// Text and pictures are made once, from what the constructor collected; changing the public fields
// afterwards does not update them.
void CustomLevelItemGenericGiftView::viewDidLoad() {
  ViewController::viewDidLoad();
  if (levelLabel) {
    levelLabel->setFont(Font::game(17));
    levelLabel->setTextColor(CustomLevelItemViewController::darkOrange());
  }
  if (lblSendGiftBack) lblSendGiftBack->setFont(Font::game(lblSendGiftBack->font().pointSize()));
  if (lblYouGotAGiftText) {
    lblYouGotAGiftText->setFont(Font::game(lblYouGotAGiftText->font().pointSize()));
    lblYouGotAGiftText->setText(giftText());
  }
  if (!baseViewToAddUserPictures) return;
  double size = 0;
  const std::vector<Point> centres = pictureCentres(baseViewToAddUserPictures->bounds().size, size);
  for (const Point& centre : centres) {
    auto picture = View::make<ImageView>(Image::named("VKMulti_barra-avatar.png"));
    // Frames start at the top left corner, hence the shift by half a side from the centre.
    picture->setFrame(Rect(centre.x - size / 2, centre.y - size / 2, size, size));
    picture->setAutoresizingMask(baseViewToAddUserPictures->autoresizingMask());
    picture->setCornerRadius(5);
    picture->setBorderWidth(1);
    picture->setBorderColor(CustomLevelItemViewController::darkOrange());
    baseViewToAddUserPictures->addSubview(picture);
    pictures.push_back(picture);
  }
}

void CustomLevelItemGenericGiftView::showGiftList() {
  if (parent_) parent_->showGiftListController();
}

void CustomLevelItemGenericGiftView::sendGiftBack() {
  if (parent_) parent_->sendOneTrack();
}

}  // namespace velkor
