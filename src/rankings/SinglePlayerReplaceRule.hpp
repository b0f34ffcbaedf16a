// The replace rule of the single-player best times: a record flagged as cheating ("hacker" "1")
// on either side is always replaced, otherwise only a strictly lower time replaces the stored one.
#pragma once

#include "rankings/RDStagingDataStructure.hpp"

namespace velkor {

inline bool singlePlayerReplaceRule(const RDStagingDataStructure& existing, const RDStagingDataStructure& candidate) {
  const auto flagged = [](const RDStagingDataStructure& record) {
    const auto it = record.additionalMetadata.find("hacker");
    return it != record.additionalMetadata.end() && it->second == "1";
  };
  if (flagged(existing) || flagged(candidate)) return true;
  return candidate.conditionKey.value_or(0) < existing.conditionKey.value_or(0);
}

}  // namespace velkor
