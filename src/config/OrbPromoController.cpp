#include "config/OrbPromoController.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ads/SystemVersion.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor {

namespace {

using platform::PlistValue;

// Everything but the unreserved characters is escaped, so a text from the file cannot add path
// parts, a query or a host to the address.
std::string percentEncoded(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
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

PlistValue archived(const Campaign& c) {
  PlistValue::Dictionary d{{"campaignImage", c.imageName},
                           {"relevance", static_cast<double>(c.relevance)},
                           {"isActive", c.isActive},
                           {"timesToShow", c.timesToShow},
                           {"isBanner", c.isBanner},
                           {"frequency", c.singleFrequency}};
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
  c->timesToShow = static_cast<int>(v["timesToShow"].integerIn(0, Campaign::kUnlimited).value_or(0));
  c->isBanner = v["isBanner"].boolValue();
  c->singleFrequency = v["frequency"].boolValue();
  return c;
}

}  // namespace

OrbPromoController::OrbPromoController(Environment environment) : environment_(std::move(environment)) { load(); }

std::string OrbPromoController::imageUrl(const std::string& campaignId, const std::string& image) const {
  const bool pad = environment_.isPad && environment_.isPad();
  return environment_.imageHost + percentEncoded(campaignId) + "/" + (pad ? "ipad" : "iphone") + "/" +
         percentEncoded(image);
}

void OrbPromoController::insertCampaigns(const PlistValue& campaignArray) {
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
    if (entry.contains("min_version") &&
        compareSystemVersions(entry["min_version"].stringValue(), environment_.appVersion) > 0) {
      c->isActive = false;
    }
    if (entry["country"].is(PlistValue::Type::Array)) {
      std::vector<std::string> codes;
      for (const auto& code : entry["country"].arrayValue()) codes.push_back(code.stringValue());
      c->countryCodeArray = std::move(codes);
    }
    if (Campaign* old = hasCampaignWithId(id)) c->timesToShow = old->campaignCount();
    merged.push_back(std::move(c));
  }
  allCampaigns_ = std::move(merged);
  save();
}

bool OrbPromoController::passesCountry(const Campaign& c) const {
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

Campaign* OrbPromoController::campaignToShow(std::optional<std::int64_t> r) {
  const auto cached = cachedCampaignsToShow();
  if (cached.empty()) return nullptr;
  double sum = 0;
  for (Campaign* c : cached) sum += c->relevance;
  const auto total = static_cast<std::int64_t>(sum);
  std::int64_t draw = 0;
  if (r) draw = *r;
  else if (total > 0 && environment_.random) draw = static_cast<std::int64_t>(environment_.random() % static_cast<std::uint64_t>(total));
  std::int64_t remainder = total;
  for (Campaign* c : cached) {
    remainder = static_cast<std::int64_t>(static_cast<double>(remainder) - c->relevance);
    if (draw >= remainder) return c;
  }
  return nullptr;
}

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
    if (c->campaignId == id) return c.get();
  }
  return nullptr;
}

bool OrbPromoController::isMeetingLocation(const std::string& location) const {
  return !interstitialLocations_ || interstitialLocations_->empty() || interstitialLocations_->count(location) > 0;
}

bool OrbPromoController::isMeetingBannerLocation(const std::string& location) const {
  return bannerLocations_.empty() ||
         std::find(bannerLocations_.begin(), bannerLocations_.end(), location) != bannerLocations_.end();
}

bool OrbPromoController::hasValidCampaignToShowAtLocation(const std::string& location) {
  return isMeetingLocation(location) && !validCampaignsToShow().empty();
}

bool OrbPromoController::hasCachedCampaignToShowAtLocation(const std::string& location) {
  return isMeetingLocation(location) && !cachedCampaignsToShow().empty();
}

void OrbPromoController::load() {
  auto read = platform::PropertyList::readFile(filePath());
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
  PlistValue::Array list;
  for (const auto& c : allCampaigns_) list.push_back(archived(*c));
  (void)platform::PropertyList::writeFile(filePath(), PlistValue(PlistValue::Dictionary{{kListKey, std::move(list)}}),
                                          platform::PropertyList::Format::Binary);
}

}  // namespace velkor
