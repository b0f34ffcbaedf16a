// One record of a staging table: the key values that name its row, the ordering number the cloud
// table's condition compares, an optional text payload and a few metadata texts. The store knows
// nothing of what they mean; its owner decides, through a replace rule, whether a new record
// beats a stored one with the same keys.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velkor {

/// Key name → key value.
using RDStagingKeys = std::map<std::string, std::string>;

struct RDStagingDataStructure {
  RDStagingKeys keys;
  std::optional<float> conditionKey;
  std::optional<std::string> data;
  /// Metadata name → text.
  std::map<std::string, std::string> additionalMetadata;

  static RDStagingDataStructure entryWithKeys(RDStagingKeys keys, std::optional<float> conditionKey,
                                              std::optional<std::string> data,
                                              std::map<std::string, std::string> additionalMetadata);

  bool operator==(const RDStagingDataStructure&) const = default;
};

/// Whether a record can be uploaded: at least one key and a condition.
bool isRDStagingEntryDataValid(const RDStagingKeys& keys, const std::optional<float>& conditionKey);

/// The owner's replace rule: (stored record, candidate with the same keys) → true when the
/// candidate is to replace the stored one. Called on whatever thread asks the store.
using RDStagingCriteria =
    std::function<bool(const RDStagingDataStructure& existing, const RDStagingDataStructure& candidate)>;

}  // namespace velkor
