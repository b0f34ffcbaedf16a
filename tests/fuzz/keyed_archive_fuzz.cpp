// Fuzz target for the keyed-archive reader: any bytes are refused with a message or give the
// allowed objects, never a crash, whatever the references and classes they claim.
#include <cstdlib>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"

namespace {
using namespace velkor::platform;

// Holds what it decodes weakly: a damaged archive may describe cycles, and this target checks
// decoding, not who owns whom.
struct Node : Archivable {
  std::weak_ptr<Node> left, right;
  std::vector<std::weak_ptr<Node>> children;
  std::string archiveClassName() const override { return "Node"; }
  void encode(KeyedArchiver&) const override {}
  bool decode(KeyedUnarchiver& u) override {
    (void)u.decode("value");
    (void)u.decodeString("name");
    left = u.decodeObject<Node>("left");
    right = u.decodeObject<Node>("right");
    for (auto& c : u.decodeObjects<Node>("children")) children.push_back(c);
    return true;
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = KeyedUnarchiver::unarchive<Node>({data, size}, {KeyedUnarchiver::allow<Node>("Node")});
  if (!read && read.error().message.empty()) std::abort();
  return 0;
}
