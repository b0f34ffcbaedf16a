/*
 * Saves the owned bike types, a catalogue copy and the chosen bike through OrbFileSaver, and
 * rebuilds a race's bike record from them. Types and catalogue share one dictionary under one key,
 * and restoreBikes and restoreCatalog each read their own half. bikeInfoFromStore joins the two
 * paths: it takes the catalogue, checks the choice against the owned types and looks up the
 * powers. The parsed catalogue is static, so once found it serves every later call, whichever
 * backing is passed.
 */
#include "fest/BikeInfoSerializer.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "fest/FestResourcesFactory.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/Paths.hpp"
#include "progress/BikeInfoFactory.hpp"

namespace velkor {

namespace {

constexpr const char* kBikeTypes = "bike_types";
constexpr const char* kCatalog = "fest_catalog";

// Set by the first catalogue found and kept for the run: a catalogue saved later in the run does
// not replace it.
std::optional<platform::Json>& catalogCache() {
  static std::optional<platform::Json> cache;
  return cache;
}

platform::PlistValue storedBikes(const OrbFileSaver::Backing& backing) {
  // A missing value becomes an empty PlistValue, so callers test for a dictionary before they
  // read.
  return OrbFileSaver::recoverValueWithKey(BikeInfoSerializer::kPlayerBikesKey, true, backing)
      .value_or(platform::PlistValue());
}

std::string upper(std::string text) {
  // Through unsigned char because toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void BikeInfoSerializer::saveBikeTypes(const std::vector<int>& bikeTypes, const FestResourcesFactory& catalogue,
                                       Backing backing) {
  // Drops duplicates and sorts: 36, 35, 36 is stored as 35, 36. restoreBikes does not sort, so its
  // ascending order comes from here.
  const std::set<int> unique(bikeTypes.begin(), bikeTypes.end());
  platform::PlistValue::Array types;
  for (const int t : unique) types.emplace_back(t);
  platform::PlistValue::Dictionary stored;
  stored[kBikeTypes] = platform::PlistValue(std::move(types));
  // Stored as JSON text, which is why restoreCatalog expects a string and parses it.
  stored[kCatalog] = platform::PlistValue(catalogue.serialize().dump());
  OrbFileSaver::saveValue(platform::PlistValue(std::move(stored)), kPlayerBikesKey, true, backing);
}

std::vector<int> BikeInfoSerializer::restoreBikes(Backing backing) {
  std::vector<int> types;
  const auto stored = storedBikes(backing);
  if (!stored.is(platform::PlistValue::Type::Dictionary)) return types;
  const auto& list = stored[kBikeTypes];
  if (!list.is(platform::PlistValue::Type::Array)) return types;
  for (const auto& t : list.arrayValue()) {
    // An entry of another type is skipped alone; the rest of the list still counts.
    if (t.is(platform::PlistValue::Type::Integer)) types.push_back(static_cast<int>(t.intValue()));
  }
  return types;
}

std::unique_ptr<FestResourcesFactory> BikeInfoSerializer::restoreCatalog(FestStaminaNotification* staminaNotifications,
                                                                         Backing backing) {
  auto& cache = catalogCache();
  if (!cache) {
    const auto stored = storedBikes(backing);
    if (stored.is(platform::PlistValue::Type::Dictionary) && stored[kCatalog].is(platform::PlistValue::Type::String)) {
      // Text that does not parse, or is not an object, leaves the cache empty, so the shipped file
      // is tried next.
      if (auto parsed = platform::Json::parse(stored[kCatalog].stringValue()); parsed && parsed.value().isObject()) {
        cache = parsed.value();
      }
    }
    if (!cache) cache = loadDefaultCatalogFromFile();
  }
  // With no catalogue from either source the caller still gets a factory, over an empty Json. The
  // cache then stays unset and the next call tries both again.
  return std::make_unique<FestResourcesFactory>(cache.value_or(platform::Json()), staminaNotifications, nullptr);
}

std::optional<platform::Json> BikeInfoSerializer::loadDefaultCatalogFromFile(const std::optional<std::filesystem::path>& file) {
  const auto path = file ? file : platform::Paths::resource(kCatalogResource);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // The digest of the exact bytes: a digest of the lower-cased text would let a change of case
  // ("2_A" to "2_a", another bike) through.
  if (upper(platform::Hex::encode(platform::Digest::md5(text.str()))) != kCatalogDigest) return std::nullopt;
  auto parsed = platform::Json::parse(text.str());
  if (!parsed || !parsed.value().isObject()) return std::nullopt;
  return parsed.value();
}

void BikeInfoSerializer::savePlayerSelectedBikeType(int bikeType, Backing backing) {
  OrbFileSaver::saveValue(platform::PlistValue(bikeType), kPlayerSelectedBikeKey, true, backing);
}

void BikeInfoSerializer::clearPlayerSelectedBike(Backing backing) { backing.defaults.remove(kPlayerSelectedBikeKey); }

int BikeInfoSerializer::restorePlayerSelectedBike(Backing backing) {
  const auto chosen = OrbFileSaver::recoverValueWithKey(kPlayerSelectedBikeKey, true, backing);
  if (!chosen || !chosen->is(platform::PlistValue::Type::Integer)) return 0;
  const int type = static_cast<int>(chosen->intValue());
  // Accepted before the ownership check, since this bike need not be among the stored tournament
  // types.
  if (type == kTouchdownBikeType) return type;
  const auto owned = restoreBikes(backing);
  // Ownership is read afresh on each call. A choice no longer owned yields 0, but the stored
  // choice stays and counts again once the type is back.
  return std::find(owned.begin(), owned.end(), type) != owned.end() ? type : 0;
}

std::shared_ptr<BikeInfo> BikeInfoSerializer::bikeInfoFromStore(Backing backing) {
  const auto catalogue = restoreCatalog(nullptr, backing);
  const int type = restorePlayerSelectedBike(backing);
  // Stops 0, meaning no valid choice, and other types below 35. Type 72 passes and is left to the
  // factory lookup.
  if (type < kFirstTournamentBikeType) return nullptr;
  const BikeInfoFactory factory(catalogue->bikePowers());
  const auto festType = factory.festTypeWithBikeType(type);
  if (!festType) return nullptr;
  return bikeInfoFactory_bikeInfoWithFestType(&factory, *festType, catalogue->powersForBikeType(*festType));
}

// The next restoreCatalog call then reads the store or the shipped file again.
void BikeInfoSerializer::forgetCatalogForTesting() { catalogCache().reset(); }

}  // namespace velkor
