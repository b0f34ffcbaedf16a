// The ranking screens' label classes draw their text a few points in from the sides: right-aligned
// text ends that far left of where the base class ends it, outlined or not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Renderer.hpp"
#include "platform/ui/Window.hpp"
#include "rankings/SPRankingLabels.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

using namespace platform::ui;

constexpr int kScale = 4;  // pixels a point

/// The rightmost pixel column (in points) with the text's colour, of `label` drawn right-aligned.
double rightEdge(const std::shared_ptr<Label>& label) {
  test::OffscreenGL gl(200 * kScale, 40 * kScale);
  auto root = View::make<Window>(Rect(0, 0, 200, 40));
  root->setBackgroundColor(Color::rgba(0, 0, 1, 1));
  label->setFrame(Rect(0, 0, 200, 40));
  label->setFont(label->font().withSize(20));
  label->setTextColor(Color::rgba(1, 1, 0, 1));
  label->setTextAlignment(TextAlignment::Right);
  label->setText("HHH");
  root->addSubview(label);
  Renderer renderer;
  renderer.beginFrame(0, 0, 200 * kScale, 40 * kScale, {200, 40});
  renderer.drawTree(*root);
  renderer.endFrame();
  const platform::Bitmap img = gl.read();
  for (int x = img.width - 1; x >= 0; --x) {
    for (int y = 0; y < img.height; ++y) {
      const auto p = img.pixel(x, y);
      if (p[0] > 200 && p[1] > 200 && p[2] < 80) return static_cast<double>(x + 1) / kScale;
    }
  }
  return 0;
}

template <class L>
std::function<std::shared_ptr<Label>()> make() {
  return [] { return View::make<L>(); };
}

TEST(RankingLabels, TextIsDrawnInsideTheNarrowerRectangle) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Label>()> label, base;
    double inset;  ///< how much further left the text ends, in points
  };
  const Case cases[] = {
      {"SPRankingReplayLabel", make<SPRankingReplayLabel>(), make<AvengeanceLabel>(), 2},
      {"RankingReplayPopupLabel", make<RankingReplayPopupLabel>(), make<AvengeanceLabel>(), 2},
      {"RankingReplayPopupLabelWithOutline", make<RankingReplayPopupLabelWithOutline>(),
       make<AvengeanceLabelWithOutline>(), 4},
      {"SPRankingBikeOfferLabelAutoAdjustable", make<SPRankingBikeOfferLabelAutoAdjustable>(),
       make<AvengeanceLabelAutoAdjustable>(), 2},
      {"SPRankingBikeOfferLabelWithOutlineAutoAdjustable", make<SPRankingBikeOfferLabelWithOutlineAutoAdjustable>(),
       make<AvengeanceLabelWithOutlineAutoAdjustable>(), 2},
  };
  for (const Case& c : cases) {
    const double base = rightEdge(c.base());
    ASSERT_GT(base, 150) << c.name;
    EXPECT_NEAR(base - rightEdge(c.label()), c.inset, 0.3) << c.name;
  }
}

}  // namespace
}  // namespace velkor
