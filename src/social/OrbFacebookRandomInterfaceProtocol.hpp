// What a screen with the random-game button offers its panel: the button's normal look and its
// watch-a-video look, and optionally the same two in a second place (nullptr: the host has none).
#pragma once

#include <memory>

#include "platform/ui/View.hpp"

namespace velkor {

class OrbFacebookRandomInterfaceProtocol {
 public:
  virtual ~OrbFacebookRandomInterfaceProtocol() = default;
  virtual std::shared_ptr<platform::ui::View> viewRandomAvailable() = 0;
  virtual void setViewRandomAvailable(std::shared_ptr<platform::ui::View> view) = 0;
  virtual std::shared_ptr<platform::ui::View> viewRandomWithVideo() = 0;
  virtual void setViewRandomWithVideo(std::shared_ptr<platform::ui::View> view) = 0;
  virtual std::shared_ptr<platform::ui::View> viewRandomAvailableSecondary() { return nullptr; }
  virtual void setViewRandomAvailableSecondary(std::shared_ptr<platform::ui::View>) {}
  virtual std::shared_ptr<platform::ui::View> viewRandomWithVideoSecondary() { return nullptr; }
  virtual void setViewRandomWithVideoSecondary(std::shared_ptr<platform::ui::View>) {}
};

}  // namespace velkor
