// The chest machine as the tournaments server configures it ("machine.json"): the ruby price of a
// spin and the one news item, a plain text or a timed offer of a rarity, a star category or an
// ability. Plain values read from the parsed file; a missing or mistyped key reads as 0 or none.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.hpp"

namespace velkor {

class FestMachineOffer {
 public:
  enum Type : long { kNone = 0, kRarity = 1, kCategory = 2, kPower = 3 };
  enum class State { NoOffer, Waiting, Live, Over };

  /// None when `news` is not an object.
  static std::shared_ptr<FestMachineOffer> offerWithDictionary(const platform::Json& news);
  FestMachineOffer(std::optional<double> startsAt, std::optional<double> expiresAt, std::optional<std::string> message,
                   long type, std::optional<std::string> descriptor)
      : startsAt_(startsAt), expiresAt_(expiresAt), message_(std::move(message)), type_(type),
        descriptor_(std::move(descriptor)) {}

  const std::optional<double>& startsAt() const { return startsAt_; }
  const std::optional<double>& expiresAt() const { return expiresAt_; }
  const std::optional<std::string>& message() const { return message_; }
  long type() const { return type_; }
  const std::optional<std::string>& descriptor() const { return descriptor_; }

  /// At the network-corrected `now`; a missing date is never past.
  State stateAt(double now) const;

 private:
  std::optional<double> startsAt_;
  std::optional<double> expiresAt_;
  std::optional<std::string> message_;
  long type_ = kNone;
  std::optional<std::string> descriptor_;
};

class MachineConfiguration {
 public:
  /// The outer object of "machine.json".
  explicit MachineConfiguration(const platform::Json& file);

  unsigned long long spinPrice() const { return spinPrice_; }
  const std::shared_ptr<FestMachineOffer>& offer() const { return offer_; }

 private:
  unsigned long long spinPrice_ = 0;
  std::shared_ptr<FestMachineOffer> offer_;
};

}  // namespace velkor
