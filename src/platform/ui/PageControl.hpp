// A row of page dots, the current one brighter. A tap on the right half of the row moves one page
// on, on the left half one page back (never past the ends), and sends value-changed; the owner
// then shows that page. Setting the current page from code sends nothing.
#pragma once

#include "platform/ui/Control.hpp"

namespace velkor::platform::ui {

class PageControl : public Control {
 public:
  static constexpr double kDotSize = 7;
  static constexpr double kDotSpacing = 9;

  PageControl() { setFrame(Rect(0, 0, 39, 37)); }
  int numberOfPages() const { return pages_; }
  void setNumberOfPages(int pages);
  int currentPage() const { return current_; }
  /// Clamped to the pages there are.
  void setCurrentPage(int page);
  bool hidesForSinglePage = false;
  Color pageIndicatorTintColor = Color::white(0.35f);
  Color currentPageIndicatorTintColor = Color::white();

  /// The dot of `page` in bounds coordinates (the row is centred).
  Rect dotRect(int page) const;
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void endTracking(const Touch& touch) override;

 private:
  int pages_ = 0;
  int current_ = 0;
};

}  // namespace velkor::platform::ui
