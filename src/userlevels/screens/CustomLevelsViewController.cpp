/*
 * Runs the user-levels strip: it turns the downloaded list of featured levels and the cached gifts
 * into page records, shows them as cards in a paged scroll view, and saves and races the level the
 * player picks. The page records and their controllers sit in two parallel vectors, so a page
 * number indexes both and any change to one must be made to the other. Controllers exist for pages
 * near the current one and are rebuilt from the records on return. Network work runs on background
 * queues and comes back to the main queue, where a weak token tells whether the screen still
 * exists. Saving a track and buying a pack each hold a busy flag that every way out must release.
 */
#include "userlevels/screens/CustomLevelsViewController.hpp"

#include <algorithm>
#include <cmath>

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/net/Url.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "progress/BikeCatalogue.hpp"
#include "race/draw/EAGLView.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "userlevels/LevelImporter.hpp"
#include "userlevels/screens/CustomLevelItemGenericGiftView.hpp"
#include "userlevels/screens/CustomLevelItemViewController.hpp"
#include "userlevels/screens/MyTracksViewController.hpp"
#include "userlevels/screens/StatusLevelitemViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

// Shown on a card until its thumbnail arrives, and kept when there is no address or the download
// is refused.
constexpr const char* kCardPlaceholder = "jtosb2_h.png";

// The width and height a PNG's header declares, before anything is decoded.
bool pngSize(const std::vector<std::uint8_t>& bytes, std::uint32_t& width, std::uint32_t& height) {
  // The eight bytes that open a PNG file.
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The last byte read below is at index 23, so anything shorter than 24 bytes is refused before
  // the reads.
  if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
  // Numbers in a PNG are big-endian: the bytes 00 00 01 40 give 0x140, which is 320.
  auto word = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  // The signature takes 8 bytes and the header chunk's length and type another 8, so the width
  // starts at 16 and the height at 20.
  width = word(16);
  height = word(20);
  return true;
}

}  // namespace

// With no collaborators given, the shared track manager, a default client and the shared clock are
// used, and hooks left empty are skipped.
CustomLevelsViewController::CustomLevelsViewController() : CustomLevelsViewController(Collaborators{}) {}

CustomLevelsViewController::CustomLevelsViewController(Collaborators collaborators)
    : BaseViewController(Utils::isIpad() ? "CustomLevelsViewIpad" : "CustomLevelsView"), c_(std::move(collaborators)) {}

CustomLevelsViewController::~CustomLevelsViewController() {
  *alive_ = false;
  // Mirrors the condition in viewDidLoad: with an empty name no observer was registered. Work
  // already queued is stopped separately, because alive_ goes with the controller and the weak
  // copies held by the callbacks expire.
  if (!c_.giftsChangedNotification.empty()) center().removeObserver(this, c_.giftsChangedNotification);
}

MyTracksManager& CustomLevelsViewController::tracksManager() const {
  return c_.tracks ? *c_.tracks : MyTracksManager::sharedInstance();
}

// Builds the My Tracks screen on first use and hands it the menus straight away. Code that uses
// myTracksViewController_ directly must have called this first, as goMyTracks does.
MyTracksViewController& CustomLevelsViewController::myTracks() {
  if (!myTracksViewController_) {
    myTracksViewController_ = std::make_shared<MyTracksViewController>(this);
    myTracksViewController_->setMenus(&menus());
  }
  return *myTracksViewController_;
}

LevelEditorClient CustomLevelsViewController::makeClient() const { return c_.client ? c_.client() : LevelEditorClient(); }

double CustomLevelsViewController::now() const { return c_.clock ? c_.clock->now() : platform::Clock::shared().now(); }

// The code that uses these outlets tests them for null, so a layout may leave some out. Actions
// capture this without the weak token, unlike the asynchronous callbacks.
void CustomLevelsViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("scrollView", scrollView);
  b.outlet("scrollViewFrameStart", scrollViewFrameStart);
  b.outlet("scrollViewFrameEnd", scrollViewFrameEnd);
  b.outlet("myTracksButton", myTracksButton);
  b.outlet("getMoreTracksButton", getMoreTracksButton);
  b.outlet("remaningFreeTracks", remaningFreeTracks);
  b.outlet("noMoreTracksLabel", noMoreTracksLabel);
  b.outlet("errorGettingTracksLabel", errorGettingTracksLabel);
  b.outlet("activityIndicator", activityIndicator);
  b.outlet("explainPopUpActivityIndicator", explainPopUpActivityIndicator);
  b.outlet("viewToExplainSell", viewToExplainSell);
  b.outlet("lblToExplainSellLine1", lblToExplainSellLine1);
  b.outlet("lblToExplainSellLine2", lblToExplainSellLine2);
  b.outlet("lblButtonToSell", lblButtonToSell);
  b.outlet("lblAskFriends", lblAskFriends);
  b.outlet("lblGiftALevel", lblGiftALevel);
  b.action("goBack", [this](View&) { goBack(); });
  b.action("goMyTracks", [this](View&) { goMyTracks(); });
  b.action("showCreateLevelInfo:", [this](View&) { showCreateLevelInfo(); });
  b.action("sendOneTrack:", [this](View&) { sendOneTrack(); });
  b.action("askForMoreTracks:", [this](View&) { askForMoreTracks(); });
  b.action("showGiftListController", [this](View&) { showGiftListController(); });
  b.action("buyTrackPack", [this](View&) { buyTrackPack(); });
  b.action("showExplainSellView:", [this](View&) { showExplainSellView(); });
  b.action("hideExplainSellView:", [this](View&) { hideExplainSellView(); });
  b.action("changePage:", [this](View&) { changePage(); });
  b.action("enterCode", [this](View&) { enterCode(); });
}

void CustomLevelsViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // Has to exist before the strip is first built, since fetchThumbnail gives up without it and the
  // cards would keep their placeholder.
  stackController_ = std::make_unique<SYNStackController>(c_.thumbnailQueue);
  viewControllers_.clear();
  if (scrollView) {
    scrollView->setPagingEnabled(true);
    // The neighbouring pages would run under the side buttons of the desktop's layout.
    scrollView->setClipsToBounds(true);
    // The delegate call at the end of a swipe is what loads and unloads pages around the new
    // position.
    scrollView->setDelegate(this);
  }
  const Color darkOrange = CustomLevelItemViewController::darkOrange();
  if (remaningFreeTracks) {
    remaningFreeTracks->setFont(Font::game(30));
    remaningFreeTracks->setTextColor(Color::black());
  }
  if (noMoreTracksLabel) {
    noMoreTracksLabel->setFont(Font::game(30));
    noMoreTracksLabel->setTextColor(darkOrange);
    noMoreTracksLabel->setNumberOfLines(0);
  }
  if (errorGettingTracksLabel) {
    errorGettingTracksLabel->setFont(Font::game(20));
    errorGettingTracksLabel->setTextColor(darkOrange);
  }
  if (viewToExplainSell) viewToExplainSell->setHidden(true);
  // Without the hook the text promises 3 free levels a day. This number is for display and grants
  // no vouchers.
  const int quota = c_.freeDailyTracks ? c_.freeDailyTracks() : 3;
  if (lblToExplainSellLine1) {
    // The two characters of %d are replaced by the quota, giving "THE 3 DAILY FREE" for 3. Every
    // translation has to keep the %d, because the position found is used as the place to replace.
    lblToExplainSellLine1->setText(
        platform::localized("COME BACK TOMORROW FOR THE %d DAILY FREE FEATURED LEVELS").replace(
            platform::localized("COME BACK TOMORROW FOR THE %d DAILY FREE FEATURED LEVELS").find("%d"), 2,
            std::to_string(quota)));
  }
  if (lblToExplainSellLine2) {
    lblToExplainSellLine2->setText(platform::localized("or buy a pack of 10 levels"));
    lblToExplainSellLine2->setTextColor(Color::rgba(0, 0, 0, 0.7f));
  }
  if (lblButtonToSell) lblButtonToSell->setTitle(platform::localized("BUY IT"));
  if (lblAskFriends) lblAskFriends->setText(platform::localized("ASK FRIENDS"));
  if (lblGiftALevel) lblGiftALevel->setText(platform::localized("GIFT A LEVEL"));
  myTracks().remainingFeatured = 0;
  refreshRemainingFreeTracks();
  if (!c_.giftsChangedNotification.empty()) {
    std::weak_ptr<bool> alive = alive_;
    // The rebuild is put on the main queue, as it touches views and replaces the pages. The token
    // is tested inside the queued block because the screen can go away between the notification
    // and the rebuild.
    center().addObserver(this, c_.giftsChangedNotification, nullptr, [this, alive](const platform::Notification&) {
      platform::DispatchQueue::main().async([this, alive] {
        if (!alive.expired()) loadFeaturedLevels();
      });
    });
  }
}

void CustomLevelsViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  if (c_.fetchPendingGifts) c_.fetchPendingGifts();
  sendLevelEvent("LE-Entrou level editor", "");
}

void CustomLevelsViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  // Coming back to the screen within kListLifetime reuses the list and refreshes just the voucher
  // count. A failed download leaves refreshedLevelsAt_ alone, so a list that is missing or too old
  // is asked for again at the next appearance.
  if (!featuredLevelsData_.isMissing() && now() - refreshedLevelsAt_ <= kListLifetime) {
    refreshRemainingFreeTracks();
    return;
  }
  fetchFeaturedLevels();
  refreshRemainingFreeTracks();
}

// Shows the voucher count and swaps in the button for getting more when it reaches zero. Called
// after each event that may change the count: a save, a purchase or the screen appearing.
void CustomLevelsViewController::refreshRemainingFreeTracks() {
  const int n = tracksManager().getRemainingTrackVouchers();
  if (remaningFreeTracks) {
    remaningFreeTracks->setText(std::to_string(n));
    // Two digits need a smaller font to fit: 9 is drawn at size 30 and 10 at size 25. At zero the
    // font stays as it was.
    if (n >= 1) remaningFreeTracks->setFont(Font::game(n < 10 ? 30 : 25));
  }
  if (getMoreTracksButton) getMoreTracksButton->setHidden(n >= 1);
}

void CustomLevelsViewController::fetchFeaturedLevels() {
  // The flag is cleared on the main queue when the answer arrives, so appearing again during a
  // download does not start a second one.
  if (isLoadingFeaturedList_) return;
  isLoadingFeaturedList_ = true;
  if (noMoreTracksLabel) {
    noMoreTracksLabel->setText("Loading");
    noMoreTracksLabel->setHidden(false);
  }
  if (errorGettingTracksLabel) errorGettingTracksLabel->setHidden(true);
  errorShown_ = false;
  if (activityIndicator) {
    // The spinner goes 50 points below the middle of the label, so the two do not overlap.
    if (noMoreTracksLabel) activityIndicator->setCenter({noMoreTracksLabel->center().x, noMoreTracksLabel->center().y + 50});
    activityIndicator->setHidden(false);
    activityIndicator->startAnimating();
  }
  // Rebuilds from what is already known, so gifts and any earlier list stay visible during the
  // download. The loading flag must be set by now, since the status card takes its text from it.
  loadFeaturedLevels();
  std::weak_ptr<bool> alive = alive_;
  // Shared by the success and failure callbacks. The list is copied into the block, so it stays
  // valid after the response object is gone.
  auto done = [this, alive](bool ok, platform::Json list) {
    platform::DispatchQueue::main().async([this, alive, ok, list] {
      if (alive.expired()) return;
      if (noMoreTracksLabel) noMoreTracksLabel->setHidden(true);
      if (activityIndicator) {
        activityIndicator->stopAnimating();
        activityIndicator->setHidden(true);
      }
      // Must be cleared before loadFeaturedLevels below, which otherwise would still show the
      // loading text and hold back the message for an empty list.
      isLoadingFeaturedList_ = false;
      if (ok) {
        featuredLevelsData_ = list;
      } else {
        // The previous list is kept on failure, so levels fetched earlier stay playable beside the
        // error text.
        errorShown_ = true;
        if (errorGettingTracksLabel) errorGettingTracksLabel->setHidden(false);
      }
      loadFeaturedLevels();
    });
  };
  makeClient().getFeaturedLevelsForTodayOnSucess(
      [this, alive, done](const GetFeaturedLevelsResponse& r) {
        // Recorded on the list's own queue, as the answer arrives.
        if (!alive.expired()) refreshedLevelsAt_ = now();
        done(true, r.getFeaturedLevels());
      },
      [done](const GetFeaturedLevelsResponse&) { done(false, {}); });
}

// Takes a list obtained elsewhere and restarts its lifetime, so the next appearance does not
// download it again while it is fresh. It also clears an error left by an earlier failure.
void CustomLevelsViewController::setFeaturedLevelsData(platform::Json list) {
  featuredLevelsData_ = std::move(list);
  refreshedLevelsAt_ = now();
  errorShown_ = false;
  if (errorGettingTracksLabel) errorGettingTracksLabel->setHidden(true);
  if (noMoreTracksLabel) noMoreTracksLabel->setHidden(true);
  loadFeaturedLevels();
}

// Picks the track gifts and track requests, which share one generic card. Custom-level gifts are
// left out because rebuildPages gives each of those its own card.
std::vector<UserLevelGift> CustomLevelsViewController::getAllRequestsExceptSpecificTrack() const {
  std::vector<UserLevelGift> others;
  if (!c_.cachedGifts) return others;
  for (const UserLevelGift& gift : c_.cachedGifts()) {
    if (gift.type == UserLevelGift::kOneMoreTrack || gift.type == UserLevelGift::kAskForTracks) others.push_back(gift);
  }
  return others;
}

// Rebuilds the whole strip. Old card views are taken out before their controllers are dropped,
// then the records, the page count and the empty slots are set up in that order, because loadPage
// relies on all three agreeing.
void CustomLevelsViewController::loadFeaturedLevels() {
  loadViewIfNeeded();
  for (auto& page : viewControllers_) {
    if (page && page->isViewLoaded()) page->view().removeFromSuperview();
  }
  viewControllers_.clear();
  pages_.clear();
  // Reset so that the scroll position, which survives the rebuild, is compared with page 0. If the
  // strip stands on a later page, scrollViewWillBeginDecelerating sees a difference and loads
  // around it; at page 0 it returns early and the loop below fills the first pages.
  currentPage_ = 0;
  rebuildPages();
  numberOfPages_ = static_cast<std::int32_t>(pages_.size());
  viewControllers_.assign(pages_.size(), nullptr);
  scrollViewWillBeginDecelerating();
  for (std::int32_t p = 0; p < std::min<std::int32_t>(numberOfPages_, 4); ++p) loadPage(p);
  // The scrollable width is one strip width per page: 5 pages of 320 give 1600.
  if (scrollView) scrollView->setContentSize({numberOfPages_ * scrollView->bounds().width(), scrollView->bounds().height()});
  adjustTracksFrames();
  gotoPage(true);
}

// Fills pages_ from left to right as generic card, gifts, featured levels, status card. Gifts are
// inserted at the front one by one and so end up reversed: gifts A and B with featured F1 and F2
// give B, A, F1, F2, with the generic card before B if there are requests.
void CustomLevelsViewController::rebuildPages() {
  std::vector<std::string> saved;
  for (const auto& entry : tracksManager().getLevelList()) saved.push_back(entry.id);
  for (FeaturedLevel& level : GetFeaturedLevelsResponse::levelsOf(featuredLevelsData_)) {
    // A featured level already in My Tracks gets no card. Gifts are not filtered this way.
    if (std::find(saved.begin(), saved.end(), level.id) != saved.end()) continue;
    pages_.push_back({Page::Kind::Featured, std::move(level.id), std::move(level.title), std::move(level.thumbUrl), std::nullopt});
  }
  const std::string thumbnails = platform::ServiceSettings::shared().value("level_thumbnail_host");
  if (c_.cachedGifts) {
    for (const UserLevelGift& gift : c_.cachedGifts()) {
      // The id becomes part of the thumbnail's path below, so a gift whose id does not pass
      // isLevelId gets no card.
      if (gift.type != UserLevelGift::kCustomLevel || !LevelEditorClient::isLevelId(gift.levelId)) continue;
      // Without a configured host the address stays empty, and fillLevelCard then leaves the
      // placeholder in place.
      const std::string thumb = thumbnails.empty() ? std::string() : thumbnails + "/thumbs/" + gift.levelId + ".jpg";
      pages_.insert(pages_.begin(), Page{Page::Kind::Gift, gift.levelId, "Gift from " + gift.senderName, thumb, gift});
    }
  }
  if (!getAllRequestsExceptSpecificTrack().empty()) pages_.insert(pages_.begin(), Page{Page::Kind::Generic, "", "", "", std::nullopt});
  // The status card must stay last, because updateStatusCard looks for it at the back of the
  // vector. It also means a rebuilt strip has at least one page.
  pages_.push_back(Page{Page::Kind::Status, "", "", "", std::nullopt});
}

void CustomLevelsViewController::adjustTracksFrames() {
  const double width = scrollView ? scrollView->bounds().width() : 0;
  if (scrollViewFrameStart) scrollViewFrameStart->setHidden(numberOfPages_ < 1);
  if (scrollViewFrameEnd) {
    scrollViewFrameEnd->setHidden(numberOfPages_ < 1);
    Rect f = scrollViewFrameEnd->frame();
    // The end frame overlaps the last page by 7 points: with 5 pages of 320 it starts at 1593.
    scrollViewFrameEnd->setFrame(Rect(numberOfPages_ * width - 7, f.minY(), f.width(), f.height()));
  }
  const bool anyFeatured = std::any_of(pages_.begin(), pages_.end(), [](const Page& p) { return p.kind == Page::Kind::Featured; });
  if (!anyFeatured) {
    // The same label shows the loading text, and an error has its own label, so the message for an
    // empty list waits until neither applies.
    if (noMoreTracksLabel && !isLoadingFeaturedList_ && !errorShown_) {
      noMoreTracksLabel->setText(kNoMoreTracks);
      noMoreTracksLabel->setHidden(false);
    }
    if (!isLoadingFeaturedList_) {
      sendLevelEvent("LE - No more tracks", "");
    }
  }
  // Comes last because the card repeats the text of the labels changed above.
  updateStatusCard();
}

// The first state that applies wins: loading, then the error, then whatever the visible label
// says, then the greeting. The line about building tracks is added when a site address is
// configured.
std::string CustomLevelsViewController::statusText() const {
  if (isLoadingFeaturedList_) return "LOADING TRACKS";
  if (errorShown_ && errorGettingTracksLabel) return errorGettingTracksLabel->text();
  if (noMoreTracksLabel && !noMoreTracksLabel->isHidden()) return noMoreTracksLabel->text();
  const std::string site = platform::ServiceSettings::shared().value("level_site_url");
  return "ALL SET! PLAY THE FEATURED TRACKS CREATED BY VELKOR USERS." +
         (site.empty() ? std::string() : "\nBUILD YOUR OWN TRACKS AT " + site + " FROM A COMPUTER");
}

// Does nothing while the status page is unloaded, as its slot is then null and the cast fails.
// loadPage calls this again when the card returns. The count test protects back() from an empty
// vector.
void CustomLevelsViewController::updateStatusCard() {
  if (numberOfPages_ < 1) return;
  auto status = std::dynamic_pointer_cast<StatusLevelitemViewController>(viewControllers_.back());
  if (status) status->setText(statusText(), isLoadingFeaturedList_);
}

// Makes sure a page has its controller and its view in the strip. Numbers out of range are
// ignored, so callers can loop over a window such as page - 3 to page + 3 without clamping it.
void CustomLevelsViewController::loadPage(int page) {
  if (page < 0 || page >= numberOfPages_ || !scrollView) return;
  auto& slot = viewControllers_[static_cast<std::size_t>(page)];
  const Page& data = pages_[static_cast<std::size_t>(page)];
  if (!slot) {
    switch (data.kind) {
      case Page::Kind::Generic:
        slot = std::make_shared<CustomLevelItemGenericGiftView>(page, this, getAllRequestsExceptSpecificTrack());
        break;
      case Page::Kind::Status: slot = std::make_shared<StatusLevelitemViewController>(); break;
      default: {
        auto card = std::make_shared<CustomLevelItemViewController>(page, this);
        // This id is how a finished download finds its card again, since page numbers can shift in
        // the meantime.
        card->levelId = data.id;
        slot = card;
      }
    }
  }
  View& view = slot->view();
  // Positioning and filling happen when the view enters the strip. Later calls for a page already
  // there skip them, so the thumbnail is not looked up again on every scroll.
  if (view.superview() != scrollView.get()) {
    const Rect f = view.frame();
    // A page narrower than the strip (the one card file on a tablet) sits in the middle of its page.
    const double width = scrollView->bounds().width();
    // On a strip 1024 wide, a card 320 wide on page 2 starts at 2048 + 352 = 2400. The max keeps a
    // card wider than the strip at the page's left edge.
    view.setFrame(Rect(page * width + std::max(0.0, (width - f.width()) / 2), 0, f.width(), f.height()));
    scrollView->addSubview(view.shared_from_this());
    // A newly added view lies on top of its siblings, so the frame ends are raised again after
    // each card.
    if (scrollViewFrameStart) scrollView->bringSubviewToFront(scrollViewFrameStart.get());
    if (scrollViewFrameEnd) scrollView->bringSubviewToFront(scrollViewFrameEnd.get());
    if (data.kind == Page::Kind::Featured || data.kind == Page::Kind::Gift) fillLevelCard(page);
  }
  if (data.kind == Page::Kind::Status) updateStatusCard();
}

// Needs the card's view to be loaded already, which loadPage ensures, because the button and label
// are outlets. The placeholder is set first and replaced at once if the image is cached, or later
// when the download ends.
void CustomLevelsViewController::fillLevelCard(std::int32_t page) {
  auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[static_cast<std::size_t>(page)]);
  if (!card) return;
  const Page& data = pages_[static_cast<std::size_t>(page)];
  if (card->levelButton) card->levelButton->setBackgroundImage(Image::named(kCardPlaceholder));
  card->setGift(data.gift);
  if (card->levelLabel) card->levelLabel->setText(data.title);
  if (data.thumbUrl.empty()) return;
  {
    std::lock_guard lock(imageCacheLock_);
    const auto cached = imageCache_.find(data.thumbUrl);
    if (cached != imageCache_.end()) {
      if (card->levelButton) card->levelButton->setBackgroundImage(cached->second);
      return;
    }
  }
  fetchThumbnail(data.thumbUrl, page);
}

// Downloads, checks and decodes on the stack controller's queue, then touches the cache and the
// cards on the main queue. A refused or failed image is not remembered, so it is tried again when
// the card is next loaded.
void CustomLevelsViewController::fetchThumbnail(const std::string& url, std::int32_t page) {
  // Only an address the network layer takes (https, or http to this machine) is fetched.
  if (!platform::Url::isAllowed(url) || !stackController_) return;
  std::weak_ptr<bool> alive = alive_;
  // Copied now, because pages_ may have been rebuilt by the time the block runs.
  const std::string levelId = pages_[static_cast<std::size_t>(page)].id;
  // Held as a plain pointer by the queued block, so a session passed in must outlive the
  // downloads.
  platform::HttpSession* session = c_.session ? c_.session : &platform::HttpSession::shared();
  stackController_->addBlock([this, alive, url, levelId, session] {
    const platform::HttpResult result = session->sendSynchronous(
        platform::HttpRequest::get(url, LevelEditorClient::kTimeoutSeconds));
    if (!result.ok() || result.response.status != 200 || result.response.body.size() > kMaxThumbnailBytes) return;
    const std::vector<std::uint8_t> bytes(result.response.body.begin(), result.response.body.end());
    std::uint32_t width = 0, height = 0;
    // The header's size is checked before decoding, because a small compressed file can unpack
    // into a very large bitmap.
    if (!pngSize(bytes, width, height) || width > kMaxThumbnailPixels || height > kMaxThumbnailPixels) return;
    std::shared_ptr<Image> image;
    try {
      image = std::make_shared<Image>(platform::PngCodec::decode(bytes, url), 1.0);
    } catch (const std::exception&) {
      // An image that cannot be decoded must not let an exception escape into the queue; the card
      // just keeps its placeholder.
      return;
    }
    platform::DispatchQueue::main().async([this, alive, url, levelId, image] {
      if (alive.expired()) return;
      {
        std::lock_guard lock(imageCacheLock_);
        // Stored even if the card has been unloaded since, so the next fillLevelCard for this
        // address finds it without a download.
        imageCache_[url] = image;
      }
      // The strip may have changed meanwhile: the card is found again by its level.
      for (std::size_t p = 0; p < pages_.size() && p < viewControllers_.size(); ++p) {
        auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[p]);
        if (card && card->levelId == levelId && card->levelButton) card->levelButton->setBackgroundImage(image);
      }
    });
  });
}

void CustomLevelsViewController::scrollViewWillBeginDecelerating() {
  if (!scrollView) return;
  const double width = scrollView->bounds().width();
  if (width <= 0) return;
  // Rounds the offset to the nearest page. At width 320 an offset of 479 gives floor(0.997) + 1 =
  // 1, and 480 gives floor(1.0) + 1 = 2. The max keeps a pull past the left edge at page 0.
  const int page = std::max(0, static_cast<int>(std::floor((scrollView->contentOffset().x - width / 2) / width)) + 1);
  if (page == currentPage_) return;
  currentPage_ = page;
  // Keeps three pages loaded on each side and drops the rest. On page 6 it loads 3 to 9 and
  // unloads 2, 1 and everything from 10 on; page 0 is left out of the downward loop and stays
  // loaded.
  for (int p = page - 3; p <= page + 3; ++p) loadPage(p);
  for (int p = page - 4; p >= 1; --p) unloadPage(p);
  for (int p = page + 4; p < numberOfPages_; ++p) unloadPage(p);
}

void CustomLevelsViewController::scrollViewDidEndDecelerating(ScrollView&) { scrollViewWillBeginDecelerating(); }

// Drops the controller as well as the view, so anything kept in the card itself is lost. The
// record in pages_ stays, and loadPage rebuilds the card from it.
void CustomLevelsViewController::unloadPage(int page) {
  if (page < 0 || page >= numberOfPages_) return;
  auto& slot = viewControllers_[static_cast<std::size_t>(page)];
  if (slot && slot->isViewLoaded()) slot->view().removeFromSuperview();
  slot.reset();
}

// Loads two pages on each side before scrolling, so that the target and its neighbours are there
// when the strip moves.
void CustomLevelsViewController::gotoPage(bool animated) {
  for (int p = currentPage_ - 2; p <= currentPage_ + 2; ++p) loadPage(p);
  if (scrollView) scrollView->setContentOffset({currentPage_ * scrollView->bounds().width(), 0}, animated);
}

void CustomLevelsViewController::changePage() { gotoPage(true); }

void CustomLevelsViewController::goBack() { dismissViewController(true); }

void CustomLevelsViewController::goMyTracks() {
  myTracks().remainingFeatured = numberOfPages_ - 2;
  presentViewController(myTracksViewController_, true);
}

void CustomLevelsViewController::showCreateLevelInfo() {
  const std::string page = platform::ServiceSettings::shared().value("level_editor_url");
  if (!page.empty()) menus().links->openURL(page);
}

void CustomLevelsViewController::sendOneTrack() {
  if (c_.sendOneTrack) c_.sendOneTrack();
}

void CustomLevelsViewController::askForMoreTracks() {
  if (c_.askForMoreTracks) c_.askForMoreTracks();
}

void CustomLevelsViewController::showGiftListController() {
  if (c_.showGiftList) c_.showGiftList();
}

void CustomLevelsViewController::sendOneMoreTrackToUser(const std::string& userId) {
  if (c_.sendOneMoreTrackToUser) c_.sendOneMoreTrackToUser(userId);
}

// Both names contain "trackspackages", which the two purchase handlers search for to recognise a
// track pack.
std::string CustomLevelsViewController::trackPackProduct() const {
  return menus().paidEdition ? "velkorpaid.trackspackages10" : "velkorfree.trackspackages10";
}

// startBuying lets one purchase run at a time, and both result handlers end it with stopBuying.
// The spinner pointers may be null and are tested in the loop.
void CustomLevelsViewController::buyTrackPack() {
  if (!startBuying()) return;
  for (auto* spinner : {activityIndicator.get(), explainPopUpActivityIndicator.get()}) {
    if (!spinner) continue;
    spinner->setHidden(false);
    spinner->startAnimating();
  }
  std::weak_ptr<bool> alive = alive_;
  const std::string product = trackPackProduct();
  const bool started = menus().shop->buyProduct(product, kPurchaseSource, [this, alive, product] {
    if (alive.expired()) return;
    // The shop's callback carries no result, so the voucher count decides which handler runs: at
    // least one voucher counts as completed.
    if (tracksManager().getRemainingTrackVouchers() >= 1) handleOnShopTransactionCompleted(product);
    else handleOnShopTransactionFailed(product);
  });
  // When the shop does not start the purchase, the failure handler is run here to stop the
  // spinners and release the buying flag.
  if (!started) handleOnShopTransactionFailed(product);
}

void CustomLevelsViewController::handleOnShopTransactionCompleted(const std::string& productId) {
  for (auto* spinner : {activityIndicator.get(), explainPopUpActivityIndicator.get()}) {
    if (!spinner) continue;
    spinner->stopAnimating();
    spinner->setHidden(true);
  }
  const bool trackProduct = productId.find("trackspackages") != std::string::npos;
  if (trackProduct && tracksManager().getRemainingTrackVouchers() >= 1) refreshRemainingFreeTracks();
  stopBuying();
}

void CustomLevelsViewController::handleOnShopTransactionFailed(const std::string& productId) {
  for (auto* spinner : {activityIndicator.get(), explainPopUpActivityIndicator.get()}) {
    if (!spinner) continue;
    spinner->stopAnimating();
    spinner->setHidden(true);
  }
  if (productId.find("trackspackages") != std::string::npos) refreshRemainingFreeTracks();
  stopBuying();
}

void CustomLevelsViewController::showExplainSellView() {
  if (viewToExplainSell) viewToExplainSell->setHidden(false);
  sendLevelEvent("LE-MostrouPopUpVenda", "");
}

// The level's id is not used: running out of vouchers opens the pop-up that offers a pack, and no
// purchase starts until the player asks for it.
void CustomLevelsViewController::buyTrack(const std::string&) { showExplainSellView(); }

void CustomLevelsViewController::hideExplainSellView() {
  if (viewToExplainSell) viewToExplainSell->setHidden(true);
}

// Tests and sets the flag under one lock, so of two quick taps one gets true. Whoever gets true
// must see to it that enableSaveTracks is called on every path, or no further track can be saved.
bool CustomLevelsViewController::disableSaveTracks() {
  std::lock_guard lock(flagsLock_);
  if (isSavingTrack_) return false;
  isSavingTrack_ = true;
  return true;
}

void CustomLevelsViewController::enableSaveTracks() {
  std::lock_guard lock(flagsLock_);
  isSavingTrack_ = false;
}

// Works like disableSaveTracks, for purchases: true means the caller now owns the flag and must
// end with stopBuying.
bool CustomLevelsViewController::startBuying() {
  std::lock_guard lock(flagsLock_);
  if (isBuying_) return false;
  isBuying_ = true;
  return true;
}

void CustomLevelsViewController::stopBuying() {
  std::lock_guard lock(flagsLock_);
  isBuying_ = false;
}

bool CustomLevelsViewController::isBuying() const {
  std::lock_guard lock(flagsLock_);
  return isBuying_;
}

// Checks the range itself, so appRequestIdAtPage can pass any number and gets an empty id for a
// page without a gift.
bool CustomLevelsViewController::isGiftAtPage(std::int32_t page) const {
  return page >= 0 && page < numberOfPages_ && pages_[static_cast<std::size_t>(page)].gift.has_value();
}

std::string CustomLevelsViewController::appRequestIdAtPage(std::int32_t page) const {
  return isGiftAtPage(page) ? pages_[static_cast<std::size_t>(page)].gift->requestId : std::string();
}

// Tells the gift's owner code that it was used up. An empty id, as for a featured level, is
// ignored.
void CustomLevelsViewController::removeGiftIfItWas(const std::string& requestId) {
  if (!requestId.empty() && c_.giftUsed) c_.giftUsed(requestId);
}

// Entry point for saving a card. It takes the saving flag, decides whether the level is covered by
// a gift or a voucher, and otherwise offers a pack. On the save path the flag is released later,
// by showSaveFailure or finishSave.
void CustomLevelsViewController::saveTrack(std::int32_t page) {
  if (page < 0 || page >= numberOfPages_) return;
  auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[static_cast<std::size_t>(page)]);
  // The saved test comes first so that a card already saved returns without taking the flag.
  if ((card && card->isSaved) || !disableSaveTracks()) return;
  // A running purchase may change the voucher count, so the save is refused and its flag handed
  // back.
  if (isBuying()) {
    enableSaveTracks();
    return;
  }
  const bool gift = isGiftAtPage(page);
  if (tracksManager().getRemainingTrackVouchers() >= 1 || gift) {
    // Read before the save, because finishSave removes the page before it calls the handler, and
    // the same number would then mean another card.
    const std::string requestId = appRequestIdAtPage(page);
    // Captures this without the token: the handler is called either at once or after the token has
    // been tested on the main queue.
    saveTrackInController(page, gift, [this, requestId](bool saved) {
      if (saved) removeGiftIfItWas(requestId);
    });
    return;
  }
  if (c_.analytics) c_.analytics->maxUserCreatedLevelsReached();
  buyTrack(pages_[static_cast<std::size_t>(page)].id);
  enableSaveTracks();
}

void CustomLevelsViewController::saveTrackInController(std::int32_t page, bool isGift, std::function<void(bool)> handler) {
  auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[static_cast<std::size_t>(page)]);
  if (!card) {
    enableSaveTracks();
    if (handler) handler(false);
    return;
  }
  // The thumbnail flies into the My Tracks button while the level downloads.
  if (card->levelButton && myTracksButton) {
    auto flying = View::make<ImageView>(card->levelButton->backgroundImageForState(ControlStateNormal));
    flying->setFrame(card->levelButton->convertRectToView(card->levelButton->bounds(), &view()));
    view().addSubview(flying);
    card->levelButton->setHidden(true);
    if (card->levelLabel) card->levelLabel->setHidden(true);
    const Point target = myTracksButton->center();
    // Both callbacks hold the flying view, so it lives until the animation ends and is then
    // removed from the screen.
    View::animate(0.7, [flying, target] { flying->setFrame(Rect(target.x, target.y, 0, 0)); },
                  [flying](bool) { flying->removeFromSuperview(); });
  }
  const std::string levelId = card->levelId;
  LevelEditorClient client = makeClient();
  std::weak_ptr<bool> alive = alive_;
  // The client call waits for its answer, so it runs on the downloads queue. The id and the client
  // are captured by value and do not depend on the card staying loaded.
  downloads_.async([this, alive, client, levelId, page, isGift, handler] {
    auto response = std::make_shared<GetLevelDataResponse>(client.getLevelDataWithId(levelId));
    platform::DispatchQueue::main().async([this, alive, response, levelId, page, isGift, handler] {
      if (alive.expired()) return;
      std::shared_ptr<LevelData> level;
      if (response->wasSuccessful() && response->data) {
        if (auto read = LevelImporter::levelFromData(*response->data)) level = std::move(read).value();
      }
      // A level the importer refuses is a failed download: nothing is spent.
      if (level) level->setLevelId(levelId);
      // A level that cannot be added to My Tracks is handled like a failed download, before any
      // voucher or gift is used.
      if (!level || !myTracks().addLevelWithId(levelId, *level)) {
        showSaveFailure(page, handler);
        return;
      }
      finishSave(page, isGift, level, handler);
    });
  });
}

// Undoes what the save changed: it releases the flag and shows the button and label hidden for the
// flight. The handler gets false, so a gift stays unused.
void CustomLevelsViewController::showSaveFailure(std::int32_t page, std::function<void(bool)> handler) {
  DVXAlertView::presentWarningWithTitle("Custom Level", "Error fetching level", DVXAction::actionWithTitle("OK"), *this);
  enableSaveTracks();
  if (page >= 0 && page < numberOfPages_) {
    auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[static_cast<std::size_t>(page)]);
    if (card && card->levelButton) card->levelButton->setHidden(false);
    if (card && card->levelLabel) card->levelLabel->setHidden(false);
  }
  if (handler) handler(false);
}

void CustomLevelsViewController::finishSave(std::int32_t page, bool isGift, const std::shared_ptr<LevelData>& level,
                                            std::function<void(bool)> handler) {
  const std::int32_t pagesBefore = numberOfPages_;
  // The race starts if this screen is still up with nothing presented over it. If the player has
  // moved on, a message says the level is in My Tracks instead.
  if (isModal() && !presentedViewController()) {
    presentRaceOver(*this, false);
    reportRaceStart(2, pagesBefore - 2);
    startCustomLevel(level, false);
  } else {
    DVXAlertView::presentWarningWithTitle("Custom Level Fetched", "Level fetched and available in my tracks",
                                          DVXAction::actionWithTitle("OK"), *this);
  }
  if (page >= 0 && page < numberOfPages_) {
    if (auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[static_cast<std::size_t>(page)])) {
      // Has to be set before removeTrack, which refuses a card that is not marked as saved.
      card->isSaved = true;
    }
  }
  removeTrack(page);
  enableSaveTracks();
  // The voucher is spent here, after the level is stored. A gift costs none; it is used up through
  // the handler below.
  if (!isGift) tracksManager().useTrackVoucher();
  refreshRemainingFreeTracks();
  if (handler) handler(true);
  sendLevelEvent("LE-Jogou featured", level->levelId());
}

// Takes a saved card out of the strip and closes the gap. It accepts level cards alone, so the
// status card keeps its place at the end.
void CustomLevelsViewController::removeTrack(std::int32_t page) {
  if (page < 0 || page >= numberOfPages_) return;
  auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(viewControllers_[static_cast<std::size_t>(page)]);
  if (!card || !card->isSaved) return;
  if (card->isViewLoaded()) card->view().removeFromSuperview();
  // Both vectors lose the same index, so that they stay parallel, and the count is taken again
  // from pages_.
  viewControllers_.erase(viewControllers_.begin() + page);
  pages_.erase(pages_.begin() + page);
  numberOfPages_ = static_cast<std::int32_t>(pages_.size());
  const double width = scrollView ? scrollView->bounds().width() : 0;
  // Every later card moves one page left. After removing page 1 at width 320, the full-width card
  // from page 3 is now at index 2 and moves from 960 to 640. Its own page number must follow, or
  // it would refer to its old place.
  for (std::size_t p = static_cast<std::size_t>(page); p < viewControllers_.size(); ++p) {
    auto& later = viewControllers_[p];
    if (!later) continue;
    if (auto c = std::dynamic_pointer_cast<CustomLevelItemViewController>(later)) c->pageNumber = static_cast<std::int32_t>(p);
    if (auto g = std::dynamic_pointer_cast<CustomLevelItemGenericGiftView>(later)) g->pageNumber = static_cast<std::int32_t>(p);
    if (later->isViewLoaded()) {
      const Rect f = later->view().frame();
      later->view().setFrame(Rect(static_cast<double>(p) * width + std::max(0.0, (width - f.width()) / 2), f.minY(), f.width(), f.height()));
    }
  }
  if (scrollView) scrollView->setContentSize({numberOfPages_ * width, scrollView->bounds().height()});
  adjustTracksFrames();
  // Removing a card near the end can leave the current page past the last one, so it is clamped
  // before scrolling there.
  if (currentPage_ >= numberOfPages_) currentPage_ = std::max(0, numberOfPages_ - 1);
  gotoPage(true);
}

// Two requests run one after the other on the calling thread: the code is turned into an id, then
// the level is fetched by that id.
void CustomLevelsViewController::loadStartGameWithLevelCode(const std::string& code, std::function<void(bool)> handler) {
  loadStartGameWithLevelId(makeClient().getLevelIdWithCode(code), std::move(handler));
}

void CustomLevelsViewController::loadStartGameWithLevelId(const std::string& levelId, std::function<void(bool)> handler) {
  // Blocks the main thread for up to the request's time-out, as the player waits for the race.
  const GetLevelDataResponse response = makeClient().getLevelDataWithId(levelId);
  std::shared_ptr<LevelData> level;
  if (response.wasSuccessful() && response.data) {
    if (auto read = LevelImporter::levelFromData(*response.data)) level = std::move(read).value();
  }
  if (level) level->setLevelId(levelId);
  // As on the card path, the level must be read and stored before a race starts. No voucher is
  // checked or spent for a level opened by code.
  if (!level || !myTracks().addLevelWithId(levelId, *level)) {
    if (handler) handler(false);
    DVXAlertView::presentWarningWithTitle(
        "Custom Level", response.code == 403 ? "Could not find that level." : "Error fetching level.",
        DVXAction::actionWithTitle("OK"), *this);
    return;
  }
  presentRaceOver(*this, true);
  reportRaceStart(3);
  startCustomLevel(level, false);
  if (handler) handler(true);
  sendLevelEvent("LE-Jogou custom code", levelId);
}

void CustomLevelsViewController::enterCode() {
  auto alert = AlertController::make("Custom Level", "Enter the 6 letters code:");
  alert->addTextField("XXXXXX", TextAlignment::Center);
  alert->addAction({"Cancel", AlertAction::Style::Cancel, {}});
  std::weak_ptr<bool> alive = alive_;
  // A plain pointer, because the alert owns this action: capturing the shared pointer would make
  // the alert keep itself alive.
  AlertController* field = alert.get();
  alert->addAction({"Play", AlertAction::Style::Default, [this, alive, field] {
                      if (!alive.expired()) loadStartGameWithLevelCode(field->textField()->text());
                    }});
  // Play stays disabled up to five characters: "ABCDE" does not enable it and "ABCDEF" does.
  // Longer texts pass as well.
  alert->enableActionWhen("Play", [](const std::string& text) { return text.size() > 5; });
  presentViewController(alert, false);
}

void CustomLevelsViewController::presentRaceOver(ViewController& presenter, bool animated) {
  if (auto race = menus().race->raceScreen()) presenter.presentViewController(race, animated);
}

// Remembers the level and where it came from, because retry starts the same level again and menu
// uses the flag to choose which screen to close. This happens before the hook, so both work with
// it too.
void CustomLevelsViewController::startCustomLevel(std::shared_ptr<LevelData> level, bool isMyTrack) {
  isMyTrack_ = isMyTrack;
  customLevel_ = level;
  if (c_.startRace) {
    c_.startRace(level);
    return;
  }
  auto race = std::dynamic_pointer_cast<GameViewController>(menus().race->raceScreen());
  if (!race || !GameLogic::hasSession()) return;
  // The drawing view belongs to the race screen's view, so that has to be loaded before eaglView
  // is used.
  race->loadViewIfNeeded();
  // The level start prepares the drawing into the race view's framebuffer.
  race->eaglView().setFramebuffer();
  race->setCustomLevelsScreen(this);
  GameLogic::carregaFaseCustom(level);
}

// The hook comes first, then the bike from the store's state. Without a game session the name is
// empty.
std::string CustomLevelsViewController::bike() const {
  if (c_.bikeName) return c_.bikeName();
  return GameLogic::hasSession() ? BikeCatalogue::getBikeName(GameLogic::bikeTypeFromStoreState()) : std::string();
}

// The source tells how the race began: 2 from a card, 3 from an entered code, 0 from a retry.
void CustomLevelsViewController::reportRaceStart(int source, int remainingFeatured) {
  if (!c_.analytics) return;
  c_.analytics->startRaceWithType(1);
  c_.analytics->startUserCreatedLevelWithSource(source, bike(), remainingFeatured);
}

void CustomLevelsViewController::sendLevelEvent(const std::string& name, const std::string& levelId) {
  if (c_.levelEvent) {
    c_.levelEvent(name, levelId);
    return;
  }
  // An event without a level id is sent with no parameters, not with an empty one.
  if (levelId.empty()) {
    GameAnalytics::sendEvent(name);
  } else {
    GameAnalytics::sendEvent(name, {{"id", platform::PlistValue(levelId)}});
  }
}

// Ends the running race before starting the same level again. The origin flag is passed on
// unchanged, so leaving after a retry still closes the right screen.
void CustomLevelsViewController::retry() {
  menus().race->endRace();
  sendLevelEvent("LE-retry fase custom", customLevel_ ? customLevel_->levelId() : std::string());
  reportRaceStart(0);
  if (customLevel_) startCustomLevel(customLevel_, isMyTrack_);
}

void CustomLevelsViewController::menu() {
  menus().race->endRace();
  myTracks().updateTrackInfo();
  // A race on one of the player's own tracks returns by dismissing through My Tracks; one started
  // from the strip or a code is dismissed through this screen.
  if (isMyTrack_) {
    myTracks().dismissViewController(true);
  } else {
    dismissViewController(true);
  }
}

// Custom levels have no following level here, so going on does the same as leaving to the menu.
void CustomLevelsViewController::next() { menu(); }

}  // namespace velkor
