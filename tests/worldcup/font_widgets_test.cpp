/*
 * Checks the game's font labels and its outlined button through the platform's own label, layout
 * and view types. The label tests set a frame, font and text and then read back the point size,
 * since the size is settled when text is assigned. The outline test inspects the list of drawing
 * passes instead of pixels, because the order of that list decides what lies on top. The button
 * test follows one title label through several titles and a change of frame.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/FontLibrary.hpp"
#include "worldcup/AvengeanceButton.hpp"
#include "worldcup/AvengeanceLabelMultilineAutoAdjustable.hpp"
#include "worldcup/AvengeanceLabelMultilineWithOutlineAutoAdjustable.hpp"
#include "worldcup/AvengeanceLabelWithOutline.hpp"

namespace velkor {
namespace {

using namespace platform::ui;

const std::string kLong = "Collect all four parts of every country bike before the World Tour ends, then ride them";

TEST(FontWidgets, EveryFamilyUsesTheDisplayFontAtItsOwnSize) {
  AvengeanceLabel plain;
  AvengeanceLabelAutoAdjustable adjustable;
  AvengeanceLabelWithOutlineAutoAdjustable outlined;
  for (Label* l : std::initializer_list<Label*>{&plain, &adjustable, &outlined}) {
    EXPECT_EQ(l->font().familyName(), kGameFontFamily);
    EXPECT_EQ(l->font().pointSize(), 17);
    // The scale floor is given as a fraction of the label's own size, so 17 points may shrink to 6
    // and no further.
    EXPECT_DOUBLE_EQ(l->minimumScaleFactor(), 6.0 / 17);
  }
  EXPECT_EQ(AvengeanceLabelWithOutline().textOutlineColor(), Color::black());
}

TEST(FontWidgets, MultiLineLabelsShrinkAPointAtATimeAndNeverGrowBack) {
  auto check = [](auto& label) {
    label.setFrame(Rect(0, 0, 60, 12));
    // The fraction is there on purpose: 17.6 has to come out as 17, which shows that sizes are
    // tried as whole points.
    label.setFont(label.font().withSize(17.6));
    label.setText("");
    EXPECT_EQ(label.font().pointSize(), 17) << "an empty text fits, at the whole size";
    label.setText(kLong);
    EXPECT_EQ(label.font().pointSize(), 9) << "too small a frame for any size: the last tried";
    label.setFrame(Rect(0, 0, 300, 200));
    label.setText("Go");
    EXPECT_EQ(label.font().pointSize(), 9) << "a shorter text keeps the smaller size";
    // The label is at 9 points by now and would stay there, so the size is put back by hand before
    // the next fit is measured.
    label.setFont(label.font().withSize(17));
    label.setFrame(Rect(0, 0, 300, 40));
    label.setText(kLong);
    EXPECT_LT(label.font().pointSize(), 17);
    EXPECT_GT(label.font().pointSize(), 9);
    TextLayout::Options o;
    o.maxWidth = 300;
    o.numberOfLines = 0;
    // These two measurements bracket the result: the chosen size fits into 40 points of height,
    // and one point more does not. Measuring uses the same width of 300 and unlimited lines as the
    // label.
    EXPECT_LE(TextLayout::make(kLong, label.font(), o).size.height, 40) << "the first size that fits";
    EXPECT_GT(TextLayout::make(kLong, label.font().withSize(label.font().pointSize() + 1), o).size.height, 40);
  };
  AvengeanceLabelMultilineAutoAdjustable plain;
  check(plain);
  AvengeanceLabelMultilineWithOutlineAutoAdjustable outlined;
  check(outlined);
}

TEST(FontWidgets, TheOutlineWithItsShadowComesBeforeAShadowlessFill) {
  AvengeanceLabelWithOutline label(Rect(0, 0, 100, 30));
  label.setTextColor(Color::white());
  label.setTextOutlineColor(Color::rgba(1, 0, 0, 1));
  label.setShadowColor(Color::black());
  label.setShadowOffset(Size{1, 2});
  const auto passes = label.passesInRect(label.bounds());
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].style.color, Color::rgba(1, 0, 0, 1));
  EXPECT_GT(passes[0].style.outlineWidth, 0);
  EXPECT_EQ(passes[0].style.shadowColor, Color::black());
  EXPECT_EQ(passes[0].style.shadowOffset, (Size{1, 2}));
  EXPECT_EQ(passes[1].style.color, Color::white());
  EXPECT_EQ(passes[1].style.outlineWidth, 0);
  EXPECT_FALSE(passes[1].style.shadowColor) << "the fill casts no shadow";
  EXPECT_EQ(passes[0].box, label.bounds());
  EXPECT_EQ(passes[1].box, label.bounds());

  AvengeanceLabelWithOutlineAutoAdjustable inset(Rect(0, 0, 100, 30));
  // The text is inset by 2 points at the left and right only: x goes from 5 to 7 and the width
  // from 100 to 96, while y and height stay.
  for (const auto& p : inset.passesInRect(Rect(5, 6, 100, 30))) EXPECT_EQ(p.box, Rect(7, 6, 96, 30));
}

TEST(FontWidgets, TheButtonShowsTheLastTitleGivenForAnyState) {
  auto button = View::make<AvengeanceButton>(Rect(0, 0, 120, 40));
  auto title = button->titleWithOutline();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->frame(), Rect(0, 0, 120, 40));
  EXPECT_EQ(title->textColor(), Color::white());
  EXPECT_EQ(title->textAlignment(), TextAlignment::Center);
  EXPECT_EQ(title->numberOfLines(), 0);
  button->setTitle("SPIN", ControlStateNormal);
  button->setTitle("WAIT", ControlStateDisabled);
  button->setTitle("GO", ControlStateHighlighted);
  EXPECT_EQ(button->titleWithOutline(), title) << "one outlined title";
  EXPECT_EQ(title->text(), "GO");
  EXPECT_EQ(button->displayedText(), "GO");
  EXPECT_EQ(button->titleForState(ControlStateNormal), "") << "the platform's own title is never set";
  EXPECT_EQ(button->subviews().back(), title) << "brought to the front";
  // The title label has to follow the button's frame, as it is a subview of its own and not the
  // platform's title.
  button->setFrame(Rect(0, 0, 200, 50));
  EXPECT_EQ(title->frame(), Rect(0, 0, 200, 50));
}

}  // namespace
}  // namespace velkor
