// The application delegate: holder of the long-lived objects and of the player's settings. So far
// what the race reads: the shop, the race screen, the sound-effects and solid-ground settings and
// whether the tournament mode is open.
#pragma once

#include <memory>

#include "shop/ShopViewController.hpp"

namespace velkor {

class GameViewController;

class AppDelegate {
 public:
  AppDelegate();
  static AppDelegate& sharedInstance();

  ShopViewController& controladorLoja() { return *controladorLoja_; }
  /// The one race screen; none while the program runs without screens (the race runner).
  GameViewController* controladorJogo() const { return controladorJogo_; }
  void setControladorJogo(GameViewController* screen) { controladorJogo_ = screen; }

  bool playSoundEffects() const { return playSoundEffects_; }
  void setPlaySoundEffects(bool on) { playSoundEffects_ = on; }
  bool useChaoSolido() const { return useChaoSolido_; }
  void setUseChaoSolido(bool on) { useChaoSolido_ = on; }
  bool isFestOpen() const { return festOpen_; }
  void setFestOpen(bool open) { festOpen_ = open; }

 private:
  std::unique_ptr<ShopViewController> controladorLoja_;
  GameViewController* controladorJogo_ = nullptr;
  bool playSoundEffects_ = true;
  bool useChaoSolido_ = true;
  bool festOpen_ = false;
};

}  // namespace velkor
