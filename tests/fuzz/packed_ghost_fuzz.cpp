// Fuzz target for packed ghost samples: any bytes, carried as Latin-1 text the way a cloud item
// carries them, either unpack into at most a race's worth of valid samples or do not unpack.
#include <cstdlib>

#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const auto samples = SerializedClassesHelper::convertStringToDataPoint(DataHelper::getStringFromGZipData({data, size}));
  if (!samples) return 0;
  if (samples->size() > SerializedClassesHelper::kMaxSamples) std::abort();
  for (const DataPoints& p : *samples) {
    if (!SerializedClassesHelper::isValid(p)) std::abort();
  }
  // Packing what was read and unpacking it again gives as many samples.
  const auto again = SerializedClassesHelper::convertStringToDataPoint(SerializedClassesHelper::convertDataPointsArrayToData(*samples));
  if (!samples->empty() && (!again || again->size() != samples->size())) std::abort();
  return 0;
}
