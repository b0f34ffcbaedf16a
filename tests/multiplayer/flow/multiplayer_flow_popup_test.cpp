// The flow's one-button popup, which the cloud gateway's default problem handler shows: OK, which
// without the flag also leaves the mode.
#include <gtest/gtest.h>

#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Window.hpp"

namespace velkor {
namespace {

// The popup goes to whichever controller the hook returns, so the hook must be set before the
// call. `runLater` can stay empty because the popup appears at once, without a delay.
TEST(MultiplayerFlowPopup, OneButtonOverTheScreenInFront) {
  // The flag changes what OK does and not how the popup looks: title, text and the single button
  // must be the same for both values. The button is not pressed here, so leaving the mode is
  // outside this test.
  for (bool useOk : {true, false}) {
    auto window = platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 568, 320));
    auto front = std::make_shared<platform::ui::ViewController>();
    window->setRootViewController(front);
    MultiplayerFlowManager flow;
    flow.setLinkHooks({.runLater = {}, .topViewController = [&front] { return front.get(); }});
    flow.showPopUpWithTitle("Problem connecting", "Please check time/date on your device and your internet connection.",
                            useOk);
    auto* alert = dynamic_cast<platform::ui::AlertController*>(front->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Problem connecting");
    EXPECT_EQ(alert->message(), "Please check time/date on your device and your internet connection.");
    ASSERT_EQ(alert->buttons().size(), 1u);
    EXPECT_EQ(alert->buttons()[0]->currentTitle(), "OK");
  }
}

}  // namespace
}  // namespace velkor
