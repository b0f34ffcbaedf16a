/*
 * Fills and switches the two-tab ranking panel, its cards and the connect prompt. Loading a panel
 * makes it the data source of both collections, and setupCellStyle registers the card interface
 * they dequeue from. setupRanking stores a list and reloads its collection, which calls back into
 * numberOfItems and cellForItem; a tap on a card returns by its 1-based position to the handler
 * stored with that list. The prompt instead listens to the Facebook manager and runs its
 * completion once the user's information has arrived.
 */
#include "rankings/SPRankingView.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/NSNumberOrdinalize.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

using platform::ui::InterfaceLoader;

// Registration is a side effect of initialising this constant; the interface loader can then
// create the three classes by name.
const bool kRegistered = [] {
  InterfaceLoader::registerViewClass("SPRankingView", [] { return platform::ui::View::make<SPRankingView>(); });
  InterfaceLoader::registerViewClass("SPRankingCollectionViewCell",
                                     [] { return platform::ui::View::make<SPRankingCollectionViewCell>(); });
  InterfaceLoader::registerViewClass("SPRankingLoginToFacebookView",
                                     [] { return platform::ui::View::make<SPRankingLoginToFacebookView>(); });
  return true;
}();

// Works byte by byte. std::toupper is undefined for negative values other than EOF, which a plain
// char can hold, hence the step through unsigned char.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Outlets can be unset, so a null view is skipped rather than dereferenced.
void setShown(const std::shared_ptr<platform::ui::View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

// Loads an interface and checks the class of its root view. Any other root ends in an
// InterfaceError naming the interface and the expected class, so callers never receive null. T has
// to be default-constructible, since the message asks a temporary T for its class name.
template <class T>
std::shared_ptr<T> loadRoot(const std::string& name) {
  (void)kRegistered;
  auto view = std::dynamic_pointer_cast<T>(InterfaceLoader::loadSelfOwned(name));
  if (!view) throw platform::ui::InterfaceError(name + ": the root view is not a " + T().className());
  return view;
}

}  // namespace

// The card.

void SPRankingCollectionViewCell::bindInterface(platform::ui::InterfaceBindings& b) {
  // Outlets and actions are bound by these strings, so renaming a member must leave its string
  // alone.
  b.outlet("imageViewBike", imageViewBike);
  b.outlet("imageViewPositionBadge", imageViewPositionBadge);
  b.outlet("labelPosition", labelPosition);
  b.outlet("labelName", labelName);
  b.outlet("labelNameOutlined", labelNameOutlined);
  b.outlet("labelTime", labelTime);
  b.outlet("buttonWatch", buttonWatch);
  b.action("watchReplay:", [this](platform::ui::View&) { watchReplay(); });
}

std::string SPRankingCollectionViewCell::getTextForPosition(int position) {
  // Negative positions become 0 first, because -1 converted to unsigned long would be a huge
  // number.
  return NSNumberOrdinalize::ordinalize(static_cast<unsigned long>(std::max(position, 0)));
}

std::string SPRankingCollectionViewCell::getBadgeImageForPosition(int position) {
  switch (position) {
    case 1:
      return "tag_1st.png";
    case 2:
      return "tag_2nd.png";
    case 3:
      return "tag_3rd.png";
    // Takes 4 and up, and also 0 and negative positions.
    default:
      return "tag_4thplus.png";
  }
}

// Cells are reused, so both name labels are set on each call and the one not in use is blanked and
// hidden; otherwise a card that last showed the player would keep the outlined name for a friend.
// The 1-based position is kept as index for watchReplay. The collection and delegate are plain
// pointers the cell does not own.
void SPRankingCollectionViewCell::setupCell(const std::string& playerName, bool highlighted, int bikeType, float time,
                                            int position, platform::ui::CollectionView* parentCollection,
                                            SPRankingCellProtocol* delegate) {
  parentCollection_ = parentCollection;
  delegate_ = delegate;
  index = position;
  const std::string name = MultiplayerUtils::adjustName(upper(playerName));
  if (labelName) {
    labelName->setText(highlighted ? std::string() : name);
    labelName->setHidden(highlighted);
  }
  if (labelNameOutlined) {
    labelNameOutlined->setText(highlighted ? name : std::string());
    labelNameOutlined->setHidden(!highlighted);
  }
  if (labelTime) {
    char text[32];
    // Rounded to two decimals: 83.456 reads "83.46s". The size limit cuts a longer text instead of
    // overrunning the buffer.
    std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(time));
    labelTime->setText(text);
  }
  if (labelPosition) labelPosition->setText(getTextForPosition(position));
  if (imageViewPositionBadge) imageViewPositionBadge->setImage(platform::ui::Image::named(getBadgeImageForPosition(position)));
  if (imageViewBike) imageViewBike->setImage(platform::ui::Image::named(BikeCatalogue::bikeImageNameForBikeType(bikeType, true)));
}

void SPRankingCollectionViewCell::watchReplay() {
  // Does nothing on a card that setupCell has not yet given both pointers.
  if (delegate_ && parentCollection_) delegate_->watchReplayForCellAtIndex(index, *parentCollection_);
}

// The panel.

std::shared_ptr<SPRankingView> SPRankingView::load(int style) {
  // Any style other than 1 gives the bright panel.
  auto panel = loadRoot<SPRankingView>(style == 1 ? "SPRankingViewDark" : "SPRankingView");
  // Called by hand once loading is over, because it works on the bound collections.
  panel->awakeFromNib();
  return panel;
}

void SPRankingView::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("collectionTopFriends", collectionTopFriends);
  b.outlet("collectionTopWithBike", collectionTopWithBike);
  b.outlet("viewTopFriendsSelected", viewTopFriendsSelected);
  b.outlet("viewWithBikesSelected", viewWithBikesSelected);
  b.outlet("viewAllBikes", viewAllBikes);
  b.outlet("viewSameBikes", viewSameBikes);
  b.outlet("viewLoadingAllBikes", viewLoadingAllBikes);
  b.outlet("viewLoadingSameBikes", viewLoadingSameBikes);
  b.outlet("labelErrorAllBikes", labelErrorAllBikes);
  b.outlet("labelErrorSameBikes", labelErrorSameBikes);
  b.action("topFriends:", [this](platform::ui::View&) { topFriends(); });
  b.action("topFriendsWithBike:", [this](platform::ui::View&) { topFriendsWithBike(); });
}

void SPRankingView::awakeFromNib() {
  // One data source answers for both collections; listOf tells them apart by address.
  for (const auto& c : {collectionTopFriends, collectionTopWithBike}) {
    if (c) c->setDataSource(this);
  }
  // One tab shows from the start, so a panel that never gets a list (loading, an error) does not
  // show both pages over each other; the first list delivered still picks its own.
  topFriends();
}

// The identifier is also the name of the interface, and cellForItem dequeues by the stored one, so
// storing and registering have to stay together.
void SPRankingView::setupCellStyle(int style) {
  cellReuseIdentifier_ = style == 1 ? "SPRankingCollectionViewCellDark" : "SPRankingCollectionViewCell";
  for (const auto& c : {collectionTopFriends, collectionTopWithBike}) {
    if (c) c->registerInterface(cellReuseIdentifier_, cellReuseIdentifier_);
  }
}

// Row, loading view and error label of a tab exclude one another, so this, showError and
// setupRanking each set all three. An unknown type changes nothing.
void SPRankingView::showLoading(int type) {
  if (type == kAllBikes) {
    setShown(collectionTopFriends, false);
    setShown(labelErrorAllBikes, false);
    setShown(viewLoadingAllBikes, true);
  } else if (type == kSameBikes) {
    setShown(collectionTopWithBike, false);
    setShown(labelErrorSameBikes, false);
    setShown(viewLoadingSameBikes, true);
  }
}

// Shows the label with the text it already has; setupRanking also uses this for an empty list and
// sets the text afterwards.
void SPRankingView::showError(int type) {
  if (type == kAllBikes) {
    setShown(collectionTopFriends, false);
    setShown(viewLoadingAllBikes, false);
    setShown(labelErrorAllBikes, true);
  } else if (type == kSameBikes) {
    setShown(collectionTopWithBike, false);
    setShown(viewLoadingSameBikes, false);
    setShown(labelErrorSameBikes, true);
  }
}

// Entries are taken over in the order given and not sorted here: a card's position is its list
// index plus one. The id is shared by both tabs, so the latest call decides whose card is outlined
// in either.
void SPRankingView::setupRanking(int type, const std::string& myId, std::vector<SinglePlayerRankingEntry> entries,
                                 WatchHandler handler) {
  // Without this check an unknown type would be taken for the all-bikes tab below.
  if (type != kAllBikes && type != kSameBikes) return;
  loggedFacebookId_ = myId;
  const bool same = type == kSameBikes;
  auto& list = same ? rankingTopWithBike_ : rankingTopFriends_;
  list = std::move(entries);
  (same ? watchReplaySameBikes_ : watchReplayAllBikes_) = std::move(handler);
  const auto& collection = same ? collectionTopWithBike : collectionTopFriends;
  const auto& label = same ? labelErrorSameBikes : labelErrorAllBikes;
  if (!list.empty()) {
    setShown(collection, true);
    setShown(label, false);
    setShown(same ? viewLoadingSameBikes : viewLoadingAllBikes, false);
    if (collection) {
      // A list area lower than the cards were drawn for (the pause screen's) takes them a little
      // shorter rather than running them past its bottom.
      auto& layout = collection->layout;
      // With bounds 100 high and insets of 5 above and below, room is 90 and a card 120 high
      // becomes 90. A room of zero or less leaves the card size alone.
      const double room = collection->bounds().height() - layout.sectionInset.top - layout.sectionInset.bottom;
      if (room > 0 && layout.itemSize.height > room) layout.itemSize.height = room;
      // The reload comes before scroll, which asks for the frame of an item in the new list.
      collection->reloadData();
      scroll(*collection, list);
    }
  } else {
    // Having no entries shares the label of the error state; only the text differs.
    showError(type);
    if (label) label->setText(same ? kEmptySameBikes : kEmptyAllBikes);
  }
  // An empty first list counts too. After that, deliveries leave the tab the player chose alone.
  if (!firstLoaded_) {
    firstLoaded_ = true;
    if (same) {
      topFriendsWithBike();
    } else {
      topFriends();
    }
  }
}

// Tab changes only touch visibility: both lists stay in memory and nothing is fetched.
void SPRankingView::topFriends() {
  setShown(viewTopFriendsSelected, true);
  setShown(viewAllBikes, true);
  setShown(viewWithBikesSelected, false);
  setShown(viewSameBikes, false);
}

void SPRankingView::topFriendsWithBike() {
  setShown(viewTopFriendsSelected, false);
  setShown(viewAllBikes, false);
  setShown(viewWithBikesSelected, true);
  setShown(viewSameBikes, true);
}

// Centres the player's card within the scrollable range. With a width of 400 and content of 1000,
// a card centred at 700 gives x = 500, below the limit of 600; one centred at 50 gives -150, which
// becomes 0. Without an own card the offset stays as it is.
void SPRankingView::scroll(platform::ui::CollectionView& collection, const std::vector<SinglePlayerRankingEntry>& entries) {
  const auto mine = std::find_if(entries.begin(), entries.end(),
                                 [&](const SinglePlayerRankingEntry& e) { return e.facebookId == loggedFacebookId_; });
  if (mine == entries.end()) return;
  // The item frame and content size are read next, so the layout is brought up to date first.
  collection.layoutSubviews();
  const int item = static_cast<int>(mine - entries.begin());
  const platform::ui::Rect card = collection.frameForItem(platform::ui::IndexPath::forItem(item, 0));
  const double width = collection.bounds().width();
  // Content narrower than the view would make the upper limit negative, and std::clamp needs its
  // low bound not to exceed the high one.
  const double widest = std::max(0.0, collection.contentSize().width - width);
  const double x = std::clamp(card.midX() - width / 2, 0.0, widest);
  // Animated only when neither the collection nor a view above it is hidden; on the tab in the
  // background the card is simply in place when the tab opens.
  bool visible = !collection.isHidden();
  for (const platform::ui::View* v = collection.superview(); v && visible; v = v->superview()) visible = !v->isHidden();
  collection.setContentOffset({x, collection.contentOffset().y}, visible);
}

// Compares addresses and returns a pointer to the member list itself, which lets
// watchReplayForCellAtIndex pick the matching handler by comparing pointers. Null for a collection
// that is not the panel's.
const std::vector<SinglePlayerRankingEntry>* SPRankingView::listOf(const platform::ui::CollectionView& view) const {
  if (&view == collectionTopFriends.get()) return &rankingTopFriends_;
  if (&view == collectionTopWithBike.get()) return &rankingTopWithBike_;
  return nullptr;
}

int SPRankingView::numberOfItems(platform::ui::CollectionView& view, int) {
  const auto* list = listOf(view);
  return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<platform::ui::CollectionViewCell> SPRankingView::cellForItem(platform::ui::CollectionView& view,
                                                                             platform::ui::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<SPRankingCollectionViewCell>(view.dequeueReusableCell(cellReuseIdentifier_, indexPath));
  const auto* list = listOf(view);
  // A cell of another class comes out of the cast as null and is returned so; an index outside the
  // list returns the cell unfilled.
  if (!cell || !list || indexPath.item() < 0 || indexPath.item() >= static_cast<int>(list->size())) return cell;
  const SinglePlayerRankingEntry& e = (*list)[static_cast<std::size_t>(indexPath.item())];
  int bike = 0;
  // std::stoi throws on text without a leading number and on values beyond int. Both become bike
  // 0, so one odd row does not stop the panel from showing the others.
  try {
    bike = e.bikeTypeString.empty() ? 0 : std::stoi(e.bikeTypeString);
  } catch (const std::exception&) {
    bike = 0;
  }
  // Items count from 0 and positions from 1: item 0 is "1st".
  cell->setupCell(e.name, e.facebookId == loggedFacebookId_, bike, e.time, indexPath.item() + 1, &view, this);
  return cell;
}

void SPRankingView::watchReplayForCellAtIndex(int index, platform::ui::CollectionView& collection) {
  const auto* list = listOf(collection);
  // The list may have been replaced since the card was filled, so its position is checked against
  // the current one.
  if (!list || index < 1 || index > static_cast<int>(list->size())) return;
  const WatchHandler& handler = list == &rankingTopWithBike_ ? watchReplaySameBikes_ : watchReplayAllBikes_;
  // A copy: the handler may replace the lists.
  const SinglePlayerRankingEntry entry = (*list)[static_cast<std::size_t>(index - 1)];
  if (handler) handler(entry);
}

// The connect prompt.

std::shared_ptr<SPRankingLoginToFacebookView> SPRankingLoginToFacebookView::load(int style) {
  // The prompt is inert until setup: without it the button and the login events find nothing to
  // act on.
  return loadRoot<SPRankingLoginToFacebookView>(style == 1 ? "SPRankingLoginToFacebookViewDark"
                                                           : "SPRankingLoginToFacebookView");
}

SPRankingLoginToFacebookView::~SPRankingLoginToFacebookView() {
  // The manager was given a reference to this object, so it must be withdrawn before the object
  // goes. The manager is not owned and has to outlive the prompt.
  if (facebook_) facebook_->deregisterAuthenticationEventListener(*this);
}

void SPRankingLoginToFacebookView::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewBikeGift", viewBikeGift);
  b.outlet("imageViewBike", imageViewBike);
  b.outlet("buttonLoginBG", buttonLoginBG);
  b.outlet("buttonLoginFG", buttonLoginFG);
  b.outlet("activityIndicator", activityIndicator);
  b.action("connectToFacebook:", [this](platform::ui::View&) { connectToFacebook(); });
}

void SPRankingLoginToFacebookView::setup(OrbFacebookManager& facebook, platform::ui::ViewController* parentController,
                                         std::function<void()> connect, std::function<void()> loginCompletion) {
  // A repeated setup first leaves the earlier manager, which may be a different one.
  if (facebook_) facebook_->deregisterAuthenticationEventListener(*this);
  facebook_ = &facebook;
  parentController_ = parentController;
  connect_ = std::move(connect);
  completion_ = std::move(loginCompletion);
  facebook.registerAuthenticationEventListener(*this);
  if (activityIndicator) activityIndicator->setHidden(true);
  setShown(viewBikeGift, false);
  const double centre = bounds().width() / 2;
  // The casts give the braced list a single element type. All three views are centred across the
  // prompt and lined up on the middle of buttonLoginBG: with that at 60, a spinner 20 high gets y
  // = 50. The background goes first but keeps its own middle, so the others line up on the same
  // value.
  for (const std::shared_ptr<platform::ui::View>& v : {std::static_pointer_cast<platform::ui::View>(buttonLoginBG),
                                                       std::static_pointer_cast<platform::ui::View>(buttonLoginFG),
                                                       std::static_pointer_cast<platform::ui::View>(activityIndicator)}) {
    if (!v) continue;
    const platform::ui::Rect f = v->frame();
    const double y = buttonLoginBG ? buttonLoginBG->frame().midY() - f.height() / 2 : f.minY();
    v->setFrame({centre - f.width() / 2, y, f.width(), f.height()});
  }
}

void SPRankingLoginToFacebookView::connectToFacebook() {
  if (connect_) connect_();
}

void SPRankingLoginToFacebookView::showLoading() {
  if (activityIndicator) {
    activityIndicator->setHidden(false);
    activityIndicator->startAnimating();
  }
  // Disabled together with the spinner, so no second tap arrives while loading; hideLoading undoes
  // both.
  for (const auto& b : {buttonLoginBG, buttonLoginFG}) {
    if (b) b->setEnabled(false);
  }
}

void SPRankingLoginToFacebookView::hideLoading() {
  if (activityIndicator) {
    activityIndicator->stopAnimating();
    activityIndicator->setHidden(true);
  }
  for (const auto& b : {buttonLoginBG, buttonLoginFG}) {
    if (b) b->setEnabled(true);
  }
}

void SPRankingLoginToFacebookView::handleFinishedLoginProcedureWithSuccess(bool success) {
  if (!facebook_) return;
  if (!success) {
    hideLoading();
    // The manager forgets its listeners as it answers: listen again for a later login.
    facebook_->registerAuthenticationEventListener(*this);
    return;
  }
  // Login alone does not finish the prompt: the completion waits for the user's information.
  facebook_->requestCurrentUserInformationWithPicture(false, *this);
}

void SPRankingLoginToFacebookView::handleReceivedCurrentUserInformation(const OrbFacebookUser&) {
  hideLoading();
  if (facebook_) facebook_->deregisterAuthenticationEventListener(*this);
  // The completion takes the prompt off its container, which may free it.
  auto completion = std::move(completion_);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly and a second
  // answer finds nothing to run.
  completion_ = nullptr;
  // Has to stay the last statement, as no member may be used once the completion has run.
  if (completion) completion();
}

}  // namespace velkor
