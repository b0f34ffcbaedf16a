/*
 * Resolves a button's title, colours and pictures for its current state, then measures or draws
 * them. The setters fill one map per kind of value, keyed by state bits, and `lookup` reads them
 * with fallbacks, so measuring, the fit check and drawing agree on what is shown. The title label
 * is not a subview: `drawContent` hands it text, frame and colour and draws it directly. Interface
 * files reach the same setters through `applyProperty`.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

Button::Button() : titleLabel_(std::make_shared<Label>()) {
  titleLabel_->setTextAlignment(TextAlignment::Center);
  titleLabel_->setFont(Font::boldSystem(15));
}

Button::Button(const Rect& frame) : Button() { setFrame(frame); }

// Tries the exact state, then parts of it, then the normal one, and last `fallback`. For
// highlighted and selected together, with entries for selected and normal only, the exact key and
// highlighted alone miss, and selected is returned.
template <class T>
T Button::lookup(const std::map<unsigned, T>& values, unsigned state, T fallback) {
  if (auto it = values.find(state); it != values.end()) return it->second;
  // Highlighted or disabled while selected: try the single states before the normal one.
  for (unsigned s : {state & ~ControlStateSelected, state & ControlStateSelected, state & ControlStateHighlighted}) {
    // A mask whose bits are absent gives the normal state. For highlighted and disabled together
    // the second mask does so, and without this skip the normal entry would win over a highlighted
    // one tried after it.
    if (s == ControlStateNormal) continue;
    if (auto it = values.find(s); it != values.end()) return it->second;
  }
  if (auto it = values.find(ControlStateNormal); it != values.end()) return it->second;
  return fallback;
}

void Button::setTitle(std::string title, unsigned state) { titles_[state] = std::move(title); }
std::string Button::titleForState(unsigned state) const { return lookup<std::string>(titles_, state, {}); }
void Button::setTitleColor(const Color& color, unsigned state) { titleColors_[state] = color; }
Color Button::titleColorForState(unsigned state) const { return lookup(titleColors_, state, Color::white()); }
void Button::setImage(std::shared_ptr<Image> image, unsigned state) { images_[state] = std::move(image); }
std::shared_ptr<Image> Button::imageForState(unsigned state) const {
  return lookup<std::shared_ptr<Image>>(images_, state, nullptr);
}
void Button::setBackgroundImage(std::shared_ptr<Image> image, unsigned state) { backgrounds_[state] = std::move(image); }
std::shared_ptr<Image> Button::backgroundImageForState(unsigned state) const {
  return lookup<std::shared_ptr<Image>>(backgrounds_, state, nullptr);
}

// Image and title stand side by side, so widths add and the taller one sets the height; the
// background acts as a minimum. A 60x18 title, a 20x24 image and content insets of 5 on each side
// need 90x34, and a 100x30 background raises that to 100x34. The offered size is ignored, and
// title and image insets do not count.
Size Button::sizeThatFits(Size) const {
  Size text = titleLabel_->font().sizeOfText(currentTitle());
  auto image = imageForState(state());
  Size img = image ? image->size() : Size{};
  auto bg = backgroundImageForState(state());
  Size back = bg ? bg->size() : Size{};
  double w = text.width + img.width + contentEdgeInsets.left + contentEdgeInsets.right;
  double h = std::max(text.height, img.height) + contentEdgeInsets.top + contentEdgeInsets.bottom;
  return {std::max(w, back.width), std::max(h, back.height)};
}

bool Button::titleFits() const {
  const std::string title = currentTitle();
  if (title.empty()) return true;
  auto image = imageForState(state());
  const Rect content = bounds().inset(contentEdgeInsets);
  // With bounds 100 wide, content insets of 10 a side, a 20 wide image and title insets of 5 a
  // side, 50 is left for the title.
  const double room = std::max(0.0, content.width() - (image ? image->size().width : 0)) - titleEdgeInsets.left -
                      titleEdgeInsets.right;
  // The small tolerance keeps a title exactly as wide as its room from failing through rounding.
  return titleLabel_->font().sizeOfText(title).width <= room + 1e-6;
}

// The pointers are borrowed from the button's maps, so they must not be kept past a change of its
// images.
void Button::imagesToDraw(std::vector<const Image*>& images) const {
  const unsigned s = state();
  if (auto bg = backgroundImageForState(s)) images.push_back(bg.get());
  if (auto image = imageForState(s)) images.push_back(image.get());
}

void Button::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  unsigned s = state();
  Color tint = Color::white();
  // A highlighted picture of either kind turns the darkening off for both, since one tint serves
  // the image and the background.
  bool darken = (s & ControlStateHighlighted) && adjustsImageWhenHighlighted &&
                !images_.count(ControlStateHighlighted) && !backgrounds_.count(ControlStateHighlighted);
  if (darken) tint = Color::white(0.6f);
  if ((s & ControlStateDisabled) && adjustsImageWhenDisabled && !images_.count(ControlStateDisabled) &&
      !backgrounds_.count(ControlStateDisabled)) {
    // Every later draw uses this alpha, so the title fades along with the pictures: 0.8 becomes
    // 0.4.
    alpha *= 0.5f;
  }
  if (auto bg = backgroundImageForState(s)) {
    renderer.drawImage(world, bounds(), *bg, alpha, tint);
  } else if (missingArt_) {
    // Its pictures could not be had: a plain shape keeps the button visible and pressable.
    const Color fill = (s & ControlStateHighlighted) ? Color::rgba(0.22f, 0.24f, 0.28f, 0.95f)
                                                     : Color::rgba(0.36f, 0.39f, 0.45f, 0.95f);
    // A quarter of the shorter side, at most 8: a side of 20 gives 5, one of 44 gives 8.
    const double radius = std::min(8.0, std::min(bounds().width(), bounds().height()) / 4);
    renderer.fillRoundedRect(world, bounds(), radius, fill, alpha);
    renderer.strokeRoundedRect(world, bounds(), radius, 1.5, Color::rgba(0.9f, 0.92f, 0.95f, 1), alpha);
  }

  Rect content = bounds().inset(contentEdgeInsets);
  std::string title = titleForState(s);
  auto image = imageForState(s);
  Size img = image ? image->size() : Size{};
  titleLabel_->setText(title);
  Size text = title.empty() ? Size{} : titleLabel_->font().sizeOfText(title);
  // The title gives way, not the image: with 100 of content width and a 30 wide image, a 90 wide
  // title is cut to 70. The inner maximum keeps the width from going negative when the image alone
  // is wider than the content.
  text.width = std::min(text.width, std::max(0.0, content.width() - img.width));
  double total = img.width + text.width;
  // Left edge of the centred pair. In content from 0 to 200, a 30 wide image and a 70 wide title
  // start at 50, and the title follows at 80.
  double x = content.midX() - total / 2;
  if (image) {
    Rect r(x, content.midY() - img.height / 2, img.width, img.height);
    r = r.inset(imageEdgeInsets);
    // A picture larger than the room its insets leave is shrunk into that room, as the phone's
    // buttons do (callers keep its proportions with the insets).
    const Rect room = content.inset(imageEdgeInsets);
    if (img.width > room.width() || img.height > room.height()) {
      // Each side is limited on its own, so a 60x30 picture in a 40x40 room becomes 40x30.
      const double w = std::min(img.width, room.width()), h = std::min(img.height, room.height());
      r = Rect(room.midX() - w / 2, room.midY() - h / 2, w, h);
    }
    renderer.drawImage(world, r, *image, alpha, tint);
  }
  if (!title.empty()) {
    Rect r(x + img.width, content.minY(), text.width, content.height());
    r = r.inset(titleEdgeInsets);
    titleLabel_->setFrame(r);
    titleLabel_->setTextColor(titleColorForState(s));
    // The label is outside the view tree, so its offset within the button has to be put into the
    // transform here.
    AffineTransform at = AffineTransform::translation(r.minX(), r.minY()).concat(world);
    titleLabel_->drawContent(renderer, at, alpha);
  }
}

// Answers true once a key is handled and passes unknown keys to Control. Per-state keys are a base
// name plus a suffix, so "imageSelected" sets the selected image and plain "image" the normal one.
bool Button::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  static const std::pair<const char*, unsigned> states[] = {{"", ControlStateNormal},
                                                           {"Highlighted", ControlStateHighlighted},
                                                           {"Selected", ControlStateSelected},
                                                           {"Disabled", ControlStateDisabled}};
  for (auto [suffix, state] : states) {
    std::string sfx = suffix;
    if (key == "title" + sfx) return setTitle(r.string(v), state), true;
    if (key == "titleColor" + sfx) return setTitleColor(r.color(v), state), true;
    if (key == "image" + sfx || key == "backgroundImage" + sfx) {
      auto image = r.image(v);
      // Kept out of the state's slot, so that the state falls back to the normal picture.
      if (!image) {
        // Nothing clears this flag, but the plain shape is drawn only in states for which `lookup`
        // finds no background.
        missingArt_ = true;
      } else if (key.rfind("backgroundImage", 0) == 0) {
        setBackgroundImage(std::move(image), state);
      } else {
        setImage(std::move(image), state);
      }
      return true;
    }
  }
  if (key == "font") titleLabel_->setFont(r.font(v));
  else if (key == "titleShadowColor") titleLabel_->setShadowColor(r.color(v));
  else if (key == "titleShadowOffset") titleLabel_->setShadowOffset(r.size(v));
  else if (key == "titleOutlineWidth") titleLabel_->setOutlineWidth(r.number(v));
  else if (key == "titleOutlineColor") titleLabel_->setOutlineColor(r.color(v));
  else if (key == "contentEdgeInsets") contentEdgeInsets = r.insets(v);
  else if (key == "titleEdgeInsets") titleEdgeInsets = r.insets(v);
  else if (key == "imageEdgeInsets") imageEdgeInsets = r.insets(v);
  else return Control::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
