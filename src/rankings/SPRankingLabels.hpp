// The label classes of the ranking screens' interface files: the game's display-font labels with
// their text drawn a few points in from the sides, so outlined text keeps clear of the edges.
#pragma once

#include "worldcup/AvengeanceLabel.hpp"
#include "worldcup/AvengeanceLabelAutoAdjustable.hpp"
#include "worldcup/AvengeanceLabelWithOutline.hpp"
#include "worldcup/AvengeanceLabelWithOutlineAutoAdjustable.hpp"

namespace velkor {

namespace rankinglabels {

/// `Base` drawing its text in the given rectangle moved `left` points right and `narrower` points
/// narrower.
template <class Base, int left, int narrower>
class Inset : public Base {
 public:
  using Base::Base;
  void drawTextInRect(platform::ui::Renderer& renderer, const platform::ui::AffineTransform& world,
                      const platform::ui::Rect& rect, float alpha) override {
    Base::drawTextInRect(renderer, world, narrowed(rect), alpha);
  }
  platform::ui::Rect textRectForBounds(const platform::ui::Rect& bounds) const override {
    return Base::textRectForBounds(narrowed(bounds));
  }

 private:
  static platform::ui::Rect narrowed(const platform::ui::Rect& rect) {
    return {rect.minX() + left, rect.minY(), rect.width() - narrower, rect.height()};
  }
};

}  // namespace rankinglabels

class SPRankingReplayLabel : public rankinglabels::Inset<AvengeanceLabel, 0, 2> {};
class RankingReplayPopupLabel : public rankinglabels::Inset<AvengeanceLabel, 0, 2> {};
class RankingReplayPopupLabelWithOutline : public rankinglabels::Inset<AvengeanceLabelWithOutline, 0, 4> {};
class SPRankingBikeOfferLabelAutoAdjustable : public rankinglabels::Inset<AvengeanceLabelAutoAdjustable, 2, 4> {};
class SPRankingBikeOfferLabelWithOutlineAutoAdjustable
    : public rankinglabels::Inset<AvengeanceLabelWithOutlineAutoAdjustable, 2, 4> {};

/// Names the classes above for interface files; once per run.
void registerRankingInterfaceClasses();

}  // namespace velkor
