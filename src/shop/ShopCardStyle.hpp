// The look the shop's cards share: the game font in the shop's brown.
#pragma once

#include "platform/ui/Color.hpp"
#include "platform/ui/Label.hpp"
#include "common/Utils.hpp"

namespace velkor::shopstyle {

inline platform::ui::Color brown() { return platform::ui::Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f, 1); }

/// Long titles shrink to their card's width rather than being cut.
inline void font(const std::shared_ptr<platform::ui::Label>& label, int size) {
  if (!label) return;
  Utils::formatStarsLabelToAvengeanceFont(label.get(), size, brown());
  label->setAdjustsFontSizeToFitWidth(true);
}
/// At the size the interface file gave the label.
inline void font(const std::shared_ptr<platform::ui::Label>& label) {
  if (label) font(label, static_cast<int>(label->font().pointSize()));
}

template <class V>
void hide(const std::shared_ptr<V>& view, bool hidden) {
  if (view) view->setHidden(hidden);
}

}  // namespace velkor::shopstyle
