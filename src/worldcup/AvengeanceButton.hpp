// A button whose title is an outlined display-font label over its whole frame (white on a dark
// brown outline, centred, wrapped on words). The platform's own title is never shown: the last
// title given, for whatever state, is the one shown.
#pragma once

#include <memory>

#include "platform/ui/Button.hpp"
#include "worldcup/AvengeanceLabelWithOutline.hpp"

namespace velkor {

class AvengeanceButton : public platform::ui::Button {
 public:
  AvengeanceButton() { setup(); }
  explicit AvengeanceButton(const platform::ui::Rect& frame) : Button(frame) { setup(); }
  ~AvengeanceButton() override;

  void setup();
  /// Replaces the platform's titles: the state is ignored.
  void setTitle(std::string title, unsigned state = platform::ui::ControlStateNormal) override;
  /// The outlined title's size follows a font an interface file gives the button.
  bool applyProperty(const std::string& key, const nlohmann::json& value, platform::ui::InterfaceReader& reader) override;
  std::string displayedText() const override { return titleWithOutline_ ? titleWithOutline_->text() : std::string(); }

  std::shared_ptr<AvengeanceLabelWithOutline> titleWithOutline() const;

 private:
  void style(const std::string& text);
  mutable std::mutex mutex_;
  std::shared_ptr<AvengeanceLabelWithOutline> titleWithOutline_;
};

}  // namespace velkor
