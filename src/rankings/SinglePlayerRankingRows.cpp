// The rows of the best-times table that a single-player ranking writes and reads.
#include <cstdio>

#include "multiplayer/data/DataHelper.hpp"
#include "platform/foundation/TextNumbers.hpp"
#include "progress/BikeGrouping.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

namespace {

// The pointer refers into the map, so it must not outlive the row it was read from. Null means the
// key is absent, which differs from a present but empty value.
const std::string* textOf(const std::map<std::string, std::string>& map, const char* key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int SinglePlayerRanking::categoryFromBike(int bikeType) {
  // Built on the first call and shared by later ones.
  static const BikeGrouping grouping;
  return BikeGrouping_groupTypeForBikeType(grouping, bikeType);
}

std::string SinglePlayerRanking::categoryStringFromBike(int bikeType) {
  char digits[16];
  // Zero-padded to three digits, so category 7 gives "007" and text order matches number order up
  // to 999.
  std::snprintf(digits, sizeof digits, "%03d", categoryFromBike(bikeType));
  return digits;
}

RDStagingDataStructure SinglePlayerRanking::entryWithRace(const DadosCorrida* race, float time, int bikeType,
                                                          const std::string& hashKey, const std::string& rangeKey) {
  // Stays unset without a race, without frames or when packing fails; the row is still built with
  // its time and bike.
  std::optional<std::string> frames;
  if (race) {
    if (const auto json = race->dataFrames()) {
      if (const auto packed = DataHelper::gzipDeflatedDataWithData(*json)) frames = DataHelper::getStringFromGZipData(*packed);
    }
  }
  return RDStagingDataStructure::entryWithKeys({{"player_id", hashKey}, {"best_time_id", rangeKey}}, time,
                                               std::move(frames),
                                               {{"bike", std::to_string(bikeType)}, {"hacker", "0"}});
}

std::shared_ptr<DadosCorrida> SinglePlayerRanking::dadosCorridaFromEntry(const std::optional<RDStagingDataStructure>& row) {
  if (!row) return nullptr;
  std::optional<platform::Bytes> json;
  if (row->data) {
    // Undoes entryWithRace in reverse: text to bytes, then inflating up to the size limit. If
    // either step fails, json stays unset and the race keeps its time and bike.
    if (const auto packed = DataHelper::getGZipDataFromString(*row->data)) {
      json = DataHelper::gzipInflate(*packed, DataHelper::kMaxInflatedBytes);
    }
  }
  const std::string* bike = textOf(row->additionalMetadata, "bike");
  // A row with no time and bike "12" becomes a race of 120 s on bike 12.
  return std::make_shared<DadosCorrida>(DadosCorrida::initWithJSONData(
      json, row->conditionKey.value_or(kMissingTime), bike ? static_cast<int>(platform::integerFromText(*bike)) : 0));
}

std::optional<RDStagingDataStructure> SinglePlayerRanking::bestBetween(const std::optional<RDStagingDataStructure>& first,
                                                                       const std::optional<RDStagingDataStructure>& second) {
  if (!first) return second;
  if (!second) return first;
  // Argument order matters on a tie: 41.2 against 41.2 returns the second. A row without a time
  // counts as 120 s, so it loses to 95 but beats 130.
  return first->conditionKey.value_or(kMissingTime) < second->conditionKey.value_or(kMissingTime) ? first : second;
}

// The time is not checked: a row without one passes and reads as 120 s elsewhere.
bool SinglePlayerRanking::validEntry(const RDStagingDataStructure& row) {
  const std::string* player = textOf(row.keys, "player_id");
  const std::string* bike = textOf(row.additionalMetadata, "bike");
  return !row.keys.empty() && player && !player->empty() && bike && !bike->empty();
}

SinglePlayerRankingEntry SinglePlayerRanking::rankingEntryFromDataStructure(const RDStagingDataStructure& row,
                                                                            const std::vector<User>& users) {
  const std::string* player = textOf(row.keys, "player_id");
  const std::string id = player ? *player : "";
  std::string name;
  // The first matching user gives the name; with no match the entry is still returned, keeping its
  // id and time.
  for (const auto& user : users) {
    if (user.getUserId() == id) {
      name = user.getName();
      break;
    }
  }
  const std::string* bike = textOf(row.additionalMetadata, "bike");
  return SinglePlayerRankingEntry::entryWithName(name, bike ? *bike : "", row.conditionKey.value_or(kMissingTime), id);
}

}  // namespace velkor
