/*
 * Refits a loaded view to the screen on four-inch phones and leaves it alone on others.
 */
#include "screenbase/MultiplayerInterfaceViewController.hpp"

#include <algorithm>

#include "platform/ui/Screen.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

void MultiplayerInterfaceViewController::loadView() {
  ViewController::loadView();
  const platform::ui::Screen& screen = platform::ui::Screen::main();
  if (!screen.isFourInch()) return;
  const platform::ui::Size size = screen.bounds().size;
  // The longer side is taken as the width, so the frame is landscape even when the bounds are
  // reported in portrait: 320 by 568 gives 568 wide.
  const double longSide = std::max(size.width, size.height);
  const double shortSide = std::min(size.width, size.height);
  platform::ui::View& v = view();
  if (v.frame().height() < shortSide || v.frame().width() < longSide) {
    v.setFrame(platform::ui::Rect(0, 0, longSide, shortSide));
  }
}

}  // namespace velkor
