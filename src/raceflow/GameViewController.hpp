// The race screen. So far the outlets and calls the race engine makes on it: the start texts and
// buttons it hides or shows, the brake hint and the in-race bike offer.
#pragma once

namespace velkor {

class GameViewController {
 public:
  /// A view of the screen as the race sees it: shown or hidden.
  struct Outlet {
    bool hidden = false;
  };

  Outlet hintUseBreaksView{true};
  Outlet waitingText;
  Outlet lblSecondLineInitialText;
  Outlet botaoZoomOn;
  Outlet botaoZoomOff;
  Outlet btnInGameShop;
  Outlet viewBtnRetry{true};
  Outlet endOfLevelView{true};

  void offerBikeOnGameplay() { bikeOfferShown_ = true; }
  void removeOfferBikeOnGameplay() { bikeOfferShown_ = false; }
  void disableZoomOff() { zoomOffEnabled_ = false; }

  bool bikeOfferShown() const { return bikeOfferShown_; }
  bool zoomOffEnabled() const { return zoomOffEnabled_; }

 private:
  bool bikeOfferShown_ = false;
  bool zoomOffEnabled_ = true;
};

}  // namespace velkor
