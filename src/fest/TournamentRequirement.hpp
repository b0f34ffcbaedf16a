// Which bikes a tournament lets a player enter: one of five rules read from the tournament's
// "requirements". The fest room draws nothing, so a rule names its picture and the screen that
// shows it draws that.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"

namespace velkor {

class FestBike;
class FestResourcesFactory;

/// What a requirement shows: an image (aspect-fit over the view's bounds), or a star rating.
struct RequirementPicture {
  std::string imageName;  // empty: no image
  int stars = 0;          // above 0: a star rating of that many stars, aligned 2
  std::string starImageName;
  bool empty() const { return imageName.empty() && stars <= 0; }
};

class TournamentRequirement {
 public:
  virtual ~TournamentRequirement() = default;
  virtual bool satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const = 0;
  virtual RequirementPicture pictureWithResourcesFactory(const FestResourcesFactory& catalogue) const = 0;
  virtual std::string descriptionWithResourcesFactory(const FestResourcesFactory& catalogue) const = 0;
};

class RequirementBike final : public TournamentRequirement {
 public:
  explicit RequirementBike(std::string bikeType) : bikeType_(std::move(bikeType)) {}
  const std::string& bikeType() const { return bikeType_; }
  bool satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const override;
  RequirementPicture pictureWithResourcesFactory(const FestResourcesFactory& catalogue) const override;
  std::string descriptionWithResourcesFactory(const FestResourcesFactory& catalogue) const override;

 private:
  std::string bikeType_;
};

class RequirementPower final : public TournamentRequirement {
 public:
  explicit RequirementPower(std::vector<std::string> powerTypes) : powerTypes_(std::move(powerTypes)) {}
  const std::vector<std::string>& powerTypes() const { return powerTypes_; }
  bool satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const override;
  RequirementPicture pictureWithResourcesFactory(const FestResourcesFactory& catalogue) const override;
  std::string descriptionWithResourcesFactory(const FestResourcesFactory& catalogue) const override;

 private:
  std::vector<std::string> powerTypes_;
};

class RequirementRarity final : public TournamentRequirement {
 public:
  explicit RequirementRarity(int rarity) : rarity_(rarity) {}
  int rarity() const { return rarity_; }
  bool satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const override;
  RequirementPicture pictureWithResourcesFactory(const FestResourcesFactory&) const override { return {}; }
  std::string descriptionWithResourcesFactory(const FestResourcesFactory& catalogue) const override;

 private:
  int rarity_;
};

class RequirementCategory final : public TournamentRequirement {
 public:
  static constexpr const char* kStarImageName = "blue_star_big_big.png";
  explicit RequirementCategory(std::int32_t category) : category_(category) {}
  std::int32_t category() const { return category_; }
  bool satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const override;
  RequirementPicture pictureWithResourcesFactory(const FestResourcesFactory& catalogue) const override;
  std::string descriptionWithResourcesFactory(const FestResourcesFactory& catalogue) const override;

 private:
  std::int32_t category_;
};

class RequirementNone final : public TournamentRequirement {
 public:
  bool satisfiedByBike(const FestBike&, const FestResourcesFactory&) const override { return true; }
  RequirementPicture pictureWithResourcesFactory(const FestResourcesFactory&) const override { return {}; }
  std::string descriptionWithResourcesFactory(const FestResourcesFactory&) const override { return "None"; }
};

class TournamentRequirements {
 public:
  /// From the value of "requirements": ["key", value], or an object whose first key counts; none
  /// for anything else. An unknown key gives `RequirementNone`.
  static std::shared_ptr<TournamentRequirement> requirementWithDictionary(const platform::Json& requirements);
};

}  // namespace velkor
