// What a player sees wrong in a laid-out screen: texts that cover one another or run out of their
// panel, and texts that do not fit their place (cut short, or shrunk).
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"

namespace velkor::test {

struct PlacedText {
  const platform::ui::View* view;
  std::string text;
  platform::ui::Rect frame;  ///< in the window: a button's frame, a label's text rectangle
};

/// The shown labels and buttons with a text under `root`, a hidden view's content left out.
inline std::vector<PlacedText> shownTexts(const platform::ui::View& root) {
  std::vector<PlacedText> out;
  std::function<void(const platform::ui::View&)> walk = [&](const platform::ui::View& v) {
    if (v.isHidden() || v.alpha() <= 0) return;
    const std::string text = v.displayedText();
    const bool texty = dynamic_cast<const platform::ui::Label*>(&v) || dynamic_cast<const platform::ui::Button*>(&v);
    if (texty && !text.empty()) {
      // A label's text lies in its text rectangle; the rest of its frame is empty room.
      const auto* label = dynamic_cast<const platform::ui::Label*>(&v);
      const platform::ui::Rect own = label ? label->textRectForBounds(v.bounds()) : v.bounds();
      out.push_back({&v, text, v.convertRectToView(own, nullptr)});
    }
    for (const auto& s : v.subviews()) walk(*s);
  };
  walk(root);
  return out;
}

/// One line per fault of the texts under `root`: two that overlap, one that leaves `root`, one cut
/// short or shrunk below `minimumScale`. Empty when the layout is sound.
inline std::vector<std::string> layoutFaults(const platform::ui::View& root, double minimumScale = 1) {
  std::vector<std::string> faults;
  const std::vector<PlacedText> texts = shownTexts(root);
  const platform::ui::Rect outer = root.convertRectToView(root.bounds(), nullptr);
  auto quoted = [](const PlacedText& t) { return "\"" + t.text + "\""; };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PlacedText& a = texts[i];
    const platform::ui::Rect inside = a.frame.intersection(outer);
    if (inside.size.width < a.frame.size.width - 0.5 || inside.size.height < a.frame.size.height - 0.5) {
      faults.push_back(quoted(a) + " leaves its panel");
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const platform::ui::Rect both = a.frame.intersection(texts[j].frame);
      if (both.size.width > 0.5 && both.size.height > 0.5) faults.push_back(quoted(a) + " overlaps " + quoted(texts[j]));
    }
    if (auto* b = dynamic_cast<const platform::ui::Button*>(a.view); b && !b->titleFits()) {
      faults.push_back(quoted(a) + " is cut");
    }
    if (auto* l = dynamic_cast<const platform::ui::Label*>(a.view)) {
      const platform::ui::Label::TextFit fit = l->textFit();
      if (!fit.whole) faults.push_back(quoted(a) + " is cut");
      if (fit.whole && fit.scale < minimumScale - 1e-9) {
        char scale[32];
        std::snprintf(scale, sizeof scale, "%.2f", fit.scale);
        faults.push_back(quoted(a) + " is shrunk to " + scale);
      }
    }
  }
  return faults;
}

}  // namespace velkor::test
