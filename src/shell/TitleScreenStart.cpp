/*
 * Builds the title screen and the tournaments' availability object, and wires both to the
 * application delegate through callbacks that ask at call time. Objects the delegate creates later
 * are therefore picked up without rewiring. The callbacks hold `app` by reference, so the delegate
 * must outlive what is made here.
 */
#include "shell/TitleScreenStart.hpp"

#include "config/RemoteConfig.hpp"
#include "fest/BikeFestAvailability.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "progress/Records.hpp"
#include "common/NetworkClock.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppSideModes.hpp"
#include "userlevels/screens/DailyTracksViewController.hpp"
#include "shell/AppWorldCupScreens.hpp"
#include "shell/MainMenuViewController.hpp"

namespace velkor {

std::shared_ptr<BikeFestAvailability> TitleScreenStart::createBikeFestAvailability(AppDelegate& app) {
  BikeFestAvailability::Collaborators c;
  c.now = [] { return NetworkClock::shared().currentTime(); };
  // Before the progress records exist the answer is false, and the same holds for the fest
  // question below.
  c.multiplayerUnlocked = [&app] { return app.recordsJogo() && app.recordsJogo()->isMultiplayerUnlocked(); };
  c.festUnlocked = [&app] { return app.recordsJogo() && app.recordsJogo()->isFestUnlocked(); };
  auto readEndDate = [](BikeFestAvailability& a) {
    const auto end = RemoteConfig::sharedInstance().dateValue("finalFestDate");
    // A missing date is passed on as none, so a date that disappears from the settings also clears
    // the earlier one.
    a.updateFinalDate(end ? std::optional<double>(end->seconds) : std::nullopt);
  };
  // Held by a raw pointer first because the observer below needs it. If the observer captured a
  // `shared_ptr`, the count could not reach zero and the deleter that removes the observer would
  // never run.
  auto* made = new BikeFestAvailability(std::move(c));
  readEndDate(*made);
  // Read again whenever the settings change: a download that ends, or the kept copy that the
  // deferred start loads after this screen may have been made.
  auto& center = platform::NotificationCenter::defaultCenter();
  const auto token = center.addObserver(made, KTRemoteConfigStatusChangedNotification, nullptr,
                                        [made, readEndDate](const platform::Notification&) {
                                          // While a download is running the last date read stays
                                          // in force; the notification for its end brings the new
                                          // one.
                                          if (RemoteConfig::sharedInstance().status() != KTBaseRemoteConfig::kDownloading) {
                                            readEndDate(*made);
                                          }
                                        });
  // The observer goes before the object, so no notification can reach a deleted `made`. The token
  // is captured by value because this function has returned by then.
  std::shared_ptr<BikeFestAvailability> availability(made, [token](BikeFestAvailability* a) {
    platform::NotificationCenter::defaultCenter().removeObserver(token);
    delete a;
  });
  return availability;
}

std::shared_ptr<MainMenuViewController> TitleScreenStart::install(platform::ui::Window& window, AppDelegate& app) {
  app.connectMenus();
  auto title = std::make_shared<MainMenuViewController>();
  title->setMenus(&app.menus());
  // Asked at each use, since the manager does not exist until its start barrier completes.
  title->worldCupManager = [&app] { return app.worldCupManager(); };
  // The callback below shares ownership, which keeps this helper alive as long as the title screen
  // holds the callback.
  auto worldCupScreens = std::make_shared<AppWorldCupScreens>(app);
  title->worldCupContext = [worldCupScreens] { return worldCupScreens->context(); };
  title->dailyWorldAvailable = [&app] { return AppSideModes::dailyWorldAvailable(app); };
  title->makeDailyWorld = [&app]() -> platform::ui::ViewController::Ptr { return AppSideModes::makeDailyWorld(app); };
  app.setControladorMainMenu(title);
  window.setRootViewController(title);
  return title;
}

}  // namespace velkor
