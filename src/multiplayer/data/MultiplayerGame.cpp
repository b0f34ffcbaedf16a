/*
 * Keeps a two-player game as at most two turns, an older and a newer one, and answers questions
 * about it from the local player's side, chosen by `isUserCreator_`. The state rules pick which
 * turn is shown, and the getters for level, times, points and comments all read that turn.
 * `finishedRace` stores a result and adjusts the win counters; `adjustGameWithGameList` then moves
 * on to a new turn once both players have points in the latest one. Pokes are remembered in the
 * configuration, not in the game.
 */
#include "multiplayer/data/MultiplayerGame.hpp"

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"

namespace velkor {

namespace {

// The point getters return references, so the empty answer has to be an object that outlives the
// call.
const DataPointsList& noPoints() {
  static const DataPointsList empty;
  return empty;
}

MultiplayerConfiguration& configurationOr(MultiplayerConfiguration* configuration) {
  return configuration ? *configuration : MultiplayerConfiguration::sharedMultiplayerConfiguration();
}

// Numbers the levels from 0 across worlds of eight: world 2, level 3 gives 1 * 8 + 3 - 1 = 10.
std::optional<int> levelIndex(const std::shared_ptr<GameTurn>& turn) {
  if (!turn) return std::nullopt;
  return (turn->getWorld() - 1) * 8 + turn->getLevel() - 1;
}

}  // namespace

MultiplayerGame::MultiplayerGame()
    : creatorUser_(std::make_shared<User>()), oponnentUser_(std::make_shared<User>()) {}

MultiplayerGame::MultiplayerGame(std::string gameId, std::shared_ptr<User> creator, std::shared_ptr<User> oponnent,
                                 std::shared_ptr<GameTurn> minorTurn, std::shared_ptr<GameTurn> biggerTurn,
                                 bool isUserCreator, int creatorWins, int oponnentWins, bool isActive,
                                 int creatorVersion, int oponnentVersion, double lastUpdated)
    : gameId_(std::move(gameId)),
      creatorUser_(std::move(creator)),
      oponnentUser_(std::move(oponnent)),
      minorTurn_(std::move(minorTurn)),
      biggerTurn_(std::move(biggerTurn)),
      isUserCreator_(isUserCreator),
      creatorWins_(creatorWins),
      oponnentWins_(oponnentWins),
      creatorVersion_(creatorVersion),
      oponnentVersion_(oponnentVersion),
      isActive_(isActive),
      lastUpdatedTime_(lastUpdated) {}

std::string MultiplayerGame::getCurrentUserId() const {
  const auto& user = getCurrentUser();
  return user ? user->getUserId() : std::string();
}

void MultiplayerGame::setMyUser(std::shared_ptr<User> user) {
  if (!user) return;
  (isUserCreator_ ? creatorUser_ : oponnentUser_) = std::move(user);
}

bool MultiplayerGame::areBothUsersFromFacebook() const {
  // A guest is recognised by an id starting with `b`. A missing user or an empty id does not count
  // as a guest, so a game without users answers true.
  const auto guest = [](const std::shared_ptr<User>& u) { return u && u->getUserId().rfind('b', 0) == 0; };
  return !guest(creatorUser_) && !guest(oponnentUser_);
}

int MultiplayerGame::getMyTurns() const {
  const int t = minorTurn_ ? minorTurn_->turn : 0;
  // An odd turn number gives both players the same count: turn 5 gives 3. On an even one the
  // creator is one ahead: turn 4 gives the creator 3 and the opponent 2. Without a turn the
  // creator gets 1 and the opponent 0.
  if (t % 2 != 0) return (t + 1) / 2;
  return isUserCreator_ ? (t + 2) / 2 : t / 2;
}

int MultiplayerGame::minorState() const {
  return minorTurn_ ? minorTurn_->getCurrentState(isUserCreator_, getCurrentUserId(), sawVideozinho, true)
                    : GameTurn::kNothingPending;
}

// Needs a newer turn; callers test `biggerTurn_` first.
int MultiplayerGame::biggerState() const {
  return biggerTurn_->getCurrentState(isUserCreator_, getCurrentUserId(), sawVideozinho, false);
}

int MultiplayerGame::getCurrentState() const {
  const int m = minorState();
  // A lone turn whose result is still to be watched is reported as nothing pending.
  if (!biggerTurn_) return m == GameTurn::kResultToWatch ? GameTurn::kNothingPending : m;
  const int b = biggerState();
  // The newer turn decides, except that something pending in the older turn comes before racing
  // the newer one.
  return b == GameTurn::kMustRace && m != GameTurn::kNothingPending ? m : b;
}

// Has to follow the same rule as `getCurrentState`, otherwise the getters would describe a
// different turn from the one the state refers to.
bool MultiplayerGame::shoudUseMinorTurn() const {
  if (!biggerTurn_) return true;
  return biggerState() == GameTurn::kMustRace && minorState() != GameTurn::kNothingPending;
}

bool MultiplayerGame::isLoading() const {
  return (minorTurn_ && minorTurn_->isLoading()) || (biggerTurn_ && biggerTurn_->isLoading());
}

bool MultiplayerGame::isNewGame() const {
  return !biggerTurn_ && isUserCreator_ && minorTurn_ && minorTurn_->creatorTime < GameTurn::kRaceEpsilon;
}

// May be null, when the older turn is chosen but does not exist; the getters below then answer 0,
// an empty list or no comment. The pointer is borrowed and must not be kept across
// `adjustGameWithGameList`, which replaces the turns.
const GameTurn* MultiplayerGame::shownTurn() const {
  return shoudUseMinorTurn() ? minorTurn_.get() : biggerTurn_.get();
}

int MultiplayerGame::getWorld() const { return shownTurn() ? shownTurn()->getWorld() : 0; }
int MultiplayerGame::getLevel() const { return shownTurn() ? shownTurn()->getLevel() : 0; }
float MultiplayerGame::getMyTime() const { return shownTurn() ? shownTurn()->getMyTime(isUserCreator_) : 0; }
float MultiplayerGame::getOtherTime() const { return shownTurn() ? shownTurn()->getOtherTime(isUserCreator_) : 0; }
const DataPointsList& MultiplayerGame::getMyPoints() const {
  return shownTurn() ? shownTurn()->getMyPoints(isUserCreator_) : noPoints();
}
const DataPointsList& MultiplayerGame::getOtherUserPoints() const {
  return shownTurn() ? shownTurn()->getOtherUserPoints(isUserCreator_) : noPoints();
}
float MultiplayerGame::getMyMoto() const { return shownTurn() ? shownTurn()->getMyMoto(isUserCreator_) : 0; }
float MultiplayerGame::getOtherMoto() const { return shownTurn() ? shownTurn()->getOtherMoto(isUserCreator_) : 0; }
std::optional<std::string> MultiplayerGame::getMyComments() const {
  return shownTurn() ? shownTurn()->getMyComments(isUserCreator_) : std::nullopt;
}
std::optional<std::string> MultiplayerGame::getOtherComments() const {
  return shownTurn() ? shownTurn()->getOtherComments(isUserCreator_) : std::nullopt;
}

std::optional<int> MultiplayerGame::minorTurnLevelIndex() const { return levelIndex(minorTurn_); }
std::optional<int> MultiplayerGame::biggerTurnLevelIndex() const { return levelIndex(biggerTurn_); }

// `o` is the other player's time and `x` the local player's. A negative time loses to any other:
// -1 against 30 is a win for the local player, 30 against -1 a loss, and two negative times give
// nobody the win.
MultiplayerGame::Winner MultiplayerGame::winner(float o, float x) {
  if (o < 0 && x < 0) return Winner::Nobody;
  if (o < 0) return Winner::Me;
  if (x < 0) return Winner::Other;
  // A tie goes to the player racing second, who is the one applying this rule.
  return o >= x ? Winner::Me : Winner::Other;
}

// A step of -1 takes back a win counted earlier. `Nobody` leaves both counters alone.
void MultiplayerGame::count(Winner w, int step) {
  if (w == Winner::Me) myWinsRef() += step;
  if (w == Winner::Other) otherWinsRef() += step;
}

void MultiplayerGame::finishedRace(float time, std::optional<DataPointsList> points, int moto,
                                   std::optional<std::string> comments, bool replaceOldVersion,
                                   MultiplayerConfiguration* configuration) {
  // Racing counts as a poke, so `canShowPoke` answers false for this game for the rest of the day.
  didPoke(configuration);
  setMyVersion(kProtocolVersion);
  GameTurn* target = nullptr;
  if (!replaceOldVersion) {
    // The win is counted by whoever races second, when the other player's points are there. This
    // must precede storing the result, because the new result can change which turn is shown.
    if (const GameTurn* shown = shownTurn(); shown && !shown->getOtherUserPoints(isUserCreator_).empty()) {
      count(winner(shown->getOtherTime(isUserCreator_), time), +1);
    }
    // The oldest turn the player has not raced yet is filled first.
    if (minorTurn_ && minorTurn_->getMyPoints(isUserCreator_).empty()) {
      target = minorTurn_.get();
    } else {
      target = biggerTurn_ ? biggerTurn_.get() : minorTurn_.get();
    }
  } else {
    // A replacement goes to the newest turn that already holds the player's points, with the older
    // turn as fallback. If neither fits, the function returns with only the poke and the version
    // recorded.
    if (biggerTurn_ && !biggerTurn_->getMyPoints(isUserCreator_).empty()) {
      target = biggerTurn_.get();
    } else if (biggerTurn_ || (minorTurn_ && !minorTurn_->getMyPoints(isUserCreator_).empty())) {
      target = minorTurn_.get();
    }
    if (!target) return;
    const float o = target->getOtherTime(isUserCreator_);
    // The outcome of the old time is undone before the new one is counted, while the turn still
    // holds the old time. With 30 for the other player, improving from 32 to 29 takes one win from
    // them and adds one to the local player.
    count(winner(o, target->getMyTime(isUserCreator_)), -1);
    count(winner(o, time), +1);
  }
  if (target) target->finishedRace(time, moto, std::move(points), isUserCreator_, std::move(comments));
}

void MultiplayerGame::adjustGameWithGameList(const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                                             int otherVictories, const NewTurnLevel& sources) {
  const std::shared_ptr<GameTurn>& latest = biggerTurn_ ? biggerTurn_ : minorTurn_;
  // Nothing happens until both players have points in the latest turn, so a result has to be
  // stored before this is called.
  if (!latest || latest->creatorPoints().empty() || latest->oponnentPoints().empty()) return;
  const auto& other = getOtherUser();
  int level = 1;
  int world = 1;
  // The level is drawn before the turns shift, so the game passed along still holds the finished
  // ones.
  MultiplayerUtils::randomLevel(level, world, gameList, otherVictories, getCurrentUserId(),
                                other ? other->getUserId() : std::string(), this, sources);
  // Turns 3 and 4 become 4 and 5, and turn 3 is dropped; a lone turn 1 stays and is joined by turn
  // 2. `latest` refers to the member emptied here, so it must not be used past this point.
  if (biggerTurn_) minorTurn_ = std::move(biggerTurn_);
  biggerTurn_ = std::make_shared<GameTurn>(minorTurn_->turn + 1, level, world, 0.0f, 0.0f, getCurrentUserId(), 0, 0);
}

void MultiplayerGame::updateComment(const std::optional<std::string>& comment) {
  if (!minorTurn_) return;
  // The comment goes to the newest turn the player has raced, falling back to the older turn.
  GameTurn& turn =
      biggerTurn_ && !biggerTurn_->getMyPoints(isUserCreator_).empty() ? *biggerTurn_ : *minorTurn_;
  if (isUserCreator_) {
    turn.setCreatorComments(comment);
  } else {
    turn.setOponnentComments(comment);
  }
}

void MultiplayerGame::didPoke(MultiplayerConfiguration* configuration) const {
  configurationOr(configuration).setPokeDay(gameId_);
}

bool MultiplayerGame::canShowPoke(MultiplayerConfiguration* configuration) const {
  MultiplayerConfiguration& c = configurationOr(configuration);
  // Any day other than the recorded one allows a poke, whether later or earlier.
  return c.getLastPokeDay(gameId_) != c.getCurrentDay();
}

void MultiplayerGame::convertFromUser(const User& oldUser, std::shared_ptr<User> newUser) {
  if (!newUser) return;
  // The id is copied now because `newUser` is moved from below, and the turns still need it.
  const std::string newId = newUser->getUserId();
  if (creatorUser_ && creatorUser_->getUserId() == oldUser.getUserId()) {
    // Only the creator is compared; if it does not match, the old user is taken to be the
    // opponent.
    creatorUser_ = std::move(newUser);
  } else {
    oponnentUser_ = std::move(newUser);
  }
  // The game id is built from both user ids, so it can only be renewed after the swap.
  gameId_ = MultiplayerUtils::getTableItemKey(creatorUser_ ? creatorUser_->getUserId() : std::string(),
                                              oponnentUser_ ? oponnentUser_->getUserId() : std::string());
  if (minorTurn_) minorTurn_->convertFromUser(oldUser.getUserId(), newId);
  if (biggerTurn_) biggerTurn_->convertFromUser(oldUser.getUserId(), newId);
}

}  // namespace velkor
