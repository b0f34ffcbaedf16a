#include "shell/TitleScreenStart.hpp"

#include "config/ABTestManagerVelkor.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppManagers.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/base/MenuServices.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

std::shared_ptr<MainMenuViewController> TitleScreenStart::install(platform::ui::Window& window, AppDelegate& app) {
  MenuServices& s = *app.managers().menus;
  s.records = [&app] { return app.recordsJogo(); };
  s.saveRecords = [&app] { app.saveRecords(); };
  s.paidEdition = app.isPaidEdition();
  s.comprouNoAds = [&app] { return app.controladorLoja().comprouNoAds(); };
  s.giftCardStorage = [&app] { return app.giftCardStorage(); };
  s.ownedBikes = [&app] { return app.controladorLoja().ownedBikes(); };
  s.abTestGroup = [](const std::string& test) { return ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(test); };
  auto title = std::make_shared<MainMenuViewController>();
  app.setControladorMainMenu(title);
  window.setRootViewController(title);
  return title;
}

}  // namespace velkor
