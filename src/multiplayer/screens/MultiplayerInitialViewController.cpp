/*
 * Runs the multiplayer menu: a table of games, a strip of bikes and buttons that hand work to the
 * flow, game, guest and Facebook managers. viewDidLoad wires the table and the strip;
 * viewWillAppear registers observers and refreshes bikes, texts and rows, and viewWillDisappear
 * unregisters them. update() sorts the games and asks Facebook about unknown opponents; the
 * answers fill gameOponentsFacebookInfo_ and imageForId_, from which cellForRow dresses its rows.
 * A row holds its game and a raw pointer to the controller. Alert and queue callbacks that use the
 * controller check a weak pointer first.
 */
#include "multiplayer/screens/MultiplayerInitialViewController.hpp"

#include <algorithm>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/User.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/screens/MPEquippedBikeView.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "social/DVXFacebookSession.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/VelkorCloud.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor {

namespace {
using platform::ui::Color;
const Color kMultiplayerText = Color::rgba(133 / 255.f, 60 / 255.f, 9 / 255.f);
const Color kFriendName = Color::rgba(197 / 255.f, 118 / 255.f, 63 / 255.f);
const Color kStatus = Color::rgba(177 / 255.f, 134 / 255.f, 104 / 255.f);

// Reads the size the label has now, so a new font can be applied at that size. Fractions are cut
// off, 17.5 gives 17, and the label must not be null.
int pointSize(const std::shared_ptr<platform::ui::Label>& label) {
  return static_cast<int>(label->font().pointSize());
}
}  // namespace

// --- The row ---------------------------------------------------------------------------------

void MultiplayerInitialCell::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblFriendName", lblFriendName);
  b.outlet("userPictureImageView", userPictureImageView);
  b.outlet("imgViewBike", imgViewBike);
  b.outlet("btnBike", btnBike);
  b.outlet("btnplay", btnplay);
  b.outlet("btnDelete", btnDelete);
  b.outlet("lblWins", lblWins);
  b.outlet("lblLost", lblLost);
  b.outlet("lblConstWins", lblConstWins);
  b.outlet("lblConstLosses", lblConstLosses);
  b.outlet("lblGameStatusFirstLine", lblGameStatusFirstLine);
  b.outlet("lblGameStatusSecondLine", lblGameStatusSecondLine);
  b.outlet("imgBackground", imgBackground);
  b.outlet("imgBackgroundLinha", imgBackgroundLinha);
  b.outlet("actLoading", actLoading);
  b.action("goPlayMenu:", [this](platform::ui::View&) { goPlayMenu(); });
  b.action("deleteGame:", [this](platform::ui::View&) { deleteGame(); });
  b.action("selectBike:", [this](platform::ui::View&) { selectBike(); });
}

// Table rows are reused for other games, so visibility, icons and texts are set again here rather
// than assumed. State 1 is the opponent's turn and offers a poke; states 0 and 2 offer play, or
// the spinner while the game is loading. parent is kept as a raw pointer and must outlive the
// row's use of it. The two unnamed flags have no effect.
void MultiplayerInitialCell::setGame(std::shared_ptr<MultiplayerGame> game, MultiplayerInitialViewController* parent,
                                     std::shared_ptr<platform::ui::Image> opponentImage, bool, bool isLast, bool,
                                     std::function<void()> action) {
  game_ = std::move(game);
  parent_ = parent;
  action_ = std::move(action);
  if (!game_) return;
  const std::shared_ptr<User>& other = game_->getOtherUser();
  if (lblFriendName) lblFriendName->setText(other && !other->getName().empty() ? other->getName() : User::kDefaultName);
  if (userPictureImageView) {
    userPictureImageView->setImage(opponentImage ? std::move(opponentImage)
                                                 : platform::ui::Image::named("VKMulti_barra-avatar.png"));
  }
  const int state = game_->getCurrentState();
  // Cleared first, so a row that showed a bike before doesn't keep it for a game that has none to
  // show.
  if (imgViewBike) imgViewBike->setImage(nullptr);
  if (btnBike) btnBike->setHidden(true);
  // The opponent's bike shows in state 2, and in state 0 only when the game isn't new.
  if (state == 2 || (state == 0 && !game_->isNewGame())) {
    const int bike = static_cast<int>(static_cast<unsigned>(game_->getOtherMoto()));
    if (imgViewBike) {
      // The small picture where the resources have one, else the shop's.
      auto picture = platform::ui::Image::named(BikeCatalogue::bikeImageNameForBikeType(bike, true));
      imgViewBike->setImage(picture ? picture : platform::ui::Image::named(BikeCatalogue::bikeImageNameForBikeType(bike, false)));
    }
    if (btnBike) btnBike->setHidden(false);
  }
  if (lblWins) lblWins->setText(std::to_string(game_->getMyWins()));
  if (lblLost) lblLost->setText(std::to_string(game_->getOpponnentWins()));
  if (imgBackground) imgBackground->setImage(platform::ui::Image::named(isLast ? "players_bg-bottom.png" : "players_bg-mid.png"));
  if (imgBackgroundLinha) imgBackgroundLinha->setHidden(isLast);

  if (btnplay) btnplay->setHidden(false);
  if (btnDelete) btnDelete->setHidden(true);
  if (lblGameStatusFirstLine) lblGameStatusFirstLine->setHidden(false);
  if (lblGameStatusSecondLine) lblGameStatusSecondLine->setHidden(false);
  // Shared by the branches that don't load; a reused row may still be spinning for an earlier
  // game.
  const auto stopIndicator = [this] {
    if (!actLoading) return;
    actLoading->setHidden(true);
    actLoading->stopAnimating();
  };
  // Loading replaces the play button and status lines only in states 0 and 2. A loading game in
  // state 1 goes to the poke branch instead.
  if (game_->isLoading() && (state == 0 || state == 2)) {
    if (lblGameStatusFirstLine) lblGameStatusFirstLine->setHidden(true);
    if (lblGameStatusSecondLine) lblGameStatusSecondLine->setHidden(true);
    if (btnplay) btnplay->setHidden(true);
    if (actLoading) {
      actLoading->setHidden(false);
      actLoading->startAnimating();
    }
  } else if (state == 1) {
    stopIndicator();
    if (btnplay) {
      btnplay->setImage(platform::ui::Image::named("icon_poke_multiplayer.png"));
      btnplay->setHidden(!game_->canShowPoke());
    }
    if (parent_) {
      // Counted before the question goes out, so the count is right even if the answer comes back
      // during the call. That answer fills the status lines, in handleHasPendingUpload.
      ++pendingUploadQuestions_;
      parent_->games().hasPengindUploadForGame(game_->getGameId(), this);
    }
  } else if (state == 0 || state == 2) {
    if (btnplay) btnplay->setImage(platform::ui::Image::named("icon_play_multiplayer.png"));
    // A reused row may still read "Waiting" for the game it showed before.
    for (const auto& line : {lblGameStatusFirstLine, lblGameStatusSecondLine}) {
      if (line) line->setText("");
    }
    stopIndicator();
  }

  if (btnDelete) btnDelete->setHidden(false);
  if (lblFriendName) Utils::formatStarsLabelToAvengeanceFont(lblFriendName.get(), pointSize(lblFriendName), kFriendName);
  for (const auto& line : {lblGameStatusFirstLine, lblGameStatusSecondLine}) {
    if (line) Utils::formatStarsLabelToAvengeanceFont(line.get(), pointSize(line), kStatus);
  }
  if (lblConstWins) lblConstWins->setText("WINS");
  if (lblConstLosses) lblConstLosses->setText("LOSSES");
}

void MultiplayerInitialCell::setOponentImage(std::shared_ptr<platform::ui::Image> image) {
  // A null image keeps the picture already shown, so the default avatar from setGame isn't wiped.
  if (image && userPictureImageView) userPictureImageView->setImage(std::move(image));
}

void MultiplayerInitialCell::handleHasPendingUpload(bool pending) {
  // Answers carry no game id, so the count tells them apart. A row that asks about one game and is
  // then reused for a second has 2 open: the first answer brings the count to 1 and is dropped,
  // the second brings it to 0 and is shown. This relies on one answer for each question, in the
  // order asked.
  if (pendingUploadQuestions_ > 0) --pendingUploadQuestions_;
  // An answer about a game this row no longer shows, or no longer waits for, is stale.
  if (pendingUploadQuestions_ > 0 || !game_ || game_->getCurrentState() != 1) return;
  if (lblGameStatusFirstLine) lblGameStatusFirstLine->setText(pending ? "Pending" : "Waiting");
  if (lblGameStatusSecondLine) lblGameStatusSecondLine->setText(pending ? "upload" : "their move");
  if (pending && btnplay) btnplay->setHidden(true);
}

void MultiplayerInitialCell::goPlayMenu() {
  if (!game_ || !parent_) return;
  GameLevelManager& games = parent_->games();
  // In state 1 the button is a poke, not play. didPoke() comes before canShowPoke(), so the button
  // reflects the poke just made.
  if (game_->getCurrentState() == 1) {
    game_->didPoke();
    games.sendNudgeToOpponent(game_->getOtherUser());
    if (btnplay) btnplay->setHidden(!game_->canShowPoke());
    return;
  }
  // The recover call takes no game, so the current game must be set first.
  games.setCurrentGame(game_);
  games.recoverAllInformationFromCurrentGame(false);
}

void MultiplayerInitialCell::deleteGame() {
  if (!game_ || !parent_) return;
  const std::shared_ptr<User>& other = game_->getOtherUser();
  const std::string name = other ? other->getName() : User::kDefaultName;
  // The player may answer after this method has returned, when the row may show another game or be
  // gone. The callbacks therefore copy the game and the parent's pointer and capture nothing of
  // the row, and the weak pointer guards the parent.
  auto game = game_;
  MultiplayerInitialViewController* parent = parent_;
  std::weak_ptr<platform::ui::ViewController> alive = parent->shared_from_this();
  const auto answered = [alive, parent, game](bool yes) {
    if (alive.expired()) return;
    if (yes) parent->games().deleteGame(game);
    parent->sendEvent(yes ? "Delete random game - OK" : "Delete random game - FALSE");
  };
  DVXAlertView::presentAlertWithTitle("Confirmation", "Are you sure you want to delete your game with " + name + "?",
                                      {DVXAction::actionWithTitle("Yes", [answered] { answered(true); })},
                                      DVXAction::actionWithTitle("No", [answered] { answered(false); }), *parent);
}

void MultiplayerInitialCell::selectBike() {
  if (action_) action_();
}

// --- The menu --------------------------------------------------------------------------------

MultiplayerInitialViewController::MultiplayerInitialViewController() : BaseViewController(kInterface) {}

// Entries left empty in the collaborators fall back to shared instances, or to doing nothing, at
// the point of use.
MultiplayerInitialViewController::MultiplayerInitialViewController(Collaborators collaborators)
    : BaseViewController(kInterface), c_(std::move(collaborators)) {}

// Covers a controller destroyed without viewWillDisappear; after that method both flags are false
// and nothing is removed twice.
MultiplayerInitialViewController::~MultiplayerInitialViewController() {
  if (observingForeground_) platform::NotificationCenter::defaultCenter().removeObserver(this, kWillEnterForeground);
  if (observingCloud_) {
    if (ShopViewController* s = shop(); s && s->cloud()) s->cloud()->removeSubscriber(this);
  }
}

GameLevelManager& MultiplayerInitialViewController::games() const {
  return c_.games ? *c_.games : GameLevelManager::sharedGameLevelManager();
}
MultiplayerFlowManager& MultiplayerInitialViewController::flow() const {
  return c_.flow ? *c_.flow : MultiplayerFlowManager::sharedFlowManager();
}
OrbFacebookManager& MultiplayerInitialViewController::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}
GuestManager& MultiplayerInitialViewController::guests() const {
  return c_.guests ? *c_.guests : GuestManager::sharedGuestManager();
}
// Until this is true the table has no rows, the header stays hidden and a request for a new game
// is answered with an alert.
bool MultiplayerInitialViewController::synchronizedOnce() const {
  return c_.synchronizedOnce ? c_.synchronizedOnce() : GameSyncronizer::checkIfSynchronizedGameDataAtLeastOneTime();
}
void MultiplayerInitialViewController::sendEvent(const std::string& event) const {
  if (c_.sendEvent) c_.sendEvent(event);
}

// One counter for all instances, so the rotation of progress messages carries on when the menu is
// opened again.
int& MultiplayerInitialViewController::progressMessageCounter() {
  static int counter = 0;
  return counter;
}

void MultiplayerInitialViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("tableGames", tableGames);
  b.outlet("viewUpdatingGames", viewUpdatingGames);
  b.outlet("lblUpdatingGames", lblUpdatingGames);
  b.outlet("createNewGameView", createNewGameView);
  b.outlet("lblCreateGameText", lblCreateGameText);
  b.outlet("viewHeader", viewHeader);
  b.outlet("imgViewHeader", imgViewHeader);
  b.outlet("viewTableFooter", viewTableFooter);
  b.outlet("lblLoggedAs", lblLoggedAs);
  b.outlet("lblFacebookFirstLine", lblFacebookFirstLine);
  b.outlet("lblFacebookSecondLine", lblFacebookSecondLine);
  b.outlet("btnChangeUserName", btnChangeUserName);
  b.outlet("lblMultiplayerText", lblMultiplayerText);
  b.outlet("btnMostPlayed", btnMostPlayed);
  b.outlet("btnMostRecent", btnMostRecent);
  b.outlet("imgScrollShadow", imgScrollShadow);
  b.outlet("imgScrollBG", imgScrollBG);
  b.outlet("viewEquippedBikes", viewEquippedBikes);
  b.action("createGame:", [this](platform::ui::View&) { createGame(); });
  b.action("createFacebookGame:", [this](platform::ui::View&) { createFacebookGame(); });
  b.action("goBack:", [this](platform::ui::View&) { goBack(); });
  b.action("logout:", [this](platform::ui::View&) { logout(); });
  b.action("goShop:", [this](platform::ui::View&) { goShop(); });
  b.action("goRanking:", [this](platform::ui::View&) { goRanking(); });
  // The two filter buttons share one action and are told apart by their tag.
  b.action("toggleFilter:", [this](platform::ui::View& sender) { toggleFilter(sender.tag()); });
  b.action("editUserName:", [this](platform::ui::View&) { editUserName(); });
  b.action("forceUpdate", [this](platform::ui::View&) { forceUpdate(); });
}

void MultiplayerInitialViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  for (const auto& label : {lblFacebookFirstLine, lblFacebookSecondLine}) {
    if (label) Utils::formatStarsLabelToAvengeanceFont(label.get(), pointSize(label));
  }
  if (lblMultiplayerText) {
    Utils::formatStarsLabelToAvengeanceFont(lblMultiplayerText.get(), pointSize(lblMultiplayerText), kMultiplayerText);
  }
  if (lblCreateGameText) {
    Utils::formatStarsLabelToAvengeanceFont(lblCreateGameText.get(), pointSize(lblCreateGameText),
                                            lblCreateGameText->textColor());
    lblCreateGameText->setText("Create new game with facebook friend or a random user.");
  }
  // Set before the first update(), whose sorting follows the selected button.
  if (btnMostPlayed) btnMostPlayed->setSelected(true);
  if (tableGames) {
    tableGames->registerInterface(MultiplayerInitialCell::kInterface, MultiplayerInitialCell::kIdentifier);
    tableGames->setDataSource(this);
    tableGames->setTableDelegate(this);
  }
  // The strip calls this function each time it needs the shop, so the shop needn't exist yet.
  if (viewEquippedBikes) viewEquippedBikes->setShop(c_.shop);
}

void MultiplayerInitialViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // The flag keeps a second appearance without a disappearance from registering twice. The
  // observer captures this without a weak pointer, so it has to be removed before the controller
  // goes.
  if (!observingForeground_) {
    // Bikes bought or equipped while the game was away show in the strip when it comes back.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kWillEnterForeground, nullptr, [this](const platform::Notification&) { updateRecentBikes(); });
    observingForeground_ = true;
  }
  // The shop or its cloud may be absent at the first appearance; the flag then stays false and the
  // next appearance tries again.
  if (ShopViewController* s = shop(); s && s->cloud() && !observingCloud_) {
    s->cloud()->addSubscriber(this);
    observingCloud_ = true;
  }
  // The strip has to hold the bikes before scrollToBike can find one.
  updateRecentBikes();
  if (viewEquippedBikes) {
    if (ShopViewController* s = shop()) viewEquippedBikes->scrollToBike(s->equippedBike(), false);
  }
  if (games().isSyncing()) {
    flow().shouldShowLoadingOnMainScreen(0, 0);
  } else {
    hideUpdatingGames();
  }
  // update() sorts the games, so it comes before updateTable(), which shows them in that order.
  update();
  if (loggedType_ == MultiplayerFlowManager::kLoginFacebook) {
    facebook().requestCurrentUserFriendsThatHaveTheAppWithPictures(false, *this);
  }
  updateTable();
}

void MultiplayerInitialViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  flow().dismissLoading();
  if (observingForeground_) {
    platform::NotificationCenter::defaultCenter().removeObserver(this, kWillEnterForeground);
    observingForeground_ = false;
  }
  if (observingCloud_) {
    if (ShopViewController* s = shop(); s && s->cloud()) s->cloud()->removeSubscriber(this);
    observingCloud_ = false;
  }
}

void MultiplayerInitialViewController::acquiredItems(const std::vector<std::string>&, const std::string&, bool) {
  updateRecentBikes();
}

void MultiplayerInitialViewController::showUpdatingGamesByGamesUpdated(int done, int total) {
  if (viewUpdatingGames) viewUpdatingGames->setHidden(false);
  std::string text;
  if (total < 1) {
    text = "Updating games";
  } else {
    // Every fourth progress message is the hint: counts 0, 1 and 2 give the numbers, such as
    // "Updated 2 of 8", and 3 gives the hint. Calls with a total below 1 don't advance the
    // counter.
    int& counter = progressMessageCounter();
    text = counter % 4 == 3 ? "You can play while updating games"
                            : "Updated " + std::to_string(done) + " of " + std::to_string(total);
    ++counter;
  }
  if (lblUpdatingGames) lblUpdatingGames->setText(text);
}

void MultiplayerInitialViewController::hideUpdatingGames() {
  if (viewUpdatingGames) viewUpdatingGames->setHidden(true);
}

// The filter is read from the buttons. Most played wins if both are selected, and with neither
// selected the list keeps its order.
void MultiplayerInitialViewController::sortBySelectedFilter() {
  if (btnMostPlayed && btnMostPlayed->isSelected()) {
    games().sortGameListByMostPlayed();
  } else if (btnMostRecent && btnMostRecent->isSelected()) {
    games().sortGameListByMostRecent();
  }
}

void MultiplayerInitialViewController::update() {
  if (!isViewLoaded()) return;
  const MultiplayerGameList list = games().gameList();
  std::vector<std::string> unknown;
  for (const auto& game : list) {
    const std::shared_ptr<User>& other = game ? game->getOtherUser() : nullptr;
    if (!other || other->getUserId().empty()) continue;
    const std::string& id = other->getUserId();
    // Guests and opponents already known are left out, and an opponent met in several games is
    // asked for once: games against A, B and A again request A and B.
    if (MultiplayerUtils::isUserIdOfGuest(id) || gameOponentsFacebookInfo_.count(id)) continue;
    if (std::find(unknown.begin(), unknown.end(), id) == unknown.end()) unknown.push_back(id);
  }
  if (!unknown.empty()) facebook().requestUsersInfo(unknown, false, *this);

  const bool synced = synchronizedOnce();
  // An empty list counts as having no games only after a first sync; before that the games may
  // just not have arrived, so the create panel stays hidden.
  if (list.empty() && synced) {
    if (createNewGameView) createNewGameView->setHidden(false);
    if (viewHeader) viewHeader->setHidden(true);
    if (imgViewHeader) imgViewHeader->setHidden(true);
  } else {
    sortBySelectedFilter();
    if (createNewGameView) createNewGameView->setHidden(true);
    if (viewHeader) viewHeader->setHidden(!synced);
    if (imgViewHeader) imgViewHeader->setHidden(!synced);
  }

  const std::shared_ptr<User> user = games().currentUser();
  const std::string name = user ? user->getName() : std::string();
  std::string footer;
  if (loggedType_ == MultiplayerFlowManager::kLoginGuest) {
    if (lblFacebookFirstLine) lblFacebookFirstLine->setText("LOG IN");
    if (lblFacebookSecondLine) lblFacebookSecondLine->setText("TO FACEBOOK");
    if (btnChangeUserName) btnChangeUserName->setHidden(false);
    footer = name + " (Guest) - click here to change user name";
  } else {
    if (lblFacebookFirstLine) lblFacebookFirstLine->setText("FACEBOOK");
    if (lblFacebookSecondLine) lblFacebookSecondLine->setText("FRIENDS");
    if (btnChangeUserName) btnChangeUserName->setHidden(true);
    footer = "Logged as: " + name + " (Facebook)";
  }
  const bool showFooter = user && !list.empty();
  if (viewTableFooter) viewTableFooter->setHidden(!showFooter);
  if (lblLoggedAs) lblLoggedAs->setText(showFooter ? footer : std::string());
}

void MultiplayerInitialViewController::updateTable() {
  if (!tableGames) return;
  tableGames->reloadData();
  placeScrollViews();
}

int MultiplayerInitialViewController::numberOfRows(platform::ui::TableView&, int) {
  if (!synchronizedOnce()) return 0;
  return static_cast<int>(games().gameList().size());
}

std::shared_ptr<platform::ui::TableViewCell> MultiplayerInitialViewController::cellForRow(platform::ui::TableView& table,
                                                                                         platform::ui::IndexPath p) {
  auto cell = std::dynamic_pointer_cast<MultiplayerInitialCell>(table.dequeueReusableCell(MultiplayerInitialCell::kIdentifier));
  if (!cell) return nullptr;
  cell->setBackgroundColor(Color::clear());
  const MultiplayerGameList list = games().gameList();
  // The list can shrink between the row count and this call, so the row is checked again; one out
  // of range returns a bare cell.
  if (p.row < 0 || static_cast<std::size_t>(p.row) >= list.size()) return cell;
  const auto& game = list[static_cast<std::size_t>(p.row)];
  std::shared_ptr<platform::ui::Image> picture;
  if (const std::shared_ptr<User>& other = game->getOtherUser(); other && !other->getUserId().empty()) {
    // Two steps lead to the picture: the opponent's user id finds the profile, and the profile's
    // facebookId finds the image. If either is missing, picture stays null and the row shows the
    // default avatar.
    const auto info = gameOponentsFacebookInfo_.find(other->getUserId());
    if (info != gameOponentsFacebookInfo_.end()) {
      const auto image = imageForId_.find(info->second.facebookId);
      if (image != imageForId_.end()) picture = image->second;
    }
  }
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  // Copied now, so a tap goes to the bike the row was built with, even if the game moves on later.
  const int bike = static_cast<int>(static_cast<unsigned>(game->getOtherMoto()));
  cell->setGame(game, this, picture, p.row == 0, static_cast<std::size_t>(p.row) + 1 == list.size(), false,
                [this, alive, bike] {
                  if (!alive.expired()) bikeTapped(bike);
                });
  return cell;
}

// The first match decides: an owned bike is equipped, a fest bike points to the tournaments, a
// World Tour bike to its event, and what remains goes to the missing bike popup. Without a shop
// the owned list is empty, so the first branch is entered only with a valid s.
void MultiplayerInitialViewController::bikeTapped(int bikeType) {
  ShopViewController* s = shop();
  const std::vector<int> owned = s ? s->ownedBikes() : std::vector<int>{};
  if (std::find(owned.begin(), owned.end(), bikeType) != owned.end()) {
    s->equip(bikeType);
    updateRecentBikes();
    if (viewEquippedBikes) viewEquippedBikes->scrollToBike(bikeType, true);
    return;
  }
  const std::vector<int> fest = c_.festBikeTypes ? c_.festBikeTypes() : std::vector<int>{};
  if (std::find(fest.begin(), fest.end(), bikeType) != fest.end()) {
    auto go = c_.goToTournaments;
    DVXAlertView::presentAlertWithTitle("Missing Tournaments Bike!", "You can get this bike only by playing Tournaments!",
                                        {DVXAction::actionWithTitle("Tournaments", [go] {
                                          if (go) go();
                                        })},
                                        DVXAction::actionWithTitle("Cancel"), *this);
    return;
  }
  const std::vector<int>& worldCup = WorldCupBike::bikeTypes();
  if (std::find(worldCup.begin(), worldCup.end(), bikeType) != worldCup.end()) {
    const std::string title = "Missing World Tour Bike!";
    const std::string message = "You can get this bike only in the time limited World Tour event!";
    // The alert offers to go to the event only while it is available; otherwise it is a plain
    // notice with Ok.
    if (c_.worldCupAvailable && c_.worldCupAvailable()) {
      auto go = c_.goToWorldTour;
      DVXAlertView::presentAlertWithTitle(title, message, {DVXAction::actionWithTitle("World Tour", [go] {
                                            if (go) go();
                                          })},
                                          DVXAction::actionWithTitle("Cancel"), *this);
    } else {
      DVXAlertView::presentWarningWithTitle(title, message, DVXAction::actionWithTitle("Ok"), *this);
    }
    return;
  }
  if (viewEquippedBikes) viewEquippedBikes->scrollToBike(bikeType, true);
  showMissingBikePopup(bikeType);
}

void MultiplayerInitialViewController::showMissingBikePopup(int bikeType) {
  ShopViewController* s = shop();
  // A time-limited bike that is no longer on offer gets a notice instead of the purchase question.
  // With no shop this can't be checked, and the question follows.
  if (s && ShopViewController::isSpecialTimeLimitedBike(bikeType) && !s->isSpecialTimeLimitedBikeAvailable(bikeType)) {
    DVXAlertView::presentWarningWithTitle("Bike Unavailable",
                                          c_.messageWhenBikeExpires ? c_.messageWhenBikeExpires() : std::string(),
                                          std::nullopt, *this);
    return;
  }
  // The edition goes into both lookups: the product id is made for it and then turned into a name
  // for it, so the two calls need the same value.
  const bool paid = s && s->paidEdition();
  const std::string name = BikeCatalogue::bikeNameBasedOnId(BikeCatalogue::bikeIdBasedOnBikeType(bikeType, paid), paid);
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  DVXAlertView::presentAlertWithTitle("Missing bike!", "You don't have the " + name + ". Do you want to get it?",
                                      {DVXAction::actionWithTitle("Get it!", [this, alive, bikeType] {
                                        if (!alive.expired() && viewEquippedBikes) viewEquippedBikes->buyBike(bikeType);
                                      })},
                                      DVXAction::actionWithTitle("Cancel"), *this);
}

// Rebuilds the strip, first the recent bikes and then the special ones the player doesn't own:
// with 1 and 4 owned and 4 and 7 special, only 7 is appended. Without a shop the strip is left as
// it was.
void MultiplayerInitialViewController::updateRecentBikes() {
  if (!viewEquippedBikes) return;
  ShopViewController* s = shop();
  if (!s) return;
  viewEquippedBikes->setupWithRecentBikes(s->recentBikes(), s->equippedBike());
  const std::vector<int> owned = s->ownedBikes();
  std::vector<int> special;
  for (int type : c_.specialBikes ? c_.specialBikes() : std::vector<int>{}) {
    if (std::find(owned.begin(), owned.end(), type) == owned.end()) special.push_back(type);
  }
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  viewEquippedBikes->appendSpecialBikes(
      special,
      [this, alive](int type) {
        if (!alive.expired()) showMissingBikePopup(type);
      },
      [this, alive] {
        if (!alive.expired()) updateRecentBikes();
      });
}

void MultiplayerInitialViewController::presentUpdatingGamesAlert() {
  DVXAlertView::presentWarningWithTitle("Updating games", "Please wait while games are being updated.", std::nullopt,
                                        *this);
}

void MultiplayerInitialViewController::createGame() {
  if (!synchronizedOnce()) return presentUpdatingGamesAlert();
  if (loggedType_ == 0 || loggedType_ == 1) flow().createNewGame();
}

void MultiplayerInitialViewController::createFacebookGame() {
  if (!synchronizedOnce()) return presentUpdatingGamesAlert();
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  // Held in a variable because it runs either at once or after the permission is granted; in the
  // second case the controller may be gone, hence the test at its start.
  auto create = [this, alive] {
    if (alive.expired()) return;
    flow().createNewFacebookGameWithErrorHandler([this, alive](const std::string& error) {
      if (alive.expired()) return;
      DVXAlertView::presentWarningWithTitle(error, std::string(), DVXAction::actionWithTitle("OK"), *this);
    });
  };
  DVXFacebookSession& session = c_.session ? *c_.session : DVXFacebookSession::instance();
  // Permission is asked for only on an open session that lacks it; a closed session goes straight
  // to create(), whose errors reach the handler above.
  if (session.isSessionOpen() && !session.hasFriendsPermission()) {
    session.requestFriendsPermissionWithSuccess(create, [this, alive](bool declined) {
      if (alive.expired() || !declined || !isViewLoaded() || !view().window()) return;
      DVXAlertView::presentWarningWithTitle("Want to play with a friend?",
                                            "To play with a friend we need your authorization", std::nullopt, *this);
    });
    return;
  }
  create();
}

void MultiplayerInitialViewController::goBack() { flow().leaveMultiplayer(); }

void MultiplayerInitialViewController::logout() {
  // Registered before performLogout(), so the end of the logout can't be missed even if it is
  // reported during the call. The loading overlay stays up until
  // handleFinishedLogoutProcedureWithSuccess dismisses it.
  facebook().registerAuthenticationEventListener(*this);
  flow().showLoading("Logging out");
  games().logout();
  facebook().performLogout();
}

// The result is ignored: a failed Facebook logout also takes down the overlay and leaves, as
// games().logout() has already run.
void MultiplayerInitialViewController::handleFinishedLogoutProcedureWithSuccess(bool) {
  flow().dismissLoading();
  flow().leaveMultiplayer();
}

void MultiplayerInitialViewController::goShop() { flow().showShop(); }

void MultiplayerInitialViewController::goRanking() {
  if (!facebook().checkIfUserIsCurrentlyLoggedIn()) {
    if (c_.showGlobalLeaderboard) c_.showGlobalLeaderboard(*this);
    return;
  }
  if (!synchronizedOnce()) return presentUpdatingGamesAlert();
  flow().showRanking();
}

void MultiplayerInitialViewController::toggleFilter(int tag) {
  // An unknown tag, an absent button or the filter already chosen ends here without a new sort or
  // reload.
  platform::ui::Button* tapped = tag == kFilterMostPlayed ? btnMostPlayed.get() : tag == kFilterMostRecent ? btnMostRecent.get() : nullptr;
  if (!tapped || tapped->isSelected()) return;
  if (btnMostPlayed) btnMostPlayed->setSelected(tag == kFilterMostPlayed);
  if (btnMostRecent) btnMostRecent->setSelected(tag == kFilterMostRecent);
  if (tag == kFilterMostPlayed) {
    games().sortGameListByMostPlayed();
  } else {
    games().sortGameListByMostRecent();
  }
  updateTable();
}

void MultiplayerInitialViewController::editUserName() { flow().showPopUpToEnterTextTitle("Enter user name:", this); }

void MultiplayerInitialViewController::handleText(const std::optional<std::string>& text) {
  if (DataHelper::isEmpty(text)) return;
  const std::shared_ptr<User> current = games().currentUser();
  if (guests().isCurrentlyLoggedIn() && MultiplayerUtils::isValidName(*text)) {
    // A new User under the same id replaces the old one; with no current user the id is empty.
    auto user = std::make_shared<User>(current ? current->getUserId() : std::string(), *text);
    std::string guestName = *text;
    // A name of exactly kGuestNameLimit bytes stays whole; one byte more is cut to the limit, and
    // the User and the guest manager both get the short form.
    if (user->getName().size() >= kGuestNameLimit + 1) {
      guestName = user->getName().substr(0, kGuestNameLimit);
      user->setStoredName(guestName);
    }
    guests().setGuestName(guestName);
    games().setCurrentUser(user);
    update();
    return;
  }
  DVXAlertView::presentWarningWithTitle("Invalid characters", "Some of the characters for the new name are invalid.",
                                        std::nullopt, *this);
}

void MultiplayerInitialViewController::forceUpdate() { games().trySyncAllGames(); }

void MultiplayerInitialViewController::handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) {
  // Merged into what is known: a later answer overwrites the entry for its id and leaves the rest,
  // and update() then stops asking for these ids.
  for (const auto& [id, user] : users) gameOponentsFacebookInfo_[id] = user;
  for (const auto& game : games().gameList()) {
    const std::shared_ptr<User>& other = game ? game->getOtherUser() : nullptr;
    if (!other) continue;
    const auto found = gameOponentsFacebookInfo_.find(other->getUserId());
    // Names go into the games' own User objects, where setGame reads them, so this comes before
    // updateTable().
    if (found != gameOponentsFacebookInfo_.end()) other->setName(found->second.name);
  }
  updateTable();
  std::vector<std::string> ids;
  for (const auto& entry : users) ids.push_back(entry.first);
  // Pictures come later, one at a time, through handleReceivedPicture; until then the rows do
  // without them.
  facebook().requestPicturesForUsers(ids, *this);
}

void MultiplayerInitialViewController::handleReceivedCurrentUserFriends(const OrbFacebookUsers&) {
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  // The friends themselves aren't used here; their arrival only triggers a redraw, queued on the
  // main queue because table work belongs there.
  platform::DispatchQueue::main().async([this, alive] {
    if (!alive.expired()) updateTable();
  });
}

void MultiplayerInitialViewController::handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture,
                                                             const std::string& userId) {
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  // Storing and redrawing wait for the main queue. userId is a reference, so the block copies it;
  // it could dangle once this call has returned.
  platform::DispatchQueue::main().async([this, alive, picture = std::move(picture), userId] {
    if (alive.expired()) return;
    imageForId_[userId] = picture;
    updateTable();
  });
}

void MultiplayerInitialViewController::scrollViewDidScroll(platform::ui::ScrollView&) { placeScrollViews(); }

void MultiplayerInitialViewController::placeScrollViews() {
  if (!tableGames) return;
  // An offset below 0 means the table is pulled down past its top. At -30 the backing is a strip
  // 30 high right under the header, filling the gap; at 0 or more its height is 0. The shadow is
  // the reverse and shows only above 0.
  const double y = tableGames->contentOffset().y;
  if (imgScrollShadow) imgScrollShadow->setHidden(!(y > 0));
  if (imgScrollBG && imgViewHeader) {
    const platform::ui::Rect header = imgViewHeader->frame();
    imgScrollBG->setFrame(platform::ui::Rect(header.minX(), header.maxY(), header.width(), y < 0 ? -y : 0));
  }
}

}  // namespace velkor
