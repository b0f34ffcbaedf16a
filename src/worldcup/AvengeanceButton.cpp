/*
 * Keeps one outlined label as the button's visible title. The constructors reach style through
 * setup, and later titles go through setTitle to the same style call, which makes the label once
 * and then restyles it.
 */
#include "worldcup/AvengeanceButton.hpp"

#include <nlohmann/json.hpp>

namespace velkor {

using namespace platform::ui;

AvengeanceButton::~AvengeanceButton() {
  while (!subviews().empty()) subviews().back()->removeFromSuperview();
}

std::shared_ptr<AvengeanceLabelWithOutline> AvengeanceButton::titleWithOutline() const {
  std::lock_guard lock(mutex_);
  return titleWithOutline_;
}

void AvengeanceButton::style(const std::string& text) {
  // The mutex guards only the pointer, and titleWithOutline has released it by the time the label
  // is made, so locking again below cannot deadlock.
  auto label = titleWithOutline();
  if (!label) {
    label = View::make<AvengeanceLabelWithOutline>(Rect(0, 0, bounds().width(), bounds().height()));
    std::lock_guard lock(mutex_);
    titleWithOutline_ = label;
  }
  label->setBackgroundColor(Color::clear());
  label->setFont(Font::game(titleLabel().font().pointSize()));
  label->setNumberOfLines(0);
  label->setText(text);
  label->setTextAlignment(TextAlignment::Center);
  label->setTextColor(Color::white());
  label->setTextOutlineColor(Color::rgba(0.216f, 0.157f, 0.137f, 1.0f));
  label->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  addSubview(label);
}

void AvengeanceButton::setup() {
  if (!titleWithOutline()) style(currentTitle());
}

void AvengeanceButton::setTitle(std::string title, unsigned) { style(title); }

bool AvengeanceButton::applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) {
  // The base class goes first, because the label's size is then read back from the platform
  // title's font.
  if (!Button::applyProperty(key, value, reader)) return false;
  if (key == "font") {
    if (auto label = titleWithOutline()) label->setFont(Font::game(titleLabel().font().pointSize()));
  }
  return true;
}

}  // namespace velkor
