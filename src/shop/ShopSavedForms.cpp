// The shop's two saved forms: the 43-entry array inside the progress, and the encrypted record
// "shopSavedFileInformation" of 35 flags; restoring with the rules by array length and file
// version, the fresh state, and the one-bike rule. While a granted purchase may still wait
// unfinished in the store, the array carries its transaction id in a 44th entry, written with the
// grant itself, so the store's next delivery of it is finished without a second grant; readers
// of 43 entries pass over it.
#include <iterator>

#include "platform/foundation/PlistValue.hpp"
#include "progress/Records.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

using F = ShopFlag;
using platform::PlistValue;

constexpr const char* kRecordKey = "shopSavedFileInformation";
// Size of the array without the optional transaction entry. Positions are a saved format, so
// moving or reusing one would change what existing saves mean.
constexpr std::size_t kArrayEntries = 43;
// Positions that hold something other than a flag: four counters and, at 33, the price dictionary.
// They fill the gaps in kArrayFlags, so the two lists together cover 0 to 42 without overlap.
enum Counter : std::size_t { kRetries = 4, kBonusStars = 5, kSpent = 9, kLevelsPlayed = 10, kPrices = 33 };
// Equal to kArrayEntries because toArray appends the ids right behind the fixed entries; the two
// constants have to stay in step.
constexpr std::size_t kGrantedTransactions = 43;
// Bounds what a restore keeps in memory: once 64 ids are accepted, the rest of the saved list is
// passed over.
constexpr std::size_t kMaxGrantedTransactionsRead = 64;

// Entries of the shop array that carry a flag, by position.
constexpr std::pair<std::size_t, F> kArrayFlags[] = {
    {0, F::comprouSuperNivlo},     {1, F::comprouNivloGirl},     {2, F::comprouKidsMode},   {3, F::comprouNoAds},
    {6, F::useSuperNivlo},         {7, F::useNivloGirl},         {8, F::useKidsMode},       {11, F::comprouMagicNivlo},
    {12, F::useMagicNivlo},        {13, F::comprouNinjaBike},    {14, F::comprouCopBike},   {15, F::comprouRetroBike},
    {16, F::useNinjaBike},         {17, F::useCopBike},          {18, F::useRetroBike},     {19, F::comprouEasyBike},
    {20, F::comprouBronzeBike},    {21, F::comprouSilverBike},   {22, F::comprouGoldBike},  {23, F::comprouAcrobaticBike},
    {24, F::comprouBeatBike},      {25, F::comprouSpamBike},     {26, F::useEasyBike},      {27, F::useBronzeBike},
    {28, F::useSilverBike},        {29, F::useGoldBike},         {30, F::useAcrobaticBike}, {31, F::useBeatBike},
    {32, F::useSpamBike},          {34, F::comprouHill},         {35, F::comprouBeach},     {36, F::comprouSavana},
    {37, F::comprouDesert2},       {38, F::comprouArctic2},      {39, F::comprouDunes2},    {40, F::comprouHills2},
    {41, F::comprouUltraBike},     {42, F::useUltraBike},
};

// The encrypted record, in the order it is written.
constexpr std::pair<const char*, F> kRecord[] = {
    {"comprouUltraBikeKey", F::comprouUltraBike},
    {"useUltraBikeKey", F::useUltraBike},
    {"comprouZombieBikeKey", F::comprouZombieBike},
    {"useZombieBikeKey", F::useZombieBike},
    {"comprouConstructorBikeKey", F::comprouConstructorBike},
    {"useConstructorBikeKey", F::useConstructorBike},
    {"comprouHalloweenBikeKey", F::comprouHalloweenBike},
    {"useHalloweenBikeKey", F::useHalloweenBike},
    {"comprouThanksgivingBikeKey", F::comprouThanksgivingBike},
    {"useThanksgivingBikeKey", F::useThanksgivingBike},
    {"comprouXmasBikeKey", F::comprouXmasBike},
    {"useXmasBikeKey", F::useXmasBike},
    {"comprouEasterBikeKey", F::comprouEasterBike},
    {"useEasterBikeKey", F::useEasterBike},
    {"comprouDailyBikeKey", F::comprouDailyBike},
    {"useDailyBikeKey", F::useDailyBike},
    {"comprouBeach2", F::comprouBeach2},
    {"comprouSavanna2", F::comprouSavanna2},
    {"useUSABikeKey", F::useUSABike},
    {"useUKBikeKey", F::useUKBike},
    {"useAustraliaBikeKey", F::useAustraliaBike},
    {"useNetherlandsBikeKey", F::useNetherlandsBike},
    {"useFranceBikeKey", F::useFranceBike},
    {"useGermanyBikeKey", F::useGermanyBike},
    {"useBrazilBikeKey", F::useBrazilBike},
    {"useSpainBikeKey", F::useSpainBike},
    {"useJapanBikeKey", F::useJapanBike},
    {"useBelgiumBikeKey", F::useBelgiumBike},
    {"useItalyBikeKey", F::useItalyBike},
    {"useArgentinaBikeKey", F::useArgentinaBike},
    {"useMexicoBikeKey", F::useMexicoBike},
    {"useBikeInfoKey", F::useBikeInfo},
    {"comprouTouchdownBikeKey", F::comprouTouchdownBike},
    {"comprou4thJulyBikeKey", F::comprou4thJulyBike},
    {"use4thJulyBikeKey", F::use4thJulyBike},
};
static_assert(std::size(kRecord) == 35);

// Lets inicia tell a flag from an entry of another type, such as a string, which it then treats as
// not owned.
bool isFlagValue(const PlistValue& v) {
  return v.type() == PlistValue::Type::Boolean || v.type() == PlistValue::Type::Integer ||
         v.type() == PlistValue::Type::Real;
}

}  // namespace

// Overwrites 43 false entries by position. Although const, it also writes the encrypted record, so
// taking the array saves both forms.
platform::PlistValue::Array ShopViewController::toArray() const {
  PlistValue::Array a(kArrayEntries, PlistValue(false));
  for (const auto& [entry, f] : kArrayFlags) a[entry] = flag(f);
  a[kRetries] = estoqueDeRetry_;
  a[kBonusStars] = estrelasBonus_;
  a[kSpent] = gasto_;
  a[kLevelsPlayed] = levelsPlayed_;
  PlistValue::Dictionary prices;
  for (const auto& [id, text] : dictionaryOfPrices_) prices[id] = text;
  a[kPrices] = PlistValue(std::move(prices));
  // An empty list adds nothing and the array stays at 43 entries; with two ids waiting it has 44,
  // the last being an array of two strings.
  if (!grantedTransactions_.empty()) {
    PlistValue::Array ids;
    for (const std::string& id : grantedTransactions_) ids.emplace_back(id);
    a.emplace_back(std::move(ids));
  }
  saveUltraBikeInformation();
  return a;
}

void ShopViewController::saveUltraBikeInformation() const {
  PlistValue::Dictionary record;
  for (const auto& [key, f] : kRecord) record[key] = flag(f);
  // A failed write is not reported: the next save writes the record again.
  OrbFileSaver::saveValue(PlistValue(std::move(record)), kRecordKey, true, fileSaver());
}

// inicia calls this after reading the array, so the record has the last word on flags stored in
// both, such as comprouUltraBike at entry 41. The zombie flags are cleared first so that they end
// false when no record can be read.
void ShopViewController::recoverUltraBikeInfo() {
  const std::optional<PlistValue> record = OrbFileSaver::recoverValueWithKey(kRecordKey, true, fileSaver());
  setComprouZombieBike(false);
  setUseZombieBike(false);
  if (!record || record->type() != PlistValue::Type::Dictionary) {
    // Without a readable record the ultra bike flags are dropped, even if entries 41 and 42 had
    // just set them; the paid edition keeps them.
    if (!paidEdition()) {
      setComprouUltraBike(false);
      setUseUltraBike(false);
    }
    return;
  }
  for (const auto& [key, f] : kRecord) setFlag(f, (*record)[key].boolValue());
}

// A block of bikes the array is too short for is skipped and its flags keep their values: 13
// entries restore positions 0 to 12 and leave the flags of 13 to 32 alone.
void ShopViewController::inicia(const platform::PlistValue::Array& array, int versaoDoArquivo) {
  const std::size_t n = array.size();
  // The last counter sits at entry 10, so a shorter array cannot hold them all. Neither it nor the
  // record is read then, but the steps after the branch still run.
  if (n < 11) {
    generalEvent("Erro: Loja faltando elementos");
  } else {
    // Both bounds are inclusive, and the array is indexed unchecked, so n has to be tested before
    // the call.
    auto read = [&](std::size_t first, std::size_t last) {
      for (const auto& [entry, f] : kArrayFlags) {
        if (entry >= first && entry <= last) setFlag(f, array[entry].boolValue());
      }
    };
    read(0, 10);
    // A counter that is not a number in its range keeps its value, as a missing one does.
    auto count = [&array](std::size_t entry, int& field) {
      if (const auto v = array[entry].integerIn(0, Records::kMaxCount)) field = static_cast<int>(*v);
    };
    count(kRetries, estoqueDeRetry_);
    count(kBonusStars, estrelasBonus_);
    count(kSpent, gasto_);
    count(kLevelsPlayed, levelsPlayed_);
    if (n >= 13) read(11, 12);
    if (n >= 19) read(13, 18);
    if (n >= 33) read(19, 32);
    // Saved prices are taken only when none are held, so they do not replace those in memory. An
    // array that ends before entry 33 empties the dictionary.
    if (n < 34) {
      dictionaryOfPrices_.clear();
    } else if (dictionaryOfPrices_.empty()) {
      for (const auto& [id, text] : array[kPrices].dictionaryValue()) dictionaryOfPrices_[id] = text.stringValue();
    }
    const F packs[] = {F::comprouHill, F::comprouBeach, F::comprouSavana, F::comprouDesert2, F::comprouArctic2, F::comprouDunes2};
    // Unlike a skipped bike block, a pack beyond the end becomes false: with 36 entries, 34 and 35
    // are read and the remaining four packs are cleared.
    for (std::size_t i = 0; i < std::size(packs); ++i) setFlag(packs[i], 34 + i < n && array[34 + i].boolValue());
    setComprouHills2(n >= 41 && isFlagValue(array[40]) && array[40].boolValue());
    // The pair is accepted or refused as one: a string at 42 makes both flags false here even if
    // 41 holds true.
    const bool ultraReadable = n >= 43 && isFlagValue(array[41]) && isFlagValue(array[42]);
    setComprouUltraBike(ultraReadable && array[41].boolValue());
    setUseUltraBike(ultraReadable && array[42].boolValue());
    // Has to follow the counters: a version 17 file with 0 retries gets 3, while a version 18 file
    // keeps its 0.
    if (versaoDoArquivo < 18 && estoqueDeRetry_ == 0) estoqueDeRetry_ = 3;
    grantedTransactions_.clear();
    if (n > kGrantedTransactions) {
      for (const PlistValue& id : array[kGrantedTransactions].arrayValue()) {
        if (id.type() != PlistValue::Type::String || id.stringValue().empty()) continue;
        // Tested after the type check, so skipped entries do not use up the limit.
        if (grantedTransactions_.size() == kMaxGrantedTransactionsRead) break;
        grantedTransactions_.push_back(id.stringValue());
      }
    }
    recoverUltraBikeInfo();
    // Comes after both forms are restored, because the record can add a second use flag to one set
    // from the array.
    validateEquippedBikes();
  }
  // Before the store hears of the shop: it delivers what it still holds as soon as it does.
  keepGrantedTransactionsStillQueued();
  waitingToOffer_ = "nada";
  countingDownToOffer_ = false;
  registerPurchaseObserver();
  isDoingAnimation_ = false;
  pendingAnimationList_.clear();
}

void ShopViewController::reset() {
  estoqueDeRetry_ = 3;
  waitingToOffer_ = "nada";
  countingDownToOffer_ = false;
  registerPurchaseObserver();
  requestProductData();
  dictionaryOfPrices_.clear();
  isDoingAnimation_ = false;
  pendingAnimationList_.clear();
}

// useDailyBike is left out of the count, so it may stand beside one other flag. With two others
// set, nothing tells which bike was meant, and all use flags are cleared, useDailyBike included.
void ShopViewController::validateEquippedBikes() {
  int set = 0;
  // Relies on ShopFlag keeping the use flags together at its end; another kind of flag placed
  // there would be counted and wiped with them.
  for (std::size_t i = kFirstUseFlag; i < kShopFlagCount; ++i) {
    if (static_cast<F>(i) != F::useDailyBike && flags_[i]) ++set;
  }
  if (set >= 2) setAllUseItemToNo();
}

void ShopViewController::setAllUseItemToNo() {
  for (std::size_t i = kFirstUseFlag; i < kShopFlagCount; ++i) flags_[i] = false;
}

// useDailyBike counts here, unlike in validateEquippedBikes. True is how the shop expresses that
// the classic bike is ridden, as that bike has no flag in this range.
bool ShopViewController::noBikeSelected() const {
  for (std::size_t i = kFirstUseFlag; i < kShopFlagCount; ++i) {
    if (flags_[i]) return false;
  }
  return true;
}

}  // namespace velkor
