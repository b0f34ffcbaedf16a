// The makers of the two cards. A factory is set up with the state, creation date and save block
// to give its card and the date elapsed time is measured from; it makes its card only when the
// requirement holds: more than "give" seconds since the reference date, or the world and level
// reached. The base makes none; GiftCard5Factory and GiftCard10Factory make the $5 and $10 cards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shop/GiftCard.hpp"
#include "shop/GiftCardSettings.hpp"

namespace velkor {

class GiftCardFactory {
 public:
  GiftCardFactory(GiftCard::State state, double creationDate, double referenceDate, std::function<void()> useBlock,
                  GiftCardSettings settings, GiftCardEnvironment environment)
      : giftCardState(state), creationDate(creationDate), referenceDate(referenceDate),
        useBlock(std::move(useBlock)), settings(std::move(settings)), environment(environment) {}
  virtual ~GiftCardFactory() = default;

  /// The card, when the requirement holds at this level and world; else none.
  std::shared_ptr<GiftCard> generateNewGiftCardAtLevel(int level, int world);
  virtual std::shared_ptr<GiftCard> generateGiftCard() { return nullptr; }
  virtual bool meetsRequirementsForLevel(int, int) { return false; }

 protected:
  bool meets(const std::vector<int>& requirement, double give, int level, int world) const;
  std::shared_ptr<GiftCard> make(double lifeSpan, int discount) const;

  GiftCard::State giftCardState;
  double creationDate;
  double referenceDate;
  std::function<void()> useBlock;
  GiftCardSettings settings;
  GiftCardEnvironment environment;
};

class GiftCard5Factory final : public GiftCardFactory {
 public:
  using GiftCardFactory::GiftCardFactory;
  std::shared_ptr<GiftCard> generateGiftCard() override { return make(settings.expire5, 5); }
  bool meetsRequirementsForLevel(int level, int world) override {
    return meets(settings.requirement5, settings.give5, level, world);
  }
};

class GiftCard10Factory final : public GiftCardFactory {
 public:
  using GiftCardFactory::GiftCardFactory;
  std::shared_ptr<GiftCard> generateGiftCard() override { return make(settings.expire10, 10); }
  bool meetsRequirementsForLevel(int level, int world) override {
    return meets(settings.requirement10, settings.give10, level, world);
  }
};

}  // namespace velkor
