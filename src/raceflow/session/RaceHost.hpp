// What the race façade asks of the application around it: the race screen in front (if any), the
// shop's choices, the player's settings and the edition. The application implements it over its
// own managers; headless runs use a `StandaloneRaceHost`.
#pragma once

namespace velkor {

class RaceScreen;
class RaceShop;

class RaceHost {
 public:
  virtual ~RaceHost() = default;

  /// The race screen, while one is showing; none for a race run without screens.
  virtual RaceScreen* raceScreen() = 0;
  virtual RaceShop& shop() = 0;
  /// Whether the tournament mode is open.
  virtual bool isFestOpen() = 0;
  /// The paid edition.
  virtual bool isPaidEdition() = 0;
  virtual bool playSoundEffects() = 0;
  virtual bool shouldShowMessageOnMultiplayer() = 0;
  /// Whether the player asked for race times with more decimals.
  virtual bool extraPrecision() = 0;
  /// Whether the player races against the ghost of their best time.
  virtual bool showBestTimeGhost() = 0;
};

/// The world list a race was started from: it shows the help of the first level and plays the
/// unlock of the next world when the player comes back.
class RaceWorldMenu {
 public:
  virtual void mostraHelp() = 0;
  virtual void setJustUnlockedNextWorld(bool on) = 0;

 protected:
  ~RaceWorldMenu() = default;
};

}  // namespace velkor
