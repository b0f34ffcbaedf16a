/*
 * Checks how a rating becomes a row of lit stars, and how a view is shrunk around its visible
 * subviews. Each rating is drawn into a fresh target view and read back from the resulting view
 * tree, so the tests depend on the row being the target's only subview and on the stars being the
 * row's subviews in order. The positions are compared in the target's coordinates, which takes in
 * any shift or scaling of the row itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/ui/UITestSupport.hpp"
#include "common/UIViewExpanded.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"

namespace velkor {
namespace {

using namespace platform::ui;

// The row a rating widget leaves in a fresh target view: which of imgStar1 … imgStar5 show, and
// the middle of the lit ones in the target.
struct Row {
  std::vector<int> lit;
  double middle = 0;
};

Row rowOf(int rating, int alignment) {
  auto target = View::make<View>(Rect(0, 0, 110, 20));
  WorldCupRatingViewController::createAndAddToView(*target, rating, alignment);
  EXPECT_EQ(target->subviews().size(), 1u);
  const View& row = *target->subviews().front();
  Row r;
  // The bounds start inverted so that the first lit star replaces both. With no star lit they
  // cancel out, and the middle is 0.
  double left = 1e9, right = -1e9;
  for (std::size_t i = 0; i < row.subviews().size(); ++i) {
    const Rect f = row.subviews()[i]->frame();
    if (row.subviews()[i]->isHidden()) continue;
    // Stars are numbered from 1, by their place among the row's subviews; hidden ones still take
    // up a number.
    r.lit.push_back(static_cast<int>(i) + 1);
    left = std::min(left, row.frame().minX() + f.minX());
    right = std::max(right, row.frame().minX() + f.maxX());
  }
  r.middle = (left + right) / 2;
  return r;
}

TEST(RatingStars, WhichStarsLightByAlignment) {
  test::UITest ui;
  struct Case {
    int rating, alignment;
    std::vector<int> lit;
  };
  // Alignment 0 fills from the left, 1 from the right and 2 from the middle. Ratings outside 0 to
  // 5 are clamped: 7 lights five stars and -1 lights none.
  const Case cases[] = {{3, 2, {2, 3, 4}}, {2, 2, {2, 3}},          {1, 1, {5}},   {4, 1, {2, 3, 4, 5}},
                        {2, 0, {1, 2}},    {7, 0, {1, 2, 3, 4, 5}}, {0, 2, {}},    {-1, 0, {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(rowOf(c.rating, c.alignment).lit, c.lit) << "rating " << c.rating << ", alignment " << c.alignment;
  }
  // Odd and even counts from the middle both sit centred in the target.
  EXPECT_NEAR(rowOf(3, 2).middle, 55, 1e-6);
  // Stars 2 and 3 lie left of the row's own middle, so this holds only if the row is moved to make
  // up for it.
  EXPECT_NEAR(rowOf(2, 2).middle, 55, 1e-6);
}

TEST(RatingStars, TheRowFitsItsTargetKeepingItsProportionsAndCentre) {
  test::UITest ui;
  auto target = View::make<View>(Rect(0, 0, 55, 40));
  WorldCupRatingViewController::createAndAddToView(*target, 5, 0);
  const View& row = *target->subviews().front();
  EXPECT_NEAR(row.frame().width(), 55, 1e-6);
  EXPECT_NEAR(row.frame().height(), 20 * 55 / 108.0, 1e-6) << "a row of 108 × 20 points";
  EXPECT_EQ(row.center(), (Point{27.5, 20}));
}

TEST(ViewsFitted, AViewShrinksToItsVisibleSubviewsAroundItsCentre) {
  auto view = View::make<View>(Rect(0, 0, 100, 100));
  auto a = View::make<View>(Rect(10, 20, 10, 10));
  auto b = View::make<View>(Rect(40, 50, 20, 10));
  auto hidden = View::make<View>(Rect(90, 90, 10, 10));
  hidden->setHidden(true);
  for (const auto& v : {a, b, hidden}) view->addSubview(v);
  a->setAutoresizingMask(AutoresizingFlexibleWidth);
  UIViewExpanded::resizeToFitSubviews(*view);
  // The visible subviews span x 10 to 60 and y 20 to 60, a box of 50 × 40. Around the old centre
  // (50, 50) its origin is (25, 30). Counting the hidden view would have stretched the box to 100.
  EXPECT_EQ(view->frame(), Rect(25, 30, 50, 40));
  // Both subviews move by the box's old origin, (10, 20), and so keep their distance from each
  // other.
  EXPECT_EQ(a->frame(), Rect(0, 0, 10, 10));
  EXPECT_EQ(b->frame(), Rect(30, 30, 20, 10));
  // The flexible width is cleared, so that a change of the parent's size does not stretch the
  // subview.
  EXPECT_EQ(a->autoresizingMask(), AutoresizingNone);
}

}  // namespace
}  // namespace velkor
