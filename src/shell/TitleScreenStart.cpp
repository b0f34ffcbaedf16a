#include "shell/TitleScreenStart.hpp"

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
  s.bought = [&app](int world) { return app.controladorLoja().worldPackBought(world); };
  s.buyProduct = [&app](const std::string& productId, const std::string& source, std::function<void()> answered) {
    // The shop's one-shot listener: whichever way the purchase ends, the screen is told once.
    struct Answer final : ShopEventListener {
      std::function<void()> answered;
      void handleOnShopTransactionCompleted(const std::string&) override { answered(); }
      void handleOnShopTransactionFailed(const std::string&) override { answered(); }
    };
    auto listener = std::make_shared<Answer>();
    listener->answered = std::move(answered);
    app.controladorLoja().setEventListener(listener);
    app.controladorLoja().buyProduct(productId, source);
  };
  auto title = std::make_shared<MainMenuViewController>();
  app.setControladorMainMenu(title);
  window.setRootViewController(title);
  return title;
}

}  // namespace velkor
