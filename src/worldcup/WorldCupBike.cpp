/*
 * Keeps one shared bike per row of a fixed country table, created on first use and alive for the
 * rest of the process. Each bike builds its four parts from two sources: likelihoods from the
 * remote setting or the table, and owned flags from the saved store. Lookups walk the shared bikes
 * in table order. Picking or resetting parts changes the flags in memory and then writes the
 * bike's whole flag list back.
 */
#include "worldcup/WorldCupBike.hpp"

#include <algorithm>

#include "platform/ui/Image.hpp"
#include "config/RemoteConfig.hpp"

namespace velkor {

namespace {
// Empty means the standard store.
std::optional<OrbFileSaver::Backing>& storeSlot() {
  static std::optional<OrbFileSaver::Backing> store;
  return store;
}

// Looked up on every load and save, so a store set later applies from the next access.
OrbFileSaver::Backing currentStore() { return storeSlot() ? *storeSlot() : OrbFileSaver::Backing::standard(); }

// Bikes sit behind unique pointers because their parts are created with the bike's address and
// `bikes()` hands out raw pointers. Creation loads the saved flags, so nothing in a bike's
// constructor may call `bikes()`: that would re-enter this initialiser.
std::vector<std::unique_ptr<WorldCupBike>>& shared() {
  static std::vector<std::unique_ptr<WorldCupBike>> bikes = [] {
    std::vector<std::unique_ptr<WorldCupBike>> all;
    for (const WorldCupBike::Country& c : WorldCupBike::countries()) all.push_back(std::make_unique<WorldCupBike>(&c));
    return all;
  }();
  return bikes;
}
}  // namespace

const std::array<WorldCupBike::Country, 13>& WorldCupBike::countries() {
  // Row order matters: the remote likelihood list is matched to it by position. The name is the
  // lookup key and part of the save key and image names, so renaming a country would orphan its
  // saved parts. The promotion manager's fixed countries must match these names exactly.
  static const std::array<Country, 13> table{{
      {"United States", 22, "wc_usa", "USA", "USA_DESCRIPTION", {50, 125, 167, 167}},
      {"United Kingdom", 23, "wc_england", "England", "UK_DESCRIPTION", {111, 167, 200, 1111}},
      {"Brazil", 28, "wc_brazil", "Brazil", "BRAZIL_DESCRIPTION", {143, 200, 833, 1111}},
      {"Italy", 33, "wc_italy", "Italy", "ITALY_DESCRIPTION", {200, 200, 833, 3333}},
      {"Australia", 24, "wc_australia", "Australia", "AUSTRALIA_DESCRIPTION", {200, 250, 1667, 4167}},
      {"Netherlands", 25, "wc_netherlands", "Netherlands", "NETHERLANDS_DESCRIPTION", {333, 667, 2222, 5556}},
      {"Belgium", 31, "wc_belgium", "Belgium", "BELGIUM_DESCRIPTION", {1667, 1667, 3333, 66667}},
      {"France", 26, "wc_france", "France", "FRANCE_DESCRIPTION", {833, 3333, 3333, 66667}},
      {"Argentina", 34, "wc_argentina", "Argentina", "ARGENTINA_DESCRIPTION", {1667, 3333, 16667, 66667}},
      {"Germany", 27, "wc_germany", "Germany", "GERMANY_DESCRIPTION", {2083, 3333, 66667, 66667}},
      {"Mexico", 32, "wc_mexico", "Mexico", "MEXICO_DESCRIPTION", {16667, 16667, 66667, 66667}},
      {"Spain", 29, "wc_spain", "Spain", "SPAIN_DESCRIPTION", {16667, 66667, 66667, 66667}},
      {"Japan", 30, "wc_japan", "Japan", "JAPAN_DESCRIPTION", {66667, 66667, 66667, 66667}},
  }};
  return table;
}

const std::vector<std::string>& WorldCupBike::countryKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const Country& c : countries()) k.emplace_back(c.name);
    return k;
  }();
  return keys;
}

const std::vector<int>& WorldCupBike::bikeTypes() {
  static const std::vector<int> types = [] {
    std::vector<int> t;
    for (const Country& c : countries()) t.push_back(c.bikeType);
    return t;
  }();
  return types;
}

std::map<std::string, int> WorldCupBike::bikeTypesByCountry() {
  std::map<std::string, int> m;
  for (const Country& c : countries()) m[c.name] = c.bikeType;
  return m;
}

std::map<int, std::string> WorldCupBike::countriesByBikeType() {
  std::map<int, std::string> m;
  for (const Country& c : countries()) m[c.bikeType] = c.name;
  return m;
}

std::map<std::string, std::string> WorldCupBike::printableNames() {
  std::map<std::string, std::string> m;
  for (const Country& c : countries()) m[c.name] = c.printableName;
  return m;
}

const std::map<std::string, std::string>& WorldCupBike::printableDescription() {
  // Read from the settings on the first call only; later changes to them do not show.
  static const std::map<std::string, std::string> m = [] {
    std::map<std::string, std::string> d;
    for (const Country& c : countries()) d[c.name] = RemoteConfig::sharedInstance().stringValue(c.descriptionSetting);
    return d;
  }();
  return m;
}

const std::vector<WorldCupBike*>& WorldCupBike::bikes() {
  static const std::vector<WorldCupBike*> all = [] {
    std::vector<WorldCupBike*> b;
    for (auto& bike : shared()) b.push_back(bike.get());
    return b;
  }();
  return all;
}

// The match is exact, including case and spaces; an unknown country gives null, which callers must
// check.
WorldCupBike* WorldCupBike::bikeWithCountry(const std::string& country) {
  for (WorldCupBike* b : bikes()) {
    if (b->key_ == country) return b;
  }
  return nullptr;
}

WorldCupBike* WorldCupBike::bikeWithType(int bikeType) {
  for (WorldCupBike* b : bikes()) {
    if (b->country_->bikeType == bikeType) return b;
  }
  return nullptr;
}

std::map<std::string, WorldCupBike*> WorldCupBike::bikesByCountryNames() {
  std::map<std::string, WorldCupBike*> m;
  for (WorldCupBike* b : bikes()) m[b->key_] = b;
  return m;
}

std::vector<WorldCupBike*> WorldCupBike::bikesCompleted() {
  std::vector<WorldCupBike*> done;
  for (WorldCupBike* b : bikes()) {
    if (b->complete()) done.push_back(b);
  }
  return done;
}

std::vector<int> WorldCupBike::bikeTypesCompleted() {
  std::vector<int> types;
  for (WorldCupBike* b : bikesCompleted()) types.push_back(b->country_->bikeType);
  return types;
}

std::vector<WorldCupBike*> WorldCupBike::bikesOrderedByPartsCount() {
  std::vector<WorldCupBike*> all = bikes();
  // Only completeness is compared, and the stable sort keeps table order within both groups. With
  // just Brazil and Japan complete, the list starts Brazil, Japan, United States. The sort works
  // on a copy, leaving the cached list alone.
  std::stable_sort(all.begin(), all.end(), [](WorldCupBike* a, WorldCupBike* b) { return a->complete() && !b->complete(); });
  return all;
}

platform::PlistValue WorldCupBike::likelihoods() { return RemoteConfig::sharedInstance().value("wcBikeLikelihoods"); }

// All or nothing: one missing country, short row or unusable number discards the whole remote list
// in favour of the table, so remote and built-in likelihoods never mix. Numbers after the fourth
// in a row are ignored.
std::map<std::string, WorldCupBike::Likelihoods> WorldCupBike::likelihoodsByCountryNames(const platform::PlistValue& remote) {
  std::map<std::string, Likelihoods> table;
  bool usable = remote.is(platform::PlistValue::Type::Array) && remote.size() == countries().size();
  for (std::size_t i = 0; usable && i < countries().size(); ++i) {
    const platform::PlistValue& entry = remote.at(i);
    if (!entry.is(platform::PlistValue::Type::Array) || entry.size() < 4) {
      usable = false;
      break;
    }
    Likelihoods l{};
    for (std::size_t p = 0; p < 4; ++p) {
      const platform::PlistValue& n = entry.at(p);
      // The range is that of an unsigned 32-bit integer, so the cast below cannot lose anything.
      const auto whole = n.isNumber() ? n.integerIn(0, 0xFFFFFFFFLL) : std::nullopt;
      if (!whole) {
        usable = false;
        // Leaves only the inner loop; the half-filled row is still stored, but `usable` ends the
        // outer loop and the table is cleared.
        break;
      }
      l[p] = static_cast<std::uint32_t>(*whole);
    }
    table[countries()[i].name] = l;
  }
  if (usable) return table;
  table.clear();
  for (const Country& c : countries()) table[c.name] = c.likelihoods;
  return table;
}

std::map<std::string, WorldCupBike::Likelihoods> WorldCupBike::likelihoodsByCountryNames() {
  return likelihoodsByCountryNames(likelihoods());
}

// Bikes already loaded keep their flags until `restoreAll` reads them from the new store.
void WorldCupBike::useStore(std::optional<OrbFileSaver::Backing> store) {
  storeSlot().reset();
  if (store) storeSlot().emplace(*store);
}

void WorldCupBike::restoreAll() {
  for (WorldCupBike* b : bikes()) b->restoreAttributes();
}

// Clears memory and store together, bike by bike; a later restore from the same store therefore
// does not bring the parts back.
void WorldCupBike::resetAll() {
  for (WorldCupBike* b : bikes()) {
    for (const auto& p : b->parts_) p->setHasPart(false);
    b->persistAttributes();
  }
}

WorldCupBike::WorldCupBike(const Country* country) : country_(country), key_(country->name) { restoreAttributes(); }

// For Brazil this is "WorldCupBike Parts Brazil". Loading and saving must share it.
std::string WorldCupBike::bikeKey() const { return std::string("WorldCupBike Parts ") + key_; }

void WorldCupBike::restoreAttributes() {
  // Starts with nothing owned, which is also the outcome when no value is stored or the stored one
  // is not an array.
  std::array<bool, 4> owned{};
  const auto stored = OrbFileSaver::recoverValueWithKey(bikeKey(), true, currentStore());
  // A shorter list leaves its missing flags not owned.
  if (stored && stored->is(platform::PlistValue::Type::Array)) {
    for (std::size_t i = 0; i < 4 && i < stored->size(); ++i) owned[i] = stored->at(i).boolValue();
  }
  // Copied out because the map is a temporary. The key is always present, as both the remote and
  // the fallback path fill in every country.
  const Likelihoods l = likelihoodsByCountryNames()[key_];
  // The list is rebuilt, so code holding parts from before a restore should fetch them again.
  parts_.clear();
  // The index ties together a part's likelihood, its position and its saved flag.
  for (std::uint32_t i = 0; i < 4; ++i) parts_.push_back(BikePart::partWithBike(this, l[i], i, owned[i]));
}

// Writes the flags in part order, the order in which they are read back.
void WorldCupBike::persistAttributes() const {
  platform::PlistValue::Array flags;
  for (const auto& p : parts_) flags.emplace_back(p->hasPart());
  (void)OrbFileSaver::saveValue(platform::PlistValue(std::move(flags)), bikeKey(), true, currentStore());
}

// The part must be in this bike's current list: saving reads the flags from that list, not from
// the argument.
void WorldCupBike::partPicked(BikePart& part) {
  part.setHasPart(true);
  persistAttributes();
}

bool WorldCupBike::complete() const {
  return std::all_of(parts_.begin(), parts_.end(), [](const auto& p) { return p->hasPart(); });
}

int WorldCupBike::rarity() const {
  int r = 1;
  for (const auto& p : parts_) r = std::max(r, p->rarity());
  return r;
}

// Looks only at parts still missing. With missing parts of rarity 2 and 3 the result is 3, which
// puts the promotion on the rare machine; with none missing it stays at the floor of 1.
int WorldCupBike::maxLockedRarity() const {
  int r = 1;
  for (const auto& p : parts_) {
    if (!p->hasPart()) r = std::max(r, p->rarity());
  }
  return r;
}

std::string WorldCupBike::printableDescriptionText() const {
  const auto& d = printableDescription();
  // Uses `find` because the shared map is const; a country without an entry gives an empty text.
  const auto it = d.find(key_);
  return it == d.end() ? std::string() : it->second;
}

// The key goes into the file name unchanged, spaces included: "United States.png".
std::shared_ptr<platform::ui::Image> WorldCupBike::flagImage() const { return platform::ui::Image::named(key_ + ".png"); }

std::shared_ptr<platform::ui::Image> WorldCupBike::bikeImage() const {
  return platform::ui::Image::named("moto_" + key_ + ".png");
}

}  // namespace velkor
