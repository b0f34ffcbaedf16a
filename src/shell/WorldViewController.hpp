// The level list of one world: eight levels with their stars and locks. A tap on an open level
// presents the race screen and starts the race; the race's retry, menu and next come back here to
// reload the level, close the race or load the following one. One instance serves every picker.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "raceflow/GameViewController.hpp"
#include "shell/BaseViewController.hpp"

namespace velkor {

class WorldViewController : public BaseViewController, public RaceScreenTarget {
 public:
  WorldViewController() : BaseViewController("WorldViewController") {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  void setMundo(int world) { mundo_ = world; }
  int mundo() const { return mundo_; }
  int fase() const { return fase_; }
  /// A level button: level 1 always, the others only while their lock is hidden.
  void goFase(int level);
  void carregaFasePresentingController(int level);
  void carregaFase(int level);
  void carregaFase();
  // The race's callbacks.
  void retry() override;
  void menu() override;
  void next() override;
  void goBack();
  void noAds();
  /// Asked by the race after an early crash in the first world; counts the requests (the help
  /// overlay itself is not drawn yet).
  virtual void mostraHelp() { ++helpRequests_; }
  int helpRequests() const { return helpRequests_; }
  void setShouldUseHolidayBackground(bool on) { shouldUseHolidayBackground_ = on; }
  bool shouldUseHolidayBackground() const { return shouldUseHolidayBackground_; }
  void setJustUnlockedNextWorld(bool on) { justUnlockedNextWorld_ = on; }
  bool justUnlockedNextWorld() const { return justUnlockedNextWorld_; }
  bool faseIsLoading() const { return faseIsLoading_; }

  /// Three star images per level ([level-1][0..2]) and the locks of levels 2 to 8 ([level-1]).
  std::array<std::array<std::shared_ptr<platform::ui::View>, 3>, 8> estrelas{};
  std::array<std::shared_ptr<platform::ui::View>, 8> locks{};
  std::shared_ptr<platform::ui::ImageView> imgBackground;
  std::shared_ptr<platform::ui::Label> lblWorldName;
  std::shared_ptr<platform::ui::Label> lblStarsCount;
  std::shared_ptr<platform::ui::View> btnBack;

 private:
  void dismissRace();
  int mundo_ = 1;
  int fase_ = 1;
  bool shouldUseHolidayBackground_ = false;
  bool justUnlockedNextWorld_ = false;
  bool faseIsLoading_ = false;
  int helpRequests_ = 0;
  std::shared_ptr<platform::ui::ViewController> race_;
};

}  // namespace velkor
