// Fuzz target for the progress loader: any bytes as the save file's main copy are read through
// the save file and restored into the progress records and the shop. Every answer the menus show
// then stays in the range the game could have stored, and what the game saves next reads back
// to the same progress.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/foundation/PropertyList.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "shop/ShopViewController.hpp"

namespace {

using namespace velkor;
using platform::PlistValue;

void check(bool ok) {
  if (!ok) std::abort();
}

// The records and the sound volumes as the application restores them.
class Restored final : public SaveFileServices {
 public:
  explicit Restored(Records& records) : records_(records) {}
  PlistValue::Array serializeRecords() override { return records_.serialize().arrayValue(); }
  void initRecords(const PlistValue::Array& progress) override { records_.inicia(PlistValue(progress)); }
  void resetRecords() override { records_.reset(); }
  void hasRecordsInformation(bool) override {}
  float soundMusicVolume() override { return music; }
  float soundFXVolume() override { return fx; }
  void setSoundMusicVolumeController(float v) override { music = v; }
  void setSoundFXVolumeController(float v) override { fx = v; }
  float music = 1, fx = 1;

 private:
  Records& records_;
};

// Records, shop and settings restored from one save array (none: both copies unreadable).
struct Loaded {
  ShopViewController shop;
  Records records{environment(shop)};
  Restored services{records};
  SaveSettings settings;

  explicit Loaded(const std::optional<PlistValue::Array>& array) {
    SaveFile::restore(array, settings, services, false);
  }
  static Records::Environment environment(ShopViewController& shop) {
    Records::Environment e;
    e.shop = &shop;
    e.existeMundo = [](int world) { return world <= 14; };
    e.random = [] { return 7u; };
    return e;
  }
  PlistValue::Array saved() {
    return SaveFile::buildArray(services.serializeRecords(), settings, services.music, services.fx);
  }
};

void checkRanges(Loaded& l) {
  const Records& r = l.records;
  for (int world = 1; world <= Records::kWorlds; ++world) {
    const int stars = r.nEstrelasMundo(world);
    check(stars >= 0 && stars <= Records::kLevels * Records::kMaxStars);
    check(r.vezesJogadasMundo(world) >= 0);
    (void)r.isUnlockedMundo(world);
    for (int level = 1; level <= Records::kLevels; ++level) {
      const float time = r.melhorTempoFase(level, world);
      check(time >= 0 && time <= Records::kNoBestTime);
      const float fuel = r.bestFuelOfLevel(level, world);
      check(fuel >= 0 && fuel <= Records::kFullFuel);
      check(r.playsSinceLastStarOfLevel(level, world) >= 0);
    }
  }
  check(r.nEstrelas() >= 0 && r.vezesJogadas() >= 0);
  check(r.nActive() >= 1 && r.testGroupNotifications() >= 0 && r.testGroupNotifications() <= 1);
  check(r.unbeatenLevels() >= 0 && r.missing3Stars() >= 0);
  (void)r.getNotificationMessage();
  (void)r.festUnlockMessage();
  check(l.services.music >= 0 && l.services.music <= 1 && l.services.fx >= 0 && l.services.fx <= 1);
  check(l.shop.estoqueDeRetry() >= 0 && l.shop.estrelasBonus() >= 0 && l.shop.gasto() >= 0 &&
        l.shop.levelsPlayed() >= 0);
}

const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    auto p = std::filesystem::temp_directory_path() / ("velkor-progress-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SaveFile save(folder());
  {
    std::ofstream out(save.filePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Loaded first(save.getDataFromFile());
  checkRanges(first);

  // What the game writes next restores to the same progress; only the load count moves on.
  const PlistValue saved(first.saved());
  const auto written = platform::PropertyList::serialize(saved, platform::PropertyList::Format::Xml);
  if (!written) return 0;  // e.g. a date in the shop's array that the writer refuses
  const auto reread = platform::PropertyList::parse(written.value());
  check(reread && reread->is(PlistValue::Type::Array));
  Loaded second(reread->arrayValue());
  checkRanges(second);
  PlistValue expected = saved, again(second.saved());
  const int loads = first.records.nActive();
  expected.array()[0].array()[6] = loads < Records::kMaxCount ? loads + 1 : loads;
  // Compared as written, so a NaN kept in the shop's array counts as itself.
  const auto expectedText = platform::PropertyList::serialize(expected, platform::PropertyList::Format::Xml);
  const auto againText = platform::PropertyList::serialize(again, platform::PropertyList::Format::Xml);
  check(expectedText && againText && expectedText.value() == againText.value());
  return 0;
}
