// A push button: per-state titles, title colours, images and background images (a state without
// its own falls back to the normal one), the image and title centred side by side within the
// content insets, and the control's target-action. A highlighted button without a highlighted
// image darkens its images.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/Control.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace velkor::platform::ui {

class Button : public Control {
 public:
  Button();
  explicit Button(const Rect& frame);

  virtual void setTitle(std::string title, unsigned state = ControlStateNormal);
  std::string titleForState(unsigned state) const;
  /// The title shown in the current state.
  std::string currentTitle() const { return titleForState(state()); }
  void setTitleColor(const Color& color, unsigned state = ControlStateNormal);
  Color titleColorForState(unsigned state) const;
  void setImage(std::shared_ptr<Image> image, unsigned state = ControlStateNormal);
  std::shared_ptr<Image> imageForState(unsigned state) const;
  void setBackgroundImage(std::shared_ptr<Image> image, unsigned state = ControlStateNormal);
  std::shared_ptr<Image> backgroundImageForState(unsigned state) const;

  /// The label that draws the title (font, alignment, lines, shadow, outline are set on it).
  Label& titleLabel() { return *titleLabel_; }
  EdgeInsets contentEdgeInsets;
  EdgeInsets titleEdgeInsets;
  EdgeInsets imageEdgeInsets;
  bool adjustsImageWhenHighlighted = true;
  bool adjustsImageWhenDisabled = true;

  std::string displayedText() const override { return currentTitle(); }
  /// The current title has the room it needs beside the image, within the insets (false: it is
  /// drawn cut short).
  bool titleFits() const;
  Size sizeThatFits(Size size) const override;
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  void imagesToDraw(std::vector<const Image*>& images) const override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 private:
  template <class T>
  static T lookup(const std::map<unsigned, T>& values, unsigned state, T fallback);
  std::map<unsigned, std::string> titles_;
  std::map<unsigned, Color> titleColors_;
  std::map<unsigned, std::shared_ptr<Image>> images_;
  std::map<unsigned, std::shared_ptr<Image>> backgrounds_;
  std::shared_ptr<Label> titleLabel_;
  bool missingArt_ = false;  ///< an image its interface file names could not be had
};

}  // namespace velkor::platform::ui
