// A row of the friend picker: the friend's picture (the default avatar until one arrives), the
// shortened name, "I am ready!" and a play button; its background tells where it sits in the list.
// Loaded from the interface file "OrbFacebookUserCell", which it owns.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableViewCell.hpp"

namespace velkor {

class OrbFacebookUserCellEventListener {
 public:
  virtual ~OrbFacebookUserCellEventListener() = default;
  virtual void handleActionButtonWasPressed(const std::string& userId) = 0;
};

class OrbFacebookUserCell : public platform::ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "OrbFacebookUserCell";
  static constexpr const char* kDefaultAvatar = "VKMulti_barra-avatar.png";

  OrbFacebookUserCell() : TableViewCell(kIdentifier) {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// Fills the row. The listener is not kept beyond the picker that owns the table.
  void setUserId(const std::string& userId, const std::string& name, std::shared_ptr<platform::ui::Image> image,
                 OrbFacebookUserCellEventListener* listener, bool isFirst, bool isLast, bool isOnInviteMode,
                 bool hasAlreadyInvited);
  /// The picture, or the default avatar for none.
  void setUserImage(std::shared_ptr<platform::ui::Image> image);
  void actionButtonWasPressed();

  /// The background image for a row at that place.
  static const char* backgroundFor(bool isFirst, bool isLast);

  std::string userCellId;
  std::string facebookId;
  std::shared_ptr<platform::ui::Label> facebookUserNameLabel, statusTextLabel;
  std::shared_ptr<platform::ui::ImageView> facebookSquarePictureImageButton, backgroundImageButton;
  std::shared_ptr<platform::ui::Button> actionImageButton;

 private:
  OrbFacebookUserCellEventListener* eventListener_ = nullptr;
};

}  // namespace velkor
