// The evolution screen's merge animation: the ingredient slots fly together and merge with
// flashes, two flares turn, and the produced bike is revealed. Every step runs from the completion
// of the one before or from a delayed call, and does nothing once the screen has left the window.
#include <cctype>
#include <cmath>

#include "common/UIViewPositioning.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/screens/EvolutionViewController.hpp"
#include "platform/ui/Animator.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// The cast to unsigned char is needed because std::toupper is undefined for a negative char, which
// a non-ASCII byte can be.
std::string upper(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}
Point centreOf(const View& v) { return v.center(); }
// Slot centres are set in their superview's coordinates, so the targets below are measured on the
// superview. A view without one measures 0.
double containerWidth(const View& v) { return v.superview() ? v.superview()->bounds().size.width : 0; }
double containerHeight(const View& v) { return v.superview() ? v.superview()->bounds().size.height : 0; }
// Scales evenly, then turns about the centre: turned(0.5, 3π/8) is half size at 67.5°.
AffineTransform turned(double scale, double radians) {
  return AffineTransform::scale(scale, scale).concat(AffineTransform::rotation(radians));
}
}  // namespace

// Runs `step` once after `seconds`, unless the screen has been destroyed or has left its window by
// then. The timer holds only a weak pointer, so a pending step does not keep the screen alive. It
// is stored in delayed_ so that removeFromStack() and the destructor can cancel it.
void EvolutionViewController::after(double seconds, std::function<void(EvolutionViewController&)> step) {
  std::weak_ptr<ViewController> weak = weak_from_this();
  delayed_.push_back(platform::Timer::scheduled(seconds, false, [weak, step](platform::Timer&) {
    auto self = weak.lock();
    auto* screen = static_cast<EvolutionViewController*>(self.get());
    if (screen && screen->onScreen()) step(*screen);
  }));
}

// Links the steps: `changes` is animated, then `then` starts the next one. The completion's flag
// is ignored, so an animation that was cut short moves on like a finished one. An empty `then`
// ends the chain, and the window check covers `then` only, not `changes`.
void EvolutionViewController::animate(double seconds, std::function<void()> changes,
                                      std::function<void(EvolutionViewController&)> then) {
  std::weak_ptr<ViewController> weak = weak_from_this();
  View::animate(seconds, std::move(changes), [weak, then](bool) {
    auto self = weak.lock();
    auto* screen = static_cast<EvolutionViewController*>(self.get());
    if (then && screen && screen->onScreen()) then(*screen);
  });
}

// Clears the stage in half a second before the slots move. With a background 320 wide, the arrow
// stretches to 400 while it fades, and the result preview slides to x = 320, just past the right
// edge.
void EvolutionViewController::beginEvoAnimation() {
  if (!onScreen()) return;
  animate(
      0.5,
      [this] {
        const double width = bgAlpha ? bgAlpha->bounds().size.width : view().bounds().size.width;
        if (bgAlpha) bgAlpha->setAlpha(1);
        for (const auto& v : fadingOutViews) {
          if (v) v->setAlpha(0);
        }
        if (arrow) {
          Rect f = arrow->frame();
          f.size.width = 1.25 * width;
          arrow->setFrame(f);
          arrow->setAlpha(0);
        }
        if (resultingBikeView) {
          Rect f = resultingBikeView->frame();
          f.origin.x = width;
          resultingBikeView->setFrame(f);
        }
      },
      [](EvolutionViewController& s) { s.animateSecondaryIngredients(); });
}

// A hidden slot is one the recipe does not use, as setupBikes() left it. A merged slot only has
// its alpha set to 0, so it would still be listed here. The pointers are borrowed from
// viewSecondary.
std::vector<View*> EvolutionViewController::participatingSecondaryIngredients() const {
  std::vector<View*> out;
  for (const auto& v : viewSecondary) {
    if (v && !v->isHidden()) out.push_back(v.get());
  }
  return out;
}

void EvolutionViewController::animateSecondaryIngredients() {
  if (!onScreen()) return;
  auto slots = participatingSecondaryIngredients();
  animate(
      0.3,
      [this, slots] {
        // This leaves only the changes block. The completion is separate and still goes on to the
        // primary slots, so a recipe without additional ingredients is not held up.
        if (slots.empty()) return;
        // The top edge that puts the slot's centre at three quarters of the height: in a container
        // 400 high, an 80 high slot gets 300 - 40 = 260.
        const double y = 0.75 * containerHeight(*slots.front()) - slots.front()->bounds().size.height / 2;
        UIViewPositioning::centralizeViewsHorizontallyAtPosY(view(), slots, y);
      },
      [](EvolutionViewController& s) { s.animatePrimaryIngredients(); });
}

void EvolutionViewController::animatePrimaryIngredients() {
  if (!onScreen()) return;
  std::vector<View*> slots;
  for (const auto& v : viewPrimary) {
    if (v && !v->isHidden()) slots.push_back(v.get());
  }
  animate(
      0.3,
      [this, slots] {
        if (slots.empty() || !viewPrimary[0]) return;
        // Centres the primary slots at one third of the height, the level mergeIngredient() later
        // flies the secondary ones to.
        const double y = containerHeight(*viewPrimary[0]) / 3 - viewPrimary[0]->bounds().size.height / 2;
        UIViewPositioning::centralizeViewsHorizontallyAtPosY(view(), slots, y);
      },
      [](EvolutionViewController& s) { s.after(0.2, [](EvolutionViewController& e) { e.animateMerge(); }); });
}

void EvolutionViewController::animateMerge() {
  if (!onScreen()) return;
  const auto slots = participatingSecondaryIngredients();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    View* slot = slots[i];
    // One ingredient starts every half second, which is the 0.3 s flight plus the 0.2 s flash of
    // the one before.
    after(static_cast<double>(i) * 0.5, [slot](EvolutionViewController& s) { s.mergeIngredient(slot); });
  }
  // Lets the last ingredient finish and adds a pause. Three slots start at 0, 0.5 and 1.0 s, the
  // last is done at about 1.5 s, and the next step comes at 2.5 s. With no slots the wait is 1 s.
  const double wait = static_cast<double>(slots.size()) * 0.5 + 1.0;
  // A recipe with a single base ingredient leaves the second primary slot hidden; there is then
  // nothing to join and the flares follow directly.
  const bool twoBases = viewPrimary[1] && !viewPrimary[1]->isHidden();
  after(wait, [twoBases](EvolutionViewController& s) { twoBases ? s.mergePrimary() : s.animateFlares(); });
}

void EvolutionViewController::mergeIngredient(View* slot) {
  if (!onScreen() || !slot) return;
  animate(
      0.3, [slot] { slot->setCenter({containerWidth(*slot) / 2, containerHeight(*slot) / 3}); },
      [slot](EvolutionViewController& s) {
        // The flare jumps to full alpha in the same step that blanks the slot, so the flash covers
        // the disappearance. Its fade and the bump of the primary slots then run side by side.
        if (s.flare) s.flare->setAlpha(1);
        slot->setAlpha(0);
        ImageView* flash = s.flare.get();
        if (flash) s.animate(0.2, [flash] { flash->setAlpha(0); });
        s.bumpPrimary();
      });
}

// Tilts the two primary slots 22.5° in opposite directions and back, 0.1 s each way, which
// together lasts as long as the flash.
void EvolutionViewController::bumpPrimary() {
  if (!onScreen()) return;
  animate(
      0.1,
      [this] {
        if (viewPrimary[0]) viewPrimary[0]->setTransform(AffineTransform::rotation(M_PI / 8));
        if (viewPrimary[1]) viewPrimary[1]->setTransform(AffineTransform::rotation(-M_PI / 8));
      },
      [](EvolutionViewController& s) {
        s.animate(0.1, [&s] {
          for (const auto& v : s.viewPrimary) {
            if (v) v->setTransform(AffineTransform::identity());
          }
        });
      });
}

// Pulls the two primary slots apart by half their own width, then drives both to the middle, each
// keeping its height. In a container 320 wide, 80 wide slots centred at 100 and 220 go to 60 and
// 260, then both to 160.
void EvolutionViewController::mergePrimary() {
  if (!onScreen() || !viewPrimary[0] || !viewPrimary[1]) return;
  View* first = viewPrimary[0].get();
  View* second = viewPrimary[1].get();
  animate(
      0.1,
      [first, second] {
        first->setCenter({centreOf(*first).x - first->bounds().size.width / 2, centreOf(*first).y});
        second->setCenter({centreOf(*second).x + second->bounds().size.width / 2, centreOf(*second).y});
      },
      [first, second](EvolutionViewController& s) {
        s.animate(
            0.2,
            [first, second] {
              const double x = containerWidth(*first) / 2;
              first->setCenter({x, centreOf(*first).y});
              second->setCenter({x, centreOf(*second).y});
            },
            [](EvolutionViewController& e) { e.animateFlares(); });
      });
}

void EvolutionViewController::animateFlares() {
  if (!onScreen()) return;
  ImageView* a = flare2.get();
  ImageView* b = flare3.get();
  // Set outside the animation, so that half size is the state the growth starts from.
  if (a) a->setTransform(AffineTransform::scale(0.5, 0.5));
  if (b) b->setTransform(AffineTransform::scale(0.5, 0.5));
  animate(
      0.3,
      [a, b] {
        if (a) {
          a->setTransform(turned(1, M_PI / 16));
          a->setAlpha(1);
        }
        if (b) {
          b->setTransform(turned(1, -M_PI / 16));
          b->setAlpha(1);
        }
      },
      [a, b](EvolutionViewController& s) {
        // The primary slots vanish once the flares are at full size and alpha, so the flares hide
        // the cut to the produced bike.
        for (auto i = s.viewPrimary.rbegin(); i != s.viewPrimary.rend(); ++i) {
          if (*i) (*i)->setAlpha(0);
        }
        s.animate(
            1.0,
            [a, b] {
              // The flares turn in opposite directions at an even pace: from 11.25° to 56.25° in
              // this second, then on to 67.5° in the last quarter, 45° per second in both.
              if (a) a->setTransform(AffineTransform::rotation(5 * M_PI / 16));
              if (b) b->setTransform(AffineTransform::rotation(-5 * M_PI / 16));
            },
            [a, b](EvolutionViewController& e) {
              // The card starts to grow while the flares shrink and fade, so the two overlap.
              e.animateResultingBike();
              e.animate(0.25, [a, b] {
                if (a) {
                  a->setTransform(turned(0.5, 3 * M_PI / 8));
                  a->setAlpha(0);
                }
                if (b) {
                  b->setTransform(turned(0.5, -3 * M_PI / 8));
                  b->setAlpha(0);
                }
              });
            });
      });
}

// Builds the card from the selected recipe's outcome type, not from the bike the blend returned.
// Without a resource factory the card gets its picture only.
void EvolutionViewController::animateResultingBike() {
  if (!onScreen() || v_.recipes.empty()) return;
  const std::string outcome = v_.recipes[static_cast<std::size_t>(selectedRecipe_)]->outcome();
  FestBikeCardViewController::Values values;
  values.imageName = FestBike::imageForType(outcome);
  if (FestResourcesFactory* f = v_.resourceFactory) {
    const auto rgb = f->rarityColorForBikeType(outcome);
    values.rarity = upper(f->rarityNameForBikeType(outcome));
    values.rarityColor = Color::rgba(rgb.red / 255.f, rgb.green / 255.f, rgb.blue / 255.f);
    values.category = f->categoryForBikeType(outcome);
    values.starImageName = f->starImageNameForBike(outcome);
    values.powers = f->powersForBikeType(outcome);
    values.bikeName = upper(f->nameForBikeType(outcome).value_or(""));
  }
  // Held as a member because the animation below works on a raw pointer to the card's view.
  resultCard_ = std::make_shared<FestBikeCardViewController>(std::move(values));
  View& card = resultCard_->view();
  view().addSubview(resultCard_->viewPointer());
  card.setCenter({view().bounds().size.width / 2, view().bounds().size.height / 2});
  card.setTransform(AffineTransform::scale(0.2, 0.2));
  card.setAlpha(0);
  View* c = &card;
  animate(
      0.5,
      [c] {
        c->setTransform(AffineTransform::scale(0.8, 0.8));
        c->setAlpha(1);
      },
      [](EvolutionViewController& s) {
        // The last step of the chain. It only reveals the back button; evoAnimationDone() is bound
        // as an interface action and is not called from here.
        if (s.buttonOverallBack) s.buttonOverallBack->setHidden(false);
      });
}

void EvolutionViewController::evoAnimationDone() {
  if (bgAlpha) bgAlpha->setHidden(true);
  // The callback is copied before the call: if it leads to removeFromStack(), the member is
  // cleared while the copy is still running.
  if (auto finished = v_.evoAnimationFinished) finished();
}

}  // namespace velkor
