// The strip's first page when friends sent gifts other than custom levels (one more featured
// level, a request for levels): who sent them, in a grid of at most nine pictures, and the
// buttons to the gift list and to send a level back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"
#include "userlevels/screens/UserLevelGift.hpp"

namespace velkor {

class CustomLevelsViewController;

class CustomLevelItemGenericGiftView : public platform::ui::ViewController {
 public:
  static constexpr std::size_t kMaxPictures = 9;
  static constexpr double kMaxPictureSize = 70;

  CustomLevelItemGenericGiftView(std::int32_t pageNumber, CustomLevelsViewController* parent,
                                 const std::vector<UserLevelGift>& gifts);
  std::string className() const override { return "CustomLevelItemGenericGiftView"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Rows and columns of the picture grid for the pictures shown.
  int getNLinhas() const;
  int getNColunas() const;
  /// The upper-cased gift text naming one sender and how many others there are.
  std::string giftText() const;
  /// Centres and size of the pictures in an area of `area`, in picture order.
  std::vector<platform::ui::Point> pictureCentres(platform::ui::Size area, double& size) const;

  void showGiftList();
  void sendGiftBack();

  std::int32_t pageNumber = 0;
  bool isSaved = false;
  std::string levelId;
  std::vector<std::string> usersIdList;
  int numberOfPeopleSendingGifts = 0;
  std::string nameOfOneUser;

  std::shared_ptr<platform::ui::Label> levelLabel, lblYouGotAGiftText, lblSendGiftBack;
  std::shared_ptr<platform::ui::View> levelButton, baseViewToAddUserPictures;
  std::vector<std::shared_ptr<platform::ui::ImageView>> pictures;

 private:
  CustomLevelsViewController* parent_;
};

}  // namespace velkor
