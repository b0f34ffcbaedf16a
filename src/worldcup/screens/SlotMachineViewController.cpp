/*
 * Runs a wheel of part cards seen through a window that holds three of them: above, centre and
 * below. partIndex_ names the centre part in parts_, slots_ holds the three card views from top to
 * bottom, and views_ keeps one card per part. spinForPart starts a chain of one-card steps, in
 * which moveSlots slides the cards down, addNextFrame feeds in a new one at the top and
 * animateWheelForPart decides whether to go on. Once the picked part is due, animateTillEndForPart
 * slows the wheel and finishedAnimation resets the controls. The button's STOP press shortens the
 * chain by moving the picked part closer.
 */
#include "worldcup/screens/SlotMachineViewController.hpp"

#include <algorithm>

#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Copies the look and frame but not the text, which the caller sets. Long names may shrink to half
// the font size.
std::shared_ptr<Label> copyLabel(const Label& t) {
  auto l = View::make<Label>(t.frame());
  l->setFont(t.font());
  l->setTextColor(t.textColor());
  l->setTextAlignment(t.textAlignment());
  l->setOutlineWidth(t.outlineWidth());
  l->setOutlineColor(t.outlineColor());
  l->setShadowColor(t.shadowColor());
  l->setShadowOffset(t.shadowOffset());
  l->setAdjustsFontSizeToFitWidth(true);
  l->setMinimumScaleFactor(0.5);
  return l;
}
std::shared_ptr<ImageView> copyImage(const ImageView& t, std::shared_ptr<Image> image) {
  auto v = View::make<ImageView>(t.frame());
  v->setContentMode(t.contentMode());
  v->setImage(std::move(image));
  return v;
}
// Empties the holder first, so repeated updates do not pile stars on top of each other.
void replaceRating(View* holder, int rating) {
  if (!holder) return;
  while (!holder->subviews().empty()) holder->subviews().back()->removeFromSuperview();
  WorldCupRatingViewController::createAndAddToView(*holder, rating, WorldCupRatingViewController::Centre);
}
}  // namespace

SlotMachineViewController::~SlotMachineViewController() {
  // The spin loop must not outlive the screen that started it.
  if (spinning_) context().sound().stopSpinLoop();
}

void SlotMachineViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("labelTitle", labelTitle);
  b.outlet("labelCountry", labelCountry);
  b.outlet("labelPart", labelPart);
  b.outlet("labelSpin", labelSpin);
  b.outlet("labelPrice", labelPrice);
  b.outlet("label2xChance", label2xChance);
  b.outlet("label2xChanceCountdown", label2xChanceCountdown);
  b.outlet("label2xChanceCountry", label2xChanceCountry);
  b.outlet("viewPart", viewPart);
  b.outlet("viewSlot", viewSlot);
  b.outlet("viewWithSlotPrice", viewWithSlotPrice);
  b.outlet("view2xChance", view2xChance);
  b.outlet("imgFromRarity", imgFromRarity);
  b.outlet("imgToRarity", imgToRarity);
  b.outlet("imageFlag", imageFlag);
  b.outlet("imagePart", imagePart);
  b.outlet("imageBackground", imageBackground);
  b.outlet("image2xChanceCountry", image2xChanceCountry);
  b.outlet("buttonSpin", buttonSpin);
  b.action("spin:", [this](View& sender) { spin(sender); });
}

void SlotMachineViewController::viewDidLoad() {
  WorldCupBaseViewController::viewDidLoad();
  view().setClipsToBounds(true);
  if (viewPart) {
    // viewPart is a hidden template: makeCard copies its frame and the styles of the outlets for
    // its contents.
    viewPart->setHidden(true);
    viewPart->setClipsToBounds(true);
  }
  if (viewSlot) viewSlot->setClipsToBounds(true);
  // Must come before setupBikes, which looks the cards up here and leaves out a part that has
  // none. The key is the part's address, so reordering parts_ does not disturb it.
  for (const auto& part : parts_) views_[part.get()] = makeCard(*part);
  setupBikes();
  updatePromotion();
  updateRarityStars();
}

std::shared_ptr<View> SlotMachineViewController::makeCard(BikePart& part) {
  const Rect frame = viewPart ? viewPart->frame() : Rect(0, 0, 100, 60);
  auto card = View::make<View>(frame);
  card->setClipsToBounds(true);
  // The background is added first so that it lies beneath the flag, the part and the texts.
  if (imageBackground) card->addSubview(copyImage(*imageBackground, imageBackground->image()));
  if (imageFlag) card->addSubview(copyImage(*imageFlag, part.bike()->flagImage()));
  if (imagePart) card->addSubview(copyImage(*imagePart, part.image()));
  if (labelCountry) {
    auto l = copyLabel(*labelCountry);
    l->setText(part.bike()->printableName());
    card->addSubview(l);
  }
  if (labelPart) {
    auto l = copyLabel(*labelPart);
    l->setText(part.name());
    card->addSubview(l);
  }
  return card;
}

// The template's frame is the resting place of the centre card, and the helpers below change only
// its y. With a window 100 high and a card 60 high at y 20, bottom() is at 40, the frame above
// that at -20 and the frame below it at 100.
Rect SlotMachineViewController::center() const { return viewPart ? viewPart->frame() : Rect(); }
Rect SlotMachineViewController::upperEdge() const {
  Rect f = center();
  f.origin.y = 0;
  return f;
}
Rect SlotMachineViewController::bottom() const {
  Rect f = center();
  f.origin.y = (viewSlot ? viewSlot->bounds().height() : 0) - f.height();
  return f;
}
Rect SlotMachineViewController::aboveFrame(const Rect& g) const {
  Rect f = center();
  f.origin.y = g.minY() - f.height();
  return f;
}
Rect SlotMachineViewController::belowFrame(const Rect& g) const {
  Rect f = center();
  f.origin.y = g.minY() + f.height();
  return f;
}

// The visible title is part of the storage key, so machines with different titles remember
// separate positions, and changing a title starts a new record. The nib name stands in when there
// is no title label.
std::string SlotMachineViewController::partKey() const {
  return (labelTitle ? labelTitle->text() : nibName()) + "LastPartSeen";
}
std::string SlotMachineViewController::indexKey() const { return (labelTitle ? labelTitle->text() : nibName()) + "Index"; }

// Decided by the title text, in capitals, so rewording the title can change which promotions
// updatePromotion shows here.
bool SlotMachineViewController::isRareMachine() const {
  return labelTitle && labelTitle->text().find("RARE") != std::string::npos;
}

// Wraps an index into 0 to count - 1: with count 8, -3 becomes 5 and 9 becomes 1. An empty list
// gives 0, which avoids a division by zero.
unsigned SlotMachineViewController::sanitizeIndex(std::int32_t index, std::size_t count) {
  if (count == 0) return 0;
  std::int64_t i = index;
  const auto n = static_cast<std::int64_t>(count);
  while (i < 0) i += n;
  return static_cast<unsigned>(i % n);
}

std::shared_ptr<BikePart> SlotMachineViewController::partCenter() const {
  return parts_.empty() ? nullptr : parts_[partIndex_ % parts_.size()];
}
std::shared_ptr<BikePart> SlotMachineViewController::partAbove() const {
  const std::size_t n = parts_.size();
  // Adding n before taking 1 away keeps the unsigned sum from dropping below zero: index 0 of 8
  // gives 7.
  return n == 0 ? nullptr : parts_[(partIndex_ + n - 1) % n];
}
std::shared_ptr<BikePart> SlotMachineViewController::partBelow() const {
  const std::size_t n = parts_.size();
  return n == 0 ? nullptr : parts_[(partIndex_ + 1) % n];
}

View* SlotMachineViewController::viewWithPart(const BikePart& part) const {
  const auto it = views_.find(&part);
  return it == views_.end() ? nullptr : it->second.get();
}

void SlotMachineViewController::setupBikes() {
  // Also resets the button and tells the delegate, even if nothing was spinning.
  finishedAnimation();
  restorePartIndex();
  for (const auto& s : slots_) s->removeFromSuperview();
  slots_.clear();
  if (parts_.empty() || !viewSlot) return;
  const std::shared_ptr<BikePart> order[] = {partAbove(), partCenter(), partBelow()};
  const Rect frames[] = {aboveFrame(center()), center(), belowFrame(center())};
  for (int i = 0; i < 3; ++i) {
    // The lookup inserts an empty entry for a part without a card, hence the check that follows.
    auto v = views_[order[i].get()];
    if (!v) continue;
    v->setFrame(frames[i]);
    viewSlot->addSubview(v);
    slots_.push_back(v);
  }
}

void SlotMachineViewController::restorePartIndex() {
  platform::UserDefaults& d = context().userDefaults();
  const std::size_t n = parts_.size();
  // A stored index takes precedence and is used once, then removed; later visits go by the stored
  // part. The double remainder folds negative values too: -1 with 8 parts gives 7.
  if (d.contains(indexKey())) {
    const std::int64_t stored = d.integer(indexKey());
    partIndex_ = n == 0 ? 0 : static_cast<unsigned>(((stored % static_cast<std::int64_t>(n)) + static_cast<std::int64_t>(n)) %
                                                     static_cast<std::int64_t>(n));
    d.remove(indexKey());
    return;
  }
  if (d.contains(partKey())) {
    partIndex_ = 0;
    if (auto part = BikePart::partWithDictionary(d.object(partKey()))) {
      for (std::size_t i = 0; i < n; ++i) {
        // Compares by value, since the part read from storage is a new object. Storing the part
        // instead of its position lets it be found after the list changes order; if it is no
        // longer there, the wheel starts at 0.
        if (*parts_[i] == *part) {
          partIndex_ = static_cast<unsigned>(i);
          break;
        }
      }
    }
    return;
  }
  // The first visit picks a random part and saves it, so the next visit opens on the same one.
  partIndex_ = n == 0 ? 0 : static_cast<unsigned>(context().random32() % n);
  persistLastPartSeen();
}

void SlotMachineViewController::persistLastPartSeen() {
  if (auto p = partCenter()) persistLastPartSeenWithPart(*p);
}

void SlotMachineViewController::persistLastPartSeenWithPart(const BikePart& part) {
  platform::UserDefaults& d = context().userDefaults();
  d.set(partKey(), part.serialize());
  (void)d.synchronize();
}

// The label's text is the button's state, so these two strings must match the ones set by
// startedSpinning and finishedAnimation. SPIN only asks the delegate; the wheel moves when
// spinForPart is called.
void SlotMachineViewController::spin(View&) {
  const std::string label = labelSpin ? labelSpin->text() : "";
  if (label == "SPIN") {
    if (delegate_ && !parts_.empty()) delegate_->spinPressed();
  } else if (label == "STOP") {
    rearrangePartPicked();
    // Lets the wheel end the next time the picked part reaches the centre. The button then stays
    // off until finishedAnimation, so the list is not rearranged twice in one spin.
    partSeen_ = true;
    if (buttonSpin) buttonSpin->setEnabled(false);
  }
}

// Moves the picked part a few steps ahead of the centre; the wheel runs towards lower indexes.
// With 10 parts and the centre at 5, a part out of view or just below goes to 2 and is reached
// after three steps. The centre part goes to 1 and the one above to 0, which takes four and five
// steps. Each part has a single card, so this gives a visible card time to leave at the bottom
// before it returns at the top.
void SlotMachineViewController::rearrangePartPicked() {
  if (!partPicked_ || parts_.empty()) return;
  const auto i = static_cast<std::int32_t>(partIndex_);
  std::int32_t j = i - 3;
  if (*partPicked_ == *partAbove()) j = i - 5;
  else if (*partPicked_ == *partCenter()) j = i - 4;
  const auto it = std::find_if(parts_.begin(), parts_.end(), [this](const auto& p) { return p.get() == partPicked_; });
  if (it == parts_.end()) return;
  // Keeps the part alive while it is out of the list, so partPicked_ and the key in views_ stay
  // valid.
  auto picked = *it;
  parts_.erase(it);
  // The erase made the list one shorter, so + 1 restores the full count for wrapping: index 1 of
  // 10 parts gives -2, which becomes 8.
  parts_.insert(parts_.begin() + sanitizeIndex(j, parts_.size() + 1), picked);
}

void SlotMachineViewController::startedSpinning() {
  // Set before the loop sound starts, because the destructor and finishedAnimation stop that sound
  // only when this flag is set.
  spinning_ = true;
  context().sound().pressSpin();
  context().sound().startSpinLoop();
  if (labelSpin) labelSpin->setText("STOP");
  if (viewWithSlotPrice) viewWithSlotPrice->setHidden(true);
  if (delegate_) delegate_->animationStarted();
}

void SlotMachineViewController::moveSlots(double duration, unsigned curve, const Rect& middle,
                                          std::function<void(bool)> done) {
  const Rect above = aboveFrame(middle), below = belowFrame(middle);
  // A copy, so the animation keeps hold of its own three cards even if slots_ changes meanwhile.
  auto slots = slots_;
  Animator::current().animate(duration, 0, curve, [slots, above, middle, below] {
    if (slots.size() > 0) slots[0]->setFrame(above);
    if (slots.size() > 1) slots[1]->setFrame(middle);
    if (slots.size() > 2) slots[2]->setFrame(below);
  }, std::move(done));
}

void SlotMachineViewController::spinForPart(const std::shared_ptr<BikePart>& part, std::function<void()> completion) {
  // Calls the completion even when there is nothing to spin, so the caller is not left waiting.
  if (!part || parts_.empty() || slots_.size() < 3) {
    if (completion) completion();
    return;
  }
  loadViewIfNeeded();
  partPicked_ = part.get();
  startedSpinning();
  // Saved before the wheel moves, so leaving the screen in mid-spin still opens on the drawn part
  // next time.
  persistLastPartSeenWithPart(*part);
  partSeen_ = false;
  std::weak_ptr<ViewController> self = shared_from_this();
  moveSlots(kStepSeconds, AnimationOptionCurveEaseIn, bottom(), [self, completion](bool finished) mutable {
    auto s = self.lock();
    if (!s) return;
    auto& wheel = static_cast<SlotMachineViewController&>(*s);
    // An interrupted step ends the spin: the completion runs, then setupBikes reads back the part
    // saved above and lays the cards out at rest.
    if (!finished) {
      if (completion) completion();
      wheel.setupBikes();
      return;
    }
    wheel.addNextFrame();
    wheel.animateWheelForPart(std::move(completion));
  });
}

void SlotMachineViewController::addNextFrame() {
  const std::size_t n = parts_.size();
  // The cards move down, so the part above becomes the centre one, wrapping from 0 to the last.
  // The list must not be empty, which spinForPart has checked.
  partIndex_ = partIndex_ == 0 ? static_cast<unsigned>(n - 1) : partIndex_ - 1;
  auto v = views_[partAbove().get()];
  if (!v || slots_.empty()) return;
  v->setFrame(aboveFrame(slots_.front()->frame()));
  viewSlot->addSubview(v);
  // With three parts, the card leaving at the bottom is the very one that enters at the top, so
  // removing it would take the new card off the screen.
  if (slots_.back() != v) slots_.back()->removeFromSuperview();
  slots_.pop_back();
  slots_.insert(slots_.begin(), v);
}

void SlotMachineViewController::animateWheelForPart(std::function<void()> completion) {
  // Without STOP, the first arrival only marks the part as seen and the second one ends the run.
  // With 10 parts and the picked one three steps ahead, that is 13 steps before the wheel slows.
  if (partPicked_ && *partCenter() == *partPicked_) {
    if (partSeen_) {
      animateTillEndForPart(std::move(completion));
      return;
    }
    partSeen_ = true;
  }
  std::weak_ptr<ViewController> self = shared_from_this();
  // Constant speed, so that successive steps join into one even motion between the eased start and
  // end.
  moveSlots(kStepSeconds, AnimationOptionCurveLinear, bottom(), [self, completion](bool finished) mutable {
    auto s = self.lock();
    if (!s) return;
    auto& wheel = static_cast<SlotMachineViewController&>(*s);
    if (!finished) {
      if (completion) completion();
      wheel.setupBikes();
      return;
    }
    wheel.addNextFrame();
    wheel.animateWheelForPart(std::move(completion));
  });
}

void SlotMachineViewController::animationSlowingDown() {
  context().sound().stopSpinLoop();
  context().sound().spinEnd();
}

void SlotMachineViewController::animateTillEndForPart(std::function<void()> completion) {
  animationSlowingDown();
  std::weak_ptr<ViewController> self = shared_from_this();
  const auto interrupted = [](SlotMachineViewController& wheel, std::function<void()>& done) {
    if (done) done();
    wheel.finishedAnimation();
    wheel.setupBikes();
  };
  // Carries the card past its resting place, then settles it back. With a window 100 high and a
  // card 60 high resting at y 20, the picked card goes from -20 to 60 and then returns to 20.
  moveSlots(kEndSeconds, AnimationOptionCurveEaseOut, belowFrame(upperEdge()), [self, completion, interrupted](bool finished) mutable {
    auto s = self.lock();
    if (!s) return;
    auto& wheel = static_cast<SlotMachineViewController&>(*s);
    // An interrupted slow-down ends the spin as an interrupted settle does, so that the tabs and
    // the button never stay disabled.
    if (!finished) return interrupted(wheel, completion);
    wheel.moveSlots(kEndSeconds, AnimationOptionCurveEaseInOut, wheel.center(),
                    [self, completion, interrupted](bool settled) mutable {
                      auto s2 = self.lock();
                      if (!s2) return;
                      auto& w = static_cast<SlotMachineViewController&>(*s2);
                      if (!settled) return interrupted(w, completion);
                      // The completion runs before the delegate hears animationFinished, the same
                      // order as after an interruption. The cards already stand at rest here, so
                      // setupBikes is not needed.
                      if (completion) completion();
                      w.finishedAnimation();
                    });
  });
}

void SlotMachineViewController::finishedAnimation() {
  // setupBikes calls this without a spin too, so the loop sound is stopped only if one was
  // running. The delegate is told either way and must accept animationFinished without an earlier
  // animationStarted.
  const bool wasSpinning = spinning_;
  spinning_ = false;
  if (wasSpinning) context().sound().stopSpinLoop();
  if (labelSpin) labelSpin->setText("SPIN");
  if (viewWithSlotPrice) viewWithSlotPrice->setHidden(false);
  if (buttonSpin) buttonSpin->setEnabled(!parts_.empty());
  if (delegate_) delegate_->animationFinished();
}

void SlotMachineViewController::updatePromotion() {
  if (!isViewLoaded()) return;
  const auto country = promotionManager_ ? promotionManager_->getCurrentCountryPromotion() : std::nullopt;
  // The badge appears only on the kind of machine the promotion is for. Without a manager country
  // is empty, so the manager is not touched here or below.
  const bool shown = country && promotionManager_->isOnRareMachine() == isRareMachine();
  if (view2xChance) view2xChance->setHidden(!shown);
  if (!shown) return;
  if (label2xChance) {
    // The cast drops any fraction, so 2.5 would read "2x CHANCE:".
    label2xChance->setText(std::to_string(static_cast<int>(promotionManager_->getChanceMultiplier())) + "x CHANCE:");
  }
  const WorldCupBike* bike = WorldCupBike::bikeWithCountry(*country);
  // Falls back to the raw country text if no bike belongs to that country.
  if (label2xChanceCountry) label2xChanceCountry->setText(bike ? bike->printableName() : *country);
  if (image2xChanceCountry) image2xChanceCountry->setImage(Image::named(*country + ".png"));
  // The time left is written once per call, so the countdown moves on only when this method is
  // called again.
  if (label2xChanceCountdown) {
    label2xChanceCountdown->setText(
        "For: " + WorldCupUtils::formatTimeAsPrettyStringWith2MostSignificative(promotionManager_->timeLeftOnPromotion()));
  }
}

void SlotMachineViewController::updateRarityStars() {
  // viewDidLoad makes this call too; with no delegate by then the stars are left as they are, and
  // the method has to be called again once one is set.
  if (!delegate_) return;
  replaceRating(imgFromRarity.get(), delegate_->maxRarity());
  replaceRating(imgToRarity.get(), delegate_->minRarity());
}

}  // namespace velkor
