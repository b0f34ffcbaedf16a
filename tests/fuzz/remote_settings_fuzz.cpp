// Fuzz target for the downloaded settings files: the remote settings read as JSON and as XML, and
// the A/B file. Any bytes are refused or applied without failing; a document nested however deep
// is refused, never a stack overflow.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "config/ABTestManagerVelkor.hpp"
#include "config/KTJSONRemoteConfig.hpp"
#include "config/KTXMLRemoteConfig.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"

namespace {

using namespace velkor;

// One of each reader for the whole run, over a folder of its own that nothing else writes.
struct Readers {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velkor-fuzz-settings-" + std::to_string(::getpid()));
  platform::UserDefaults defaults{folder / "defaults.plist"};
  platform::NotificationCenter center;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::RunLoop loop{clock};
  platform::HttpSession session;
  AsyncronousConnection channel{session, loop};
  KTJSONRemoteConfig json{environment()};
  KTXMLRemoteConfig xml{environment()};
  std::unique_ptr<ABTestManagerVelkor> ab;

  Readers() {
    std::filesystem::create_directories(folder);
    ABTestManagerVelkor::Environment e;
    e.channel = &channel;
    e.loop = &loop;
    e.notifications = &center;
    e.documents = folder;
    e.address = "";
    e.sendEvent = [](const std::string&, const platform::PlistValue::Dictionary&) {};
    // Fixed but moving, so every draw lands (a draw refuses values outside its range).
    e.random32 = [n = 0u]() mutable { return n += 0x9e3779b9u; };
    ab = std::make_unique<ABTestManagerVelkor>(e);
  }
  KTBaseRemoteConfig::Environment environment() {
    KTBaseRemoteConfig::Environment e;
    e.session = &session;
    e.loop = &loop;
    e.defaults = &defaults;
    e.notifications = &center;
    e.clock = clock;
    return e;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Readers readers;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto settings = readers.json.parseDownloadedData(text)) {
    readers.json.applyMapping(*settings);
  }
  if (const auto settings = readers.xml.parseDownloadedData(text)) {
    readers.xml.applyMapping(*settings);
  }
  readers.ab->dataReceived(text);
  return 0;
}
