/*
 * Builds an index of catalogue entries by bike type once, in the constructor, and answers the
 * lookups of names, colours, levels and fusion energy from it. Questions about the garage join
 * that index with the current player, so they give empty or null results until setPlayer has
 * supplied one. setPlayer is the hub for changes: it moves the observers from the old player to
 * the new one, reports gems and stamina, saves the bikes and then tells whoever waits for a
 * replaced player. Callbacks registered with a player or a client can outlast this object, so the
 * destructor detaches the former and a weak flag disarms the latter.
 */
#include "fest/FestResourcesFactory.hpp"

#include <algorithm>
#include <cctype>

#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestConfigurations.hpp"
#include "fest/FestUtils.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/BikeInfoFactory.hpp"

namespace velkor {

namespace {

constexpr int kTournamentBike = 2;

// Maps any rarity onto the index range 0 to 4 of the five-entry tables. C++ keeps the dividend's
// sign in %, hence the added 5: -1 gives -1, then 4, and 7 gives 2.
int wrapped(int rarity) { return ((rarity % 5) + 5) % 5; }

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 127 can be.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}


// The catalogue's amounts and the bike's XP are held to [0, 2^62] so that the differences and sums
// the level arithmetic takes of them cannot overflow, whatever a catalogue or a player record holds.
constexpr std::int64_t kMaxXp = std::int64_t{1} << 62;

std::int64_t boundedXp(std::int64_t xp) { return std::clamp<std::int64_t>(xp, 0, kMaxXp); }

// The minimum is taken while the value is still unsigned; casting first could turn a huge XP into
// a negative number.
std::int64_t xpOf(const FestBike& bike) {
  return static_cast<std::int64_t>(std::min<std::uint64_t>(bike.xp(), static_cast<std::uint64_t>(kMaxXp)));
}

// An element that is not a number becomes 0 instead of being dropped, so the list keeps its length
// and the later entries keep their level: 100, "x", 300 gives 100, 0, 300.
std::vector<std::int64_t> numbers(const platform::Json& list) {
  std::vector<std::int64_t> out;
  for (const auto& v : list.elements()) out.push_back(v.isNumber() ? boundedXp(v.intValue()) : 0);
  return out;
}

}  // namespace

FestResourcesFactory::FestResourcesFactory(const platform::Json& catalogue, FestStaminaNotification* staminaNotifications,
                                           VelkorAnalytics* analytics, Collaborators collaborators)
    : serializedDictionary_(catalogue),
      staminaNotifications_(staminaNotifications),
      analytics_(analytics),
      c_(std::move(collaborators)) {
  // Flattens an item into one object. Metadata is copied after the descriptor, so it wins where
  // both have the same key.
  const auto entryOf = [](const platform::Json& item) {
    nlohmann::json entry = item["descriptor"].isObject() ? item["descriptor"].raw() : nlohmann::json::object();
    if (item["metadata"].isObject()) {
      for (const auto& [key, value] : item["metadata"].raw().items()) entry[key] = value;
    }
    return entry;
  };
  const auto items = catalogue["items"].elements();
  for (const auto& item : items) {
    if (item["descriptor"]["type"].stringValue() != "bike" || !item["descriptor"]["bike_id"].isString()) continue;
    // A bike type that occurs twice keeps only its later entry.
    bikeCatalog_[item["descriptor"]["bike_id"].stringValue()] = entryOf(item);
  }
  // Parts need a second pass because a part may be listed before its bike. One whose bike is not
  // in the index, or whose part_id is not a string, is left out.
  for (const auto& item : items) {
    if (item["descriptor"]["type"].stringValue() != "part") continue;
    auto bike = bikeCatalog_.find(item["descriptor"]["bike_id"].stringValue());
    if (bike == bikeCatalog_.end() || !item["descriptor"]["part_id"].isString()) continue;
    // Parts are added to an existing "parts" object; a value of another kind is replaced first, as
    // it could not be indexed by part id.
    if (!bike->second.contains("parts") || !bike->second["parts"].is_object()) bike->second["parts"] = nlohmann::json::object();
    bike->second["parts"][item["descriptor"]["part_id"].stringValue()] = entryOf(item);
  }
}

// The gem callback captures this, and the player is shared and may live on, so it must be detached
// before the factory goes.
FestResourcesFactory::~FestResourcesFactory() { stopObservingPlayer(); }

platform::UserDefaults& FestResourcesFactory::defaults() const {
  return c_.defaults ? *c_.defaults : platform::UserDefaults::standard();
}

// An unknown type gives a default Json, which the lookups below index without checking first.
platform::Json FestResourcesFactory::entryForBikeType(const std::string& type) const {
  auto it = bikeCatalog_.find(type);
  return it == bikeCatalog_.end() ? platform::Json() : platform::Json(it->second);
}

// An unknown type and a name that is not a string both give nullopt; callers here choose their own
// fallback.
std::optional<std::string> FestResourcesFactory::nameForBikeType(const std::string& type) const {
  const auto name = entryForBikeType(type)["bike_name"];
  if (!name.isString()) return std::nullopt;
  return name.stringValue();
}

int FestResourcesFactory::rarityForBikeType(const std::string& type) const {
  return static_cast<int>(entryForBikeType(type)["rarity"].intValue());
}

int FestResourcesFactory::categoryForBikeType(const std::string& type) const {
  return static_cast<int>(entryForBikeType(type)["category"].intValue());
}

// Entries that are not strings are skipped, so positions may differ from those in the catalogue's
// array.
std::vector<std::string> FestResourcesFactory::powersForBikeType(const std::string& type) const {
  std::vector<std::string> out;
  for (const auto& p : entryForBikeType(type)["powers"].elements()) {
    if (p.isString()) out.push_back(p.stringValue());
  }
  return out;
}

std::vector<std::string> FestResourcesFactory::powerNamesForBikeType(const std::string& type) const {
  std::vector<std::string> out;
  for (const auto& p : powersForBikeType(type)) out.push_back(powerNameForPowerType(p));
  return out;
}

std::string FestResourcesFactory::rarityNameForRarity(int rarity) {
  static const char* const kNames[] = {"Common", "Uncommon", "Rare", "Super Rare", "Legendary"};
  return kNames[wrapped(rarity)];
}

FestResourcesFactory::Rgb FestResourcesFactory::rarityColorForBikeType(const std::string& type) const {
  static const Rgb kColours[] = {{130, 130, 130}, {210, 124, 35}, {206, 94, 214}, {245, 160, 0}, {236, 65, 77}};
  return kColours[wrapped(rarityForBikeType(type))];
}

// Out-of-range rarities fall back to the first star here, whereas the rarity's name and colour
// wrap round: 6 gives star 0 but colour 1.
std::string FestResourcesFactory::starImageNameForBike(const std::string& type) const {
  static const char* const kStars[] = {"star_preto_big2", "star_bronze_big2", "star_roxo_big2", "star_ouro_big2",
                                       "star_ruby_big2"};
  const int rarity = rarityForBikeType(type);
  return rarity >= 0 && rarity <= 4 ? kStars[rarity] : kStars[0];
}

// rfind with position 0 tests only the start of the string, so "BikePowerX" becomes "X" while
// "XBikePower" stays whole.
std::string FestResourcesFactory::powerNameForPowerType(const std::string& powerType) {
  static const std::string kPrefix = "BikePower";
  return powerType.rfind(kPrefix, 0) == 0 ? powerType.substr(kPrefix.size()) : powerType;
}

std::string FestResourcesFactory::imageNameForPowerType(const std::string& powerType) {
  return imageNameForPowerName(powerNameForPowerType(powerType));
}

// The name is checked as given, before it is put in lower case and prefixed, and a refused one
// gives an empty string.
std::string FestResourcesFactory::imageNameForPowerName(const std::string& powerName) {
  if (!FestUtils::isSafeImageName(powerName)) return {};
  return "ability_" + lower(powerName);
}

std::string FestResourcesFactory::nameForPart(const FestPart& part) const {
  return nameForPartOfBike(nameForBikeType(part.bikeType()).value_or(""), FestUtils::capitalizedString(part.type()));
}

std::string FestResourcesFactory::nameForPartOfBike(const std::string& bikeName, const std::string& partType) {
  return partType + " " + bikeName;
}

// Every catalogue part starts at 0, so parts the player lacks still appear. A player's part that
// the catalogue does not list is added by the count itself.
std::map<std::string, int> FestResourcesFactory::partQuantitiesForBikeType(const std::string& type) const {
  std::map<std::string, int> out;
  for (const auto& key : entryForBikeType(type)["parts"].keys()) out[key] = 0;
  if (player_) {
    for (const auto& [id, part] : player_->parts) {
      if (part->bikeType() == type) out[part->type()] += 1;
    }
  }
  return out;
}

FestBikePowers FestResourcesFactory::bikePowers() const {
  FestBikePowers powers;
  for (const auto& [type, entry] : bikeCatalog_) powers[type] = powersForBikeType(type);
  return powers;
}

std::vector<int> FestResourcesFactory::bikeTypes() const {
  const BikeInfoFactory factory(bikePowers());
  std::vector<int> out;
  for (const auto& [type, entry] : bikeCatalog_) out.push_back(factory.bikeTypeWithFestType(type));
  return out;
}

// The level is 1 plus the number of thresholds reached, and reaching one exactly counts. With
// thresholds 100, 300 and 600, an XP of 350 gives level 3. Level 0 means that the type has no
// threshold array.
int FestResourcesFactory::levelForBike(const FestBike& bike) const {
  const auto thresholds = entryForBikeType(bike.type())["xp_level_threshold"];
  if (!thresholds.isArray()) return 0;
  int level = 1;
  for (auto t : numbers(thresholds)) {
    if (xpOf(bike) >= t) ++level;
  }
  return level;
}

// Three thresholds separate four levels, hence the added 1.
int FestResourcesFactory::maxLevelForBike(const FestBike& bike) const {
  return static_cast<int>(numbers(entryForBikeType(bike.type())["xp_level_threshold"]).size()) + 1;
}

// Takes the last threshold, not the largest, so the list is expected in ascending order. An empty
// list gives 0, and isMaxLevelBike is then true for any XP.
std::uint64_t FestResourcesFactory::lastLevelXpForBikeType(const std::string& type) const {
  const auto t = numbers(entryForBikeType(type)["xp_level_threshold"]);
  return t.empty() || t.back() < 0 ? 0 : static_cast<std::uint64_t>(t.back());
}

bool FestResourcesFactory::isMaxLevelBike(const FestBike& bike) const {
  return bike.xp() >= lastLevelXpForBikeType(bike.type());
}

// The threshold that ends level n sits at index n - 1. With 100, 300 and 600, an XP of 350 is
// level 3, so the result is 600 - 350 = 250. At the top level, or without thresholds, the result
// is 0.
std::int64_t FestResourcesFactory::xpToNextLevelForBike(const FestBike& bike) const {
  const auto t = numbers(entryForBikeType(bike.type())["xp_level_threshold"]);
  const int level = levelForBike(bike);
  if (level < 1 || level - 1 >= static_cast<int>(t.size())) return 0;
  return t[static_cast<std::size_t>(level - 1)] - xpOf(bike);
}

// Counts from the threshold that opened the level, at index level - 2: with 100, 300 and 600, an
// XP of 350 gives 350 - 300 = 50. Level 1 has no such threshold and returns the whole XP. The top
// level returns 0, not the excess.
std::int64_t FestResourcesFactory::xpAtCurrentLevel(const FestBike& bike) const {
  const auto t = numbers(entryForBikeType(bike.type())["xp_level_threshold"]);
  const int level = levelForBike(bike);
  if (level < 1 || level - 1 >= static_cast<int>(t.size())) return 0;
  if (level == 1) return xpOf(bike);
  return xpOf(bike) - t[static_cast<std::size_t>(level - 2)];
}

// The two parts add up to the width of the level: 50 gained and 250 to go give 50 / 300, about
// 0.17. A bike at the top level gets 0, not 1, so a full bar has to be decided through
// isMaxLevelBike.
float FestResourcesFactory::xpProgressToNextLevel(const FestBike& bike) const {
  const std::int64_t toNext = xpToNextLevelForBike(bike);
  if (levelForBike(bike) >= maxLevelForBike(bike) || toNext == 0) return 0;
  const std::int64_t at = xpAtCurrentLevel(bike);
  return static_cast<float>(at) / static_cast<float>(at + toNext);
}

// Level 1 reads the first entry, and levels past the end of the scale read the last: with 10, 20
// and 40, level 2 gives 20 and level 4 gives 40.
std::int64_t FestResourcesFactory::fusionEnergyForBike(const FestBike& bike) const {
  const auto scale = numbers(entryForBikeType(bike.type())["xp_fusion_energy_scale"]);
  if (scale.empty()) return 0;
  const int level = levelForBike(bike);
  // Without this case the index below would be 0 - 1 in an unsigned type and land far outside the
  // list.
  if (level == 0) return scale[0];
  return scale[std::min<std::size_t>(static_cast<std::size_t>(level), scale.size()) - 1];
}

// A bike counts by its level, a part by the fixed amount in its bike's catalogue entry. Null
// pointers and other kinds of item fail both casts and add nothing.
std::int64_t FestResourcesFactory::xpGainedWithItems(const std::vector<std::shared_ptr<ItemProtocol>>& items) const {
  std::int64_t sum = 0;
  for (const auto& item : items) {
    if (auto bike = std::dynamic_pointer_cast<FestBike>(item)) {
      sum += fusionEnergyForBike(*bike);
    } else if (auto part = std::dynamic_pointer_cast<FestPart>(item)) {
      sum += entryForBikeType(part->bikeType())["parts"][part->type()]["xp_fusion_energy"].intValue();
    }
  }
  return sum;
}

std::shared_ptr<ItemProtocol> FestResourcesFactory::itemWithDictionary(const platform::Json& item) {
  if (!item.isObject()) return nullptr;
  const std::string type = item["type"].isString() ? item["type"].stringValue() : "";
  if (type == "bike") return FestBike::bikeWithDictionary(item);
  if (type == "part") return FestPart::partWithDictionary(item);
  return nullptr;
}

// Items that cannot be built are dropped, so the result may be shorter than the input and its
// indexes need not match.
std::vector<std::shared_ptr<ItemProtocol>> FestResourcesFactory::itemsWithDictionaries(const platform::Json& items) {
  std::vector<std::shared_ptr<ItemProtocol>> out;
  for (const auto& i : items.elements()) {
    if (auto item = itemWithDictionary(i)) out.push_back(std::move(item));
  }
  return out;
}

// Builds the bike from its catalogue entry, then again without an id, so the result stands for a
// type and not for a bike in the garage; tourneyOfBike finds nothing for it.
std::shared_ptr<FestBike> FestResourcesFactory::bikeWithType(const std::string& type) const {
  auto bike = FestBike::bikeWithDictionary(entryForBikeType(type));
  if (bike->type().empty()) bike->setType(type);
  return FestBike::initWithId(std::nullopt, bike->type(), bike->xp());
}

// If two tournaments name the same bike, the later one's expiry stays; tourneyOfBike returns the
// first.
std::map<std::string, double> FestResourcesFactory::bikesInUse() const {
  std::map<std::string, double> out;
  if (!c_.activeTournaments) return out;
  for (const auto& t : c_.activeTournaments()) out[t.bikeInUseId] = t.expiresAt;
  return out;
}

std::optional<FestResourcesFactory::ActiveTournament> FestResourcesFactory::tourneyOfBike(const FestBike& bike) const {
  if (!c_.activeTournaments || !bike.uid()) return std::nullopt;
  for (const auto& t : c_.activeTournaments()) {
    if (t.bikeInUseId == *bike.uid()) return t;
  }
  return std::nullopt;
}

// This order also settles ties: firstBest keeps the earliest bike, and the stable sort in
// orderedBikes leaves equal bikes as they stand here.
std::vector<std::shared_ptr<FestBike>> FestResourcesFactory::bikesInOrder() const {
  std::vector<std::shared_ptr<FestBike>> out;
  if (!player_) return out;
  for (const auto& [id, bike] : player_->bikes) out.push_back(bike);
  return out;
}

// A bike without an id cannot be matched to a tournament and counts as available.
std::vector<std::shared_ptr<FestBike>> FestResourcesFactory::availableBikes() const {
  const auto inUse = bikesInUse();
  std::vector<std::shared_ptr<FestBike>> out;
  for (const auto& b : bikesInOrder()) {
    if (!b->uid() || !inUse.count(*b->uid())) out.push_back(b);
  }
  return out;
}

std::vector<std::shared_ptr<FestBike>> FestResourcesFactory::bikesOfType(const std::string& type) const {
  std::vector<std::shared_ptr<FestBike>> out;
  for (const auto& b : bikesInOrder()) {
    if (b->type() == type) out.push_back(b);
  }
  return out;
}

// The result is 0 only for identical type strings, so the sorts below reach their further keys
// only among items of one bike type.
int FestResourcesFactory::compareBikeTypes(const std::string& type1, const std::string& type2) const {
  const int c1 = categoryForBikeType(type1), c2 = categoryForBikeType(type2);
  if (c1 != c2) return c1 > c2 ? -1 : 1;
  const int r1 = rarityForBikeType(type1), r2 = rarityForBikeType(type2);
  if (r1 != r2) return r1 > r2 ? -1 : 1;
  return type1.compare(type2) < 0 ? -1 : type1 == type2 ? 0 : 1;
}

// Within a type, higher levels come first. Bikes equal in type and level keep their garage order.
std::vector<std::shared_ptr<FestBike>> FestResourcesFactory::orderedBikes() const {
  auto bikes = bikesInOrder();
  std::stable_sort(bikes.begin(), bikes.end(), [this](const auto& a, const auto& b) {
    if (const int c = compareBikeTypes(a->type(), b->type())) return c < 0;
    const int la = levelForBike(*a), lb = levelForBike(*b);
    if (la != lb) return la > lb;
    return nameForBikeType(a->type()).value_or("") < nameForBikeType(b->type()).value_or("");
  });
  return bikes;
}

std::vector<std::shared_ptr<FestPart>> FestResourcesFactory::orderedParts() const {
  std::vector<std::shared_ptr<FestPart>> parts;
  if (player_) {
    for (const auto& [id, part] : player_->parts) parts.push_back(part);
  }
  std::stable_sort(parts.begin(), parts.end(), [this](const auto& a, const auto& b) {
    if (const int c = compareBikeTypes(a->bikeType(), b->bikeType())) return c < 0;
    return nameForPart(*a) < nameForPart(*b);
  });
  return parts;
}

// The comparison has to be strict: with "at least as good", the last of several equal bikes would
// win instead of the first. An empty garage gives null.
std::shared_ptr<FestBike> FestResourcesFactory::firstBest(
    const std::function<bool(const FestBike& candidate, const FestBike& best)>& better) const {
  std::shared_ptr<FestBike> best;
  for (const auto& b : bikesInOrder()) {
    if (!best || better(*b, *best)) best = b;
  }
  return best;
}

std::shared_ptr<FestBike> FestResourcesFactory::maxRarityBike() const {
  return firstBest([this](const FestBike& a, const FestBike& b) { return rarityForBikeType(a.type()) > rarityForBikeType(b.type()); });
}

std::shared_ptr<FestBike> FestResourcesFactory::minRarityBike() const {
  return firstBest([this](const FestBike& a, const FestBike& b) { return rarityForBikeType(a.type()) < rarityForBikeType(b.type()); });
}

std::shared_ptr<FestBike> FestResourcesFactory::maxCategoryForBike() const {
  return firstBest(
      [this](const FestBike& a, const FestBike& b) { return categoryForBikeType(a.type()) > categoryForBikeType(b.type()); });
}

std::vector<std::string> FestResourcesFactory::catalogueBikeTypes() const {
  std::vector<std::string> out;
  for (const auto& [type, entry] : bikeCatalog_) out.push_back(type);
  return out;
}

// Stays empty until savePlayerBikes has run with a player.
std::vector<std::string> FestResourcesFactory::ownedBikes() const {
  if (!ownedBikesCatalog_) return {};
  const auto& set = ownedBikesCatalog_->ownedBikes();
  return {set.begin(), set.end()};
}

// The ids belong to the player that issued them, so this must run while player_ still points to
// that player.
void FestResourcesFactory::stopObservingPlayer() {
  if (!player_) return;
  for (int id : playerObservers_) player_->removeObserver(id);
  playerObservers_.clear();
}

// A null player detaches the old one and ends there, without telling any observer or touching the
// saved bikes.
void FestResourcesFactory::setPlayer(std::shared_ptr<FestPlayer> player) {
  stopObservingPlayer();
  player_ = std::move(player);
  if (!player_) return;
  const auto tell = [this](std::uint64_t gems) {
    // Works on a copy, so an observer may add or remove itself during the call without upsetting
    // the loop.
    const auto observers = gemCountObservers_;
    for (auto* o : observers) o->gemCountChanged(gems);
  };
  playerObservers_.push_back(player_->addGemsObserver(tell));
  // Registered observers hear the new player's count at once, instead of waiting for its first
  // change.
  tell(player_->gemsCount());
  if (analytics_) {
    // The local copy lets the stamina callback capture the analytics pointer alone and not this.
    VelkorAnalytics* analytics = analytics_;
    playerObservers_.push_back(player_->addStaminaObserver([analytics](std::uint64_t stamina, std::uint64_t) {
      // Caps the value before narrowing it to int: 3000000000 is reported as 2147483647.
      analytics->staminaChangedTotal(static_cast<int>(std::min<std::uint64_t>(stamina, 0x7fffffff)));
    }));
    analytics_->staminaChangedTotal(static_cast<int>(std::min<std::uint64_t>(player_->stamina(), 0x7fffffff)));
  }
  savePlayerBikes();
  if (staminaNotifications_) staminaNotifications_->updateStaminaFullDate(player_->staminaFullAt);
  // Loops over a copy but checks the live map before each call, so an observer removed earlier in
  // the round is not called. One added during the round waits for the next setPlayer.
  for (const auto& entry : std::map(playerReplacedObservers_)) {
    if (playerReplacedObservers_.count(entry.first)) entry.second();
  }
}

// The counter only goes up, so a removed id is not handed out again and a late second removal
// cannot hit another observer.
int FestResourcesFactory::addPlayerReplacedObserver(std::function<void()> observer) {
  const int id = nextPlayerReplacedObserver_++;
  playerReplacedObservers_[id] = std::move(observer);
  return id;
}

// completion runs only on success, after setPlayer has finished and its observers have been told.
void FestResourcesFactory::refreshPlayerWithClient(FestClient& client, std::function<void()> completion) {
  std::weak_ptr<bool> alive = alive_;
  client.playerWithSuccess(
      [this, alive, completion](const platform::Json& player) {
        // Must come before any use of this: the reply may arrive after the factory is gone, and
        // the weak pointer has expired by then.
        if (alive.expired()) return;
        setPlayer(FestPlayer::festPlayerFromDictionary(player));
        if (completion) completion();
      },
      nullptr);
}

void FestResourcesFactory::savePlayerBikes() {
  if (!player_) return;
  const auto bikes = bikesInOrder();
  const BikeInfoFactory factory(bikePowers());
  std::vector<int> types;
  for (const auto& b : bikes) {
    // Each save reports every bike again, not just new ones. A bike the catalogue has no name for
    // is reported by its type.
    if (analytics_) analytics_->bikeUnlocked(nameForBikeType(b->type()).value_or(b->type()), kTournamentBike);
    types.push_back(factory.bikeTypeWithFestType(b->type()));
  }
  if (c_.saveBikeTypes) c_.saveBikeTypes(types, *this);
  std::set<std::string> previous;
  // The stored list has to be read before the end of this method overwrites it, because the new
  // catalogue is built from the current bikes and this earlier set. Values that are not strings
  // are skipped.
  for (const auto& v : defaults().array(kOwnedBikesKey)) {
    if (v.is(platform::PlistValue::Type::String)) previous.insert(v.stringValue());
  }
  ownedBikesCatalog_ = std::make_unique<OwnedBikesCatalog>(bikes, previous);
  platform::PlistValue::Array stored;
  for (const auto& t : ownedBikesCatalog_->ownedBikes()) stored.emplace_back(t);
  defaults().set(kOwnedBikesKey, stored);
}

// Null and repeated pointers are ignored, so an observer is told once per change and a single
// removal is enough.
void FestResourcesFactory::addGemsObserver(GemObserverProtocol* observer) {
  if (observer && std::find(gemCountObservers_.begin(), gemCountObservers_.end(), observer) == gemCountObservers_.end()) {
    gemCountObservers_.push_back(observer);
  }
}

void FestResourcesFactory::removeGemsObserver(GemObserverProtocol* observer) {
  gemCountObservers_.erase(std::remove(gemCountObservers_.begin(), gemCountObservers_.end(), observer),
                           gemCountObservers_.end());
}

// Takes over only the gem count; the rest of the reply and the product id are not read. The result
// is true even without a current player.
bool FestResourcesFactory::purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string&) {
  if (player_) player_->setGemsCount(player["gems_count"].unsignedIntegerValue());
  return true;
}

}  // namespace velkor
