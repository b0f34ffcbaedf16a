// The shop's owned (`comprou…`) and in-use (`use…`) flags, one list so that the saved forms, the
// accessors and the equip rules all name the same fields.
#pragma once

#include <cstddef>

namespace velkor {

// Each entry carries the field name and the same name with a capital, because the preprocessor can
// paste tokens but cannot change case: setComprouNoAds needs the second form. A user passes its
// own two-argument macro as X and gets one expansion per flag, in this order. Every line but the
// last must end in a backslash, and a // comment inside the list would swallow the entries after
// it.
#define VELKOR_SHOP_OWNED_FLAGS(X)                                                                          \
  X(comprouSuperNivlo, ComprouSuperNivlo) X(comprouNivloGirl, ComprouNivloGirl) X(comprouKidsMode, ComprouKidsMode) \
  X(comprouNoAds, ComprouNoAds) X(comprouMagicNivlo, ComprouMagicNivlo) X(comprouNinjaBike, ComprouNinjaBike)     \
  X(comprouCopBike, ComprouCopBike) X(comprouRetroBike, ComprouRetroBike) X(comprouEasyBike, ComprouEasyBike)     \
  X(comprouBronzeBike, ComprouBronzeBike) X(comprouSilverBike, ComprouSilverBike) X(comprouGoldBike, ComprouGoldBike) \
  X(comprouAcrobaticBike, ComprouAcrobaticBike) X(comprouBeatBike, ComprouBeatBike) X(comprouSpamBike, ComprouSpamBike) \
  X(comprouHill, ComprouHill) X(comprouBeach, ComprouBeach) X(comprouSavana, ComprouSavana)                       \
  X(comprouDesert2, ComprouDesert2) X(comprouArctic2, ComprouArctic2) X(comprouDunes2, ComprouDunes2)             \
  X(comprouHills2, ComprouHills2) X(comprouBeach2, ComprouBeach2) X(comprouSavanna2, ComprouSavanna2)             \
  X(comprouUltraBike, ComprouUltraBike) X(comprouZombieBike, ComprouZombieBike)                                   \
  X(comprouConstructorBike, ComprouConstructorBike) X(comprouHalloweenBike, ComprouHalloweenBike)                 \
  X(comprouThanksgivingBike, ComprouThanksgivingBike) X(comprouXmasBike, ComprouXmasBike)                         \
  X(comprouEasterBike, ComprouEasterBike) X(comprouDailyBike, ComprouDailyBike)                                   \
  X(comprouTouchdownBike, ComprouTouchdownBike) X(comprou4thJulyBike, Comprou4thJulyBike)

// Not a mirror of the owned list. No-ads and the worlds can be owned but not ridden, and the
// country bikes have a use flag without an owned one. The touchdown bike has no flag here either:
// its grant sets useBikeInfo and records type 72 as the selected bike.
#define VELKOR_SHOP_USE_FLAGS(X)                                                                             \
  X(useSuperNivlo, UseSuperNivlo) X(useNivloGirl, UseNivloGirl) X(useKidsMode, UseKidsMode)                       \
  X(useMagicNivlo, UseMagicNivlo) X(useNinjaBike, UseNinjaBike) X(useCopBike, UseCopBike)                         \
  X(useRetroBike, UseRetroBike) X(useEasyBike, UseEasyBike) X(useBronzeBike, UseBronzeBike)                       \
  X(useSilverBike, UseSilverBike) X(useGoldBike, UseGoldBike) X(useAcrobaticBike, UseAcrobaticBike)               \
  X(useBeatBike, UseBeatBike) X(useSpamBike, UseSpamBike) X(useUltraBike, UseUltraBike)                           \
  X(useZombieBike, UseZombieBike) X(useConstructorBike, UseConstructorBike) X(useHalloweenBike, UseHalloweenBike) \
  X(useThanksgivingBike, UseThanksgivingBike) X(useXmasBike, UseXmasBike) X(useEasterBike, UseEasterBike)         \
  X(useDailyBike, UseDailyBike) X(use4thJulyBike, Use4thJulyBike) X(useBikeInfo, UseBikeInfo)                     \
  X(useUSABike, UseUSABike) X(useUKBike, UseUKBike) X(useAustraliaBike, UseAustraliaBike)                         \
  X(useNetherlandsBike, UseNetherlandsBike) X(useFranceBike, UseFranceBike) X(useGermanyBike, UseGermanyBike)     \
  X(useBrazilBike, UseBrazilBike) X(useSpainBike, UseSpainBike) X(useJapanBike, UseJapanBike)                     \
  X(useBelgiumBike, UseBelgiumBike) X(useMexicoBike, UseMexicoBike) X(useItalyBike, UseItalyBike)                 \
  X(useArgentinaBike, UseArgentinaBike)

// Owned flags come first and use flags follow, numbered from 0 without gaps, so a flag's value can
// serve as an array index. The 34 owned flags take 0 to 33 and the 37 use flags take 34 to 70.
enum class ShopFlag : std::size_t {
// Only the first spelling becomes an enumerator; the capitalised one is dropped here.
#define VELKOR_SHOP_FLAG_ENUM(name, Name) name,
  VELKOR_SHOP_OWNED_FLAGS(VELKOR_SHOP_FLAG_ENUM) VELKOR_SHOP_USE_FLAGS(VELKOR_SHOP_FLAG_ENUM)
#undef VELKOR_SHOP_FLAG_ENUM
  count
};

// The closing enumerator count equals the number of flags before it, 71 with the present lists,
// and grows by itself when an entry is added.
inline constexpr std::size_t kShopFlagCount = static_cast<std::size_t>(ShopFlag::count);
// Marks the border between the two groups, 34 at present. It names useSuperNivlo, so that entry
// has to stay first in the use list.
inline constexpr std::size_t kFirstUseFlag = static_cast<std::size_t>(ShopFlag::useSuperNivlo);

/// The owned flag of a bike type (1–21, 72, 73), or none.
bool ownedFlagOfBikeType(int bikeType, ShopFlag& flag);
/// The in-use flag of a bike type (1–34, 73), or none; 72 and the tournament bikes have none.
bool useFlagOfBikeType(int bikeType, ShopFlag& flag);

}  // namespace velkor
