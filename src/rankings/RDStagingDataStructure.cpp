/*
 * Builds staging records and checks whether their keys and condition are complete.
 */
#include "rankings/RDStagingDataStructure.hpp"

namespace velkor {

RDStagingDataStructure RDStagingDataStructure::entryWithKeys(RDStagingKeys keys, std::optional<float> conditionKey,
                                                             std::optional<std::string> data,
                                                             std::map<std::string, std::string> additionalMetadata) {
  // The values follow the struct's member order, so reordering the members must be matched here.
  return {std::move(keys), conditionKey, std::move(data), std::move(additionalMetadata)};
}

bool isRDStagingEntryDataValid(const RDStagingKeys& keys, const std::optional<float>& conditionKey) {
  // A condition of 0 counts as present; only a missing one fails.
  return !keys.empty() && conditionKey.has_value();
}

}  // namespace velkor
