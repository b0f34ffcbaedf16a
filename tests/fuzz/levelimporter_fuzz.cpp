// Fuzz target for the binary level reader: any bytes are either refused with a message or give
// a level that writes back to the same bytes (less the unread header words and any partial
// trailing record) and reads again to the same level.
#include "userlevels/LevelExporter.hpp"
#include "userlevels/LevelImporter.hpp"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const auto read = LevelImporter::levelFromData({data, size});
  if (!read) {
    if (read.error().message.empty()) std::abort();
    return 0;
  }
  const auto& level = read.value();
  const std::vector<std::uint8_t> written = LevelExporter::dataFromLevel(*level);
  const std::size_t kept = LevelImporter::kHeaderSize +
                           LevelImporter::kBoardRecordSize * static_cast<std::size_t>(level->numberOfBoards());
  if (written.size() != kept || kept > size) std::abort();
  if (std::memcmp(written.data() + 8, data + 8, kept - 8) != 0) std::abort();
  const auto again = LevelImporter::levelFromData(written);
  if (!again || LevelExporter::dataFromLevel(*again.value()) != written) std::abort();
  return 0;
}
