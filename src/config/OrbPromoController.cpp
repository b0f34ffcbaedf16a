/*
 * Keeps the list of promo campaigns and decides which one is shown, where and how often. A
 * settings download goes through insertCampaigns, which replaces the list and saves it, and then
 * the pictures are requested through the full-screen controller, which puts them on the shared
 * Campaign objects. The show methods pick among the campaigns in allCampaigns_ and count the
 * showing down. The choosing methods answer raw pointers into that list, so a merge, load or reset
 * can end their validity. start() has to run before pictures can arrive or a full-screen promo can
 * show.
 */
#include "config/OrbPromoController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/OrbPromoBannerView.hpp"
#include "config/PromoRemoteConfig.hpp"
#include "platform/ads/SystemVersion.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

namespace {

using platform::PlistValue;

// Everything but the unreserved characters is escaped, so a text from the file cannot add path
// parts, a query or a host to the address.
std::string percentEncoded(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 from turning negative, which would break both isalnum
  // and the index into kHex. A slash, byte 0x2F, becomes "%2F"; a space becomes "%20".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The keys here must match those read in unarchived. The picture and the country list are not
// written: a merge brings the list back, a picture request the picture.
PlistValue archived(const Campaign& c) {
  PlistValue::Dictionary d{{"campaignImage", c.imageName},
                           {"relevance", static_cast<double>(c.relevance)},
                           {"isActive", c.isActive},
                           {"timesToShow", c.timesToShow},
                           {"isBanner", c.isBanner},
                           {"frequency", c.singleFrequency}};
  // An absent id is left out rather than written as empty text, so unarchived can restore it as
  // absent.
  if (c.campaignId) d["campaignId"] = *c.campaignId;
  if (c.appId) d["appId"] = *c.appId;
  return PlistValue(std::move(d));
}

std::shared_ptr<Campaign> unarchived(const PlistValue& v) {
  auto c = std::make_shared<Campaign>();
  if (v.contains("campaignId")) c->campaignId = v["campaignId"].stringValue();
  if (v.contains("appId")) c->appId = v["appId"].stringValue();
  c->imageName = v["campaignImage"].stringValue();
  c->relevance = v["relevance"].floatValue();
  c->isActive = v["isActive"].boolValue();
  // A count that is missing or not within 0 to kUnlimited is read as 0 showings.
  c->timesToShow = static_cast<int>(v["timesToShow"].integerIn(0, Campaign::kUnlimited).value_or(0));
  c->isBanner = v["isBanner"].boolValue();
  c->singleFrequency = v["frequency"].boolValue();
  return c;
}

}  // namespace

OrbPromoController::OrbPromoController(Environment environment) : environment_(std::move(environment)) {
  // Both addresses are service settings, empty (off) unless the build names the maker's hosts.
  if (environment_.imageHost.empty()) environment_.imageHost = platform::ServiceSettings::shared().value("promo_image_host");
  configURL_ = platform::ServiceSettings::shared().value("promo_config_url");
  // The screens' services take over the general ones only where the caller set none of their own.
  // This has to happen before start(), which hands a copy of them to the full-screen controller.
  if (environment_.screens.documents.empty()) environment_.screens.documents = environment_.documents;
  if (!environment_.screens.countryCode) environment_.screens.countryCode = environment_.countryCode;
  if (!environment_.screens.isPad) environment_.screens.isPad = environment_.isPad;
  if (!environment_.screens.loop) environment_.screens.loop = environment_.remote.loop;
  if (!environment_.screens.notifications) environment_.screens.notifications = environment_.remote.notifications;
  load();
  // The handler holds a plain pointer to this object, which is why the destructor removes the
  // observer and the class cannot be copied.
  environment_.screens.center().addObserver(this, kAllImagesReceived, nullptr,
                                            [this](const platform::Notification&) { allImagesReceived(); });
}

OrbPromoController::~OrbPromoController() { environment_.screens.center().removeObserver(this); }

void OrbPromoController::start() { promoView_ = std::make_shared<OrbPromoViewController>(environment_.screens); }

PromoRemoteConfig& OrbPromoController::promoRemoteConfig() {
  // Made on first use. The address is passed as a function reading configURL_ when it is called,
  // so the object need not be rebuilt after setConfigURL.
  if (!remoteConfig_) remoteConfig_ = std::make_unique<PromoRemoteConfig>(environment_.remote, [this] { return configURL_; });
  return *remoteConfig_;
}

void OrbPromoController::checkForNewCampaigns() {
  PromoRemoteConfig& remote = promoRemoteConfig();
  // The blocks are handed over before the download is asked for, so they are in place however soon
  // the answer comes.
  remote.executeBlockWhenDownloaded(
      [this] {
        const PlistValue campaigns = promoRemoteConfig().campaignArray();
        // Anything but an array leaves the saved campaigns as they are, and their pictures are
        // still requested. An empty array is a valid answer and drops every campaign.
        if (campaigns.is(PlistValue::Type::Array)) insertCampaigns(campaigns);
        // Must follow the merge: insertCampaigns makes new Campaign objects and does not carry the
        // old pictures over.
        requestAllCampaignsImages();
      },
      [](const platform::UrlError&) { std::fprintf(stderr, "erro ao fazer download\n"); });
  remote.downloadIfNeeded();
}

void OrbPromoController::requestAllCampaignsImages() {
  // Copied: a picture read from the cache is handed over at once and may start a merge.
  const auto campaigns = allCampaigns_;
  for (const auto& c : campaigns) {
    if (c->isActive) requestCampaignImage(c);
  }
}

void OrbPromoController::requestCampaignImage(const std::shared_ptr<Campaign>& campaign) {
  if (!promoView_) return;
  // The campaign has to be in the controller's pending list first, because setImage looks there
  // for the campaign a picture belongs to. A picture already in the cache is delivered before the
  // next call returns.
  promoView_->setupCampaign(campaign);
  promoView_->requestImageForCampaign(campaign);
}

// Turns a raw pointer from a choosing method into a shared one, so the campaign outlives a merge
// started by a callback. A null pointer matches no entry and gives null.
std::shared_ptr<Campaign> OrbPromoController::shared(Campaign* campaign) const {
  for (const auto& c : allCampaigns_) {
    if (c.get() == campaign) return c;
  }
  return nullptr;
}

bool OrbPromoController::showPromoViewAtLocation(const std::string& location,
                                                 const std::function<void(Campaign&)>& success,
                                                 const std::function<void()>& failure) {
  auto fail = [&] {
    if (failure) failure();
    return false;
  };
  if (!isMeetingLocation(location)) return fail();
  // Only campaigns that already have their picture are drawn. When there is none, the settings are
  // checked again for a later attempt, and this one fails.
  const std::shared_ptr<Campaign> campaign = shared(campaignToShow());
  if (!campaign) {
    checkForNewCampaigns();
    return fail();
  }
  platform::ui::View* host = environment_.hostView ? environment_.hostView() : nullptr;
  if (!promoView_ || !host || !campaign->campImage || !campaign->isActive || campaign->campaignCount() < 1) {
    requestCampaignImage(campaign);
    return fail();
  }
  // The campaign is set before the view is asked for, since a view built now takes its picture
  // from it. setupButtonsAndLocation then refreshes the button of a view built for an earlier
  // campaign.
  promoView_->setupCampaign(campaign);
  host->addSubview(promoView_->viewPointer());
  promoView_->setupButtonsAndLocation(location);
  // The showing is counted and saved before the caller is told, so the callback sees the reduced
  // count and it survives a restart.
  campaign->decrementCount();
  save();
  if (success) success(*campaign);
  return true;
}

// Answers a view in every case; without a banner campaign it is an empty one, and isBannerLoaded
// tells the two apart.
std::shared_ptr<OrbPromoBannerView> OrbPromoController::bannerViewWithSize(platform::ui::Size size, platform::ui::Point origin,
                                                                         const std::string& location) {
  auto banner = platform::ui::View::make<OrbPromoBannerView>(platform::ui::Rect{origin.x, origin.y, size.width, size.height},
                                                             environment_.screens);
  if (const auto campaign = shared(bannerCampaign())) {
    banner->setLocation(location);
    // The campaign goes in before setupButtons, which reads the picture from it.
    banner->setupCampaign(campaign);
    banner->setupButtons();
    campaign->decrementCount();
  }
  return banner;
}

std::shared_ptr<OrbPromoBannerView> OrbPromoController::addBannerViewWithSize(platform::ui::Size, platform::ui::Point) {
  const auto campaign = shared(bannerCampaign());
  platform::ui::View* host = environment_.hostView ? environment_.hostView() : nullptr;
  // bannerCampaign does not look at the showings left, so they are tested here. Nothing is counted
  // down when there is no view to put the banner on.
  if (!campaign || !campaign->isActive || campaign->campaignCount() < 1 || !host) return nullptr;
  auto banner = platform::ui::View::make<OrbPromoBannerView>(platform::ui::Rect{0, 0, 200, 50}, environment_.screens);
  banner->setupCampaign(campaign);
  host->addSubview(banner);
  banner->setupButtons();
  campaign->decrementCount();
  save();
  return banner;
}

void OrbPromoController::allImagesReceived() {
  if (const auto campaign = shared(bannerCampaign())) {
    // The campaign sent is a fresh draw; with several banner campaigns, a banner made later may
    // draw another one.
    environment_.screens.center().post(kAllCampaignsLoaded, this, {{"campaign", campaign}});
  }
}

std::string OrbPromoController::imageUrl(const std::string& campaignId, const std::string& image) const {
  const bool pad = environment_.isPad && environment_.isPad();
  // The host is joined without a separator, so the setting must end in a slash. On an iPad, id "a
  // b" with picture "x/y.png" gives the host followed by "a%20b/ipad/x%2Fy.png". The whole address
  // also names the cache file, so a change in any part means a new download.
  return environment_.imageHost + percentEncoded(campaignId) + "/" + (pad ? "ipad" : "iphone") + "/" +
         percentEncoded(image);
}

void OrbPromoController::insertCampaigns(const PlistValue& campaignArray) {
  // The new list is built beside the old one, because hasCampaignWithId must still find the
  // earlier campaigns during the loop.
  std::vector<std::shared_ptr<Campaign>> merged;
  for (const auto& entry : campaignArray.arrayValue()) {
    if (!entry.is(PlistValue::Type::Dictionary)) continue;
    const std::string id = entry["id"].stringValue();
    auto c = std::make_shared<Campaign>(id, entry["app_id"].stringValue(), imageUrl(id, entry["image"].stringValue()),
                                        entry["relevance"].floatValue(),
                                        static_cast<int>(entry["count"].integerIn(0, Campaign::kUnlimited).value_or(0)));
    c->isBanner = false;
    c->isActive = entry["active"].boolValue();
    const std::string type = entry["type"].stringValue();
    if (type == "banner") c->isBanner = true;
    else if (type != "interstitial") c->isActive = false;
    // A campaign that needs a later app version than this one is switched off, not dropped.
    if (entry.contains("min_version") &&
        compareSystemVersions(entry["min_version"].stringValue(), environment_.appVersion) > 0) {
      c->isActive = false;
    }
    if (entry["country"].is(PlistValue::Type::Array)) {
      std::vector<std::string> codes;
      for (const auto& code : entry["country"].arrayValue()) codes.push_back(code.stringValue());
      // A list that is present but empty is kept as such, and passesCountry tells it from no list
      // at all.
      c->countryCodeArray = std::move(codes);
    }
    // The remaining showings win over the file's count: with 2 left and 5 in the file, 2 stay. A
    // campaign missing from one merge and back in a later one starts from the file's count.
    if (Campaign* old = hasCampaignWithId(id)) c->timesToShow = old->campaignCount();
    merged.push_back(std::move(c));
  }
  allCampaigns_ = std::move(merged);
  save();
}

bool OrbPromoController::passesCountry(const Campaign& c) const {
  // Without a list every country passes; with an empty list none does, unlike in
  // isInTheRightCountry. An unknown country is empty text and passes only if the list holds such
  // an entry.
  if (!c.countryCodeArray) return true;
  const std::string country = environment_.countryCode ? environment_.countryCode() : std::string();
  const auto& codes = *c.countryCodeArray;
  return std::find(codes.begin(), codes.end(), country) != codes.end();
}

bool OrbPromoController::isInTheRightCountry(const std::optional<std::vector<std::string>>& codes,
                                             const std::string& country) {
  if (!codes || codes->empty()) return true;
  return std::find(codes->begin(), codes->end(), country) != codes->end();
}

std::vector<Campaign*> OrbPromoController::validCampaignsToShow() {
  std::vector<Campaign*> out;
  for (const auto& c : allCampaigns_) {
    if (c->isActive && !c->isBanner && c->campaignCount() > 0 && passesCountry(*c)) out.push_back(c.get());
  }
  return out;
}

std::vector<Campaign*> OrbPromoController::cachedCampaignsToShow() {
  std::vector<Campaign*> out;
  for (Campaign* c : validCampaignsToShow()) {
    if (c->campImage) out.push_back(c);
  }
  return out;
}

// Draws one campaign with a chance in proportion to its relevance. With relevances 30 and 70 the
// total is 100: after the first campaign the remainder is 70, so draws 70 to 99 choose it, and
// after the second it is 0, so draws 0 to 69 choose that one.
Campaign* OrbPromoController::campaignToShow(std::optional<std::int64_t> r) {
  const auto cached = cachedCampaignsToShow();
  if (cached.empty()) return nullptr;
  double sum = 0;
  for (Campaign* c : cached) sum += c->relevance;
  const auto total = static_cast<std::int64_t>(sum);
  std::int64_t draw = 0;
  // A given `r` is used unreduced: one at or above the total picks the first campaign when
  // relevances are not negative, and a negative one can end in null.
  if (r) draw = *r;
  else if (total > 0 && environment_.random) draw = static_cast<std::int64_t>(environment_.random() % static_cast<std::uint64_t>(total));
  std::int64_t remainder = total;
  for (Campaign* c : cached) {
    remainder = static_cast<std::int64_t>(static_cast<double>(remainder) - c->relevance);
    if (draw >= remainder) return c;
  }
  return nullptr;
}

// Every active banner campaign has practically the same chance; relevance, picture, country and
// showings left play no part. Without a random source the first is taken.
Campaign* OrbPromoController::bannerCampaign() {
  std::vector<Campaign*> banners;
  for (const auto& c : allCampaigns_) {
    if (c->isActive && c->isBanner) banners.push_back(c.get());
  }
  if (banners.empty()) return nullptr;
  const std::uint32_t n = environment_.random ? environment_.random() : 0;
  return banners[n % banners.size()];
}

Campaign* OrbPromoController::hasCampaignWithId(const std::string& id) {
  for (const auto& c : allCampaigns_) {
    // An absent id equals no text, not even an empty one. With duplicate ids the first entry is
    // found.
    if (c->campaignId == id) return c.get();
  }
  return nullptr;
}

bool OrbPromoController::isMeetingLocation(const std::string& location) const {
  // No list or an empty one allows every location. After the placements are set to "menu" alone,
  // "menu" passes and "shop" does not.
  return !interstitialLocations_ || interstitialLocations_->empty() || interstitialLocations_->count(location) > 0;
}

bool OrbPromoController::isMeetingBannerLocation(const std::string& location) const {
  return bannerLocations_.empty() ||
         std::find(bannerLocations_.begin(), bannerLocations_.end(), location) != bannerLocations_.end();
}

// Can be true while showPromoViewAtLocation still fails, because the picture may not have arrived;
// hasCachedCampaignToShowAtLocation includes that condition.
bool OrbPromoController::hasValidCampaignToShowAtLocation(const std::string& location) {
  return isMeetingLocation(location) && !validCampaignsToShow().empty();
}

bool OrbPromoController::hasCachedCampaignToShowAtLocation(const std::string& location) {
  return isMeetingLocation(location) && !cachedCampaignsToShow().empty();
}

void OrbPromoController::load() {
  auto read = platform::PropertyList::readFile(filePath());
  // A missing or unreadable file, or one without the list, is replaced on disk by an empty list
  // through reset(). The first test guards the second, which reads the result.
  if (!read || !(*read)[kListKey].is(PlistValue::Type::Array)) {
    reset();
    return;
  }
  allCampaigns_.clear();
  for (const auto& v : (*read)[kListKey].arrayValue()) allCampaigns_.push_back(unarchived(v));
}

void OrbPromoController::reset() {
  allCampaigns_.clear();
  save();
}

void OrbPromoController::save() const {
  // The whole list is written each time. A failed write is ignored: the list in memory stays in
  // force and the next save tries again.
  PlistValue::Array list;
  for (const auto& c : allCampaigns_) list.push_back(archived(*c));
  (void)platform::PropertyList::writeFile(filePath(), PlistValue(PlistValue::Dictionary{{kListKey, std::move(list)}}),
                                          platform::PropertyList::Format::Binary);
}

}  // namespace velkor
