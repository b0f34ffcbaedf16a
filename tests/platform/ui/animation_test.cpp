/*
 * Runs view and layer animations on a hand-moved clock and compares, at chosen instants, what is
 * presented with what the model holds. Each test builds a UITest first, because its constructor
 * installs the animator that the animation calls use. Time stands still until step() advances the
 * clock, ticks the animator and runs a window frame, so every expected value follows from the sum
 * of the steps. Completion flags arrive through callbacks during those steps.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UITestSupport.hpp"

using namespace velkor::platform::ui;

TEST(Animation, PropertyAnimationRunsOnPresentationAndFinishes) {
  velkor::test::UITest ui;
  auto v = View::make(Rect(0, 0, 10, 10));
  // The optional keeps three outcomes apart: empty while no completion has run, then true or false
  // for the flag it was given.
  std::optional<bool> finished;
  View::animate(1.0, 0.5, AnimationOptionCurveLinear, [&] { v->setAlpha(0); }, [&](bool f) { finished = f; });
  EXPECT_EQ(v->alpha(), 0);  // the model jumps
  EXPECT_EQ(v->presentation().alpha, 1);
  ui.step(0.5);
  EXPECT_DOUBLE_EQ(v->presentation().alpha, 1);  // still in its delay
  ui.step(0.5);
  EXPECT_NEAR(v->presentation().alpha, 0.5, 1e-9);
  EXPECT_FALSE(finished);
  // The steps now add up to 1.6 s, past the end at 0.5 s delay plus 1.0 s duration; the step
  // before stood at 1.0 s, halfway through the fade.
  ui.step(0.6);
  EXPECT_EQ(v->presentation().alpha, 0);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(*finished);
}

TEST(Animation, CancelledAnimationsReportNotFinished) {
  struct Way {
    const char* name;
    std::function<void(View&)> cancel;
  };
  const Way ways[] = {
      {"removeAllAnimations", [](View& v) { v.removeAllAnimations(); }},
      {"direct change", [](View& v) { v.setCenter({1, 1}); }},
      {"new animation", [](View& v) { View::animate(0.2, [&] { v.setCenter({2, 2}); }); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Built inside the loop so that the previous UITest is gone first: its destructor sets the
    // current animator to null, which would undo the new one's installation if the two overlapped.
    velkor::test::UITest ui;
    auto v = View::make(Rect(0, 0, 10, 10));
    std::optional<bool> finished;
    View::animate(1.0, [&] { v->setCenter({100, 100}); }, [&](bool f) { finished = f; });
    ui.step(0.3);
    way.cancel(*v);
    EXPECT_FALSE(finished);  // completions run from the next step, not inside the cancelling call
    ui.step(0.01);
    ASSERT_TRUE(finished);
    EXPECT_FALSE(*finished);
  }
}

TEST(Animation, EmptyBlockCompletesAtNextStepAndChainsWork) {
  velkor::test::UITest ui;
  auto v = View::make(Rect(0, 0, 10, 10));
  std::vector<std::string> order;
  View::animate(0.5, [] {}, [&](bool f) {
    order.push_back(f ? "empty:yes" : "empty:no");
    // Started from within the first completion, so its 0.2 s count from that step at 0.01 s and
    // the next step of 0.25 s runs past its end.
    View::animate(0.2, [&] { v->setAlpha(0.5); }, [&](bool g) { order.push_back(g ? "chained:yes" : "chained:no"); });
  });
  ui.step(0.01);
  EXPECT_EQ(order, std::vector<std::string>{"empty:yes"});
  ui.step(0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"empty:yes", "chained:yes"}));
}

TEST(Animation, RepeatingAnimationEndsOnlyWhenCancelled) {
  velkor::test::UITest ui;
  auto v = View::make(Rect(0, 0, 10, 10));
  std::optional<bool> finished;
  View::animate(0.5, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionCurveLinear,
                [&] { v->setAlpha(0); }, [&](bool f) { finished = f; });
  ui.step(0.25);
  EXPECT_NEAR(v->presentation().alpha, 0.5, 1e-9);
  // 0.75 s in total: 0.5 s down to 0 and then 0.25 s of the way back up, which gives 0.5 again.
  ui.step(0.5);  // on its way back
  EXPECT_NEAR(v->presentation().alpha, 0.5, 1e-9);
  // Ten more seconds are ten further there-and-back cycles of 1 s, and still no completion may
  // have run.
  for (int i = 0; i < 100; ++i) ui.step(0.1);
  EXPECT_FALSE(finished);
  v->removeAllAnimations();
  ui.step(0.01);
  ASSERT_TRUE(finished);
  EXPECT_FALSE(*finished);
  // With the animation gone the presentation falls back to the model, which has held 0 since the
  // block ran.
  EXPECT_EQ(v->presentation().alpha, 0);
}

TEST(Animation, AnimatingViewsTakeNoTouchesUnlessAllowed) {
  velkor::test::UITest ui;
  auto v = View::make(Rect(0, 0, 100, 100));
  ui.window->addSubview(v);
  View::animate(1, [&] { v->setAlpha(0.5); });
  EXPECT_NE(ui.window->hitTest({50, 50}), v.get());
  ui.step(1.1);
  EXPECT_EQ(ui.window->hitTest({50, 50}), v.get());
  // The same kind of fade as before, so the option alone accounts for the view being hit while it
  // runs.
  View::animate(1, 0, AnimationOptionAllowUserInteraction, [&] { v->setAlpha(1); });
  EXPECT_EQ(ui.window->hitTest({50, 50}), v.get());
}

TEST(LayerAnimation, RotationRepeatsAndStopsByKey) {
  velkor::test::UITest ui;
  auto v = View::make(Rect(0, 0, 10, 10));
  LayerAnimation spin;
  spin.keyPath = "transform.rotation.z";
  spin.fromValue = 0;
  spin.toValue = 1;
  spin.duration = 1;
  spin.repeatCount = LayerAnimation::kForever;
  std::optional<bool> stopped;
  spin.onStop = [&](bool f) { stopped = f; };
  v->addAnimation(spin, "spin");
  ui.step(0.25);
  EXPECT_NEAR(v->layerState().rotation, 0.25, 1e-9);
  // 1.25 s in total is one full turn of the cycle plus a quarter, so the value is 0.25 again
  // rather than 1.25.
  ui.step(1.0);
  EXPECT_NEAR(v->layerState().rotation, 0.25, 1e-9);
  EXPECT_EQ(v->transform(), AffineTransform::identity());  // the model is untouched
  v->removeAnimation("spin");
  ui.step(0.01);
  ASSERT_TRUE(stopped);
  EXPECT_FALSE(*stopped);
  EXPECT_TRUE(v->layerState().isIdentity());
}

TEST(LayerAnimation, KeyframesWithAutoreverseAndRepeatCountFinish) {
  velkor::test::UITest ui;
  auto v = View::make(Rect(0, 0, 10, 10));
  LayerAnimation pulse;
  pulse.keyPath = "transform.scale";
  pulse.values = {1, 2, 1.5};
  pulse.keyTimes = {0, 0.5, 1};
  pulse.duration = 1;
  pulse.autoreverses = true;
  pulse.repeatCount = 1;
  std::optional<bool> stopped;
  pulse.onStop = [&](bool f) { stopped = f; };
  v->addAnimation(pulse, "pulse");
  ui.step(0.5);
  EXPECT_NEAR(v->layerState().scaleX, 2, 1e-9);
  ui.step(1.0);  // halfway back in the first cycle's reverse
  EXPECT_NEAR(v->layerState().scaleX, 2, 1e-9);
  // 4.1 s after the start, beyond two there-and-back cycles of 2 s each; the stop must report true
  // because the animation ran out by itself.
  ui.step(2.6);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(*stopped);
  EXPECT_EQ(v->animationForKey("pulse"), nullptr);
}
