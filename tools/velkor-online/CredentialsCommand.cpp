// `credentials [--paid]`: makes sure the installation of the data root has cloud credentials, as
// the game's first cloud call does: registers the device and fetches temporary credentials from
// the credential host when needed, else reuses what the keychain kept. Prints where they came
// from, the requests it made and their expiry; never a key, a token or an address with one. On
// failure it takes the game's failure path (the credentials wiped, the event and the notice,
// printed here) and exits with status 1.
#include <ctime>

#include "OnlineCommand.hpp"
#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/cloud/CloudErrors.hpp"

namespace velkor::online {

namespace {

class PrintingHost final : public CloudServicesHost {
 public:
  explicit PrintingHost(std::ostream& out) : out_(out) {}
  void sendEvent(const std::string& name) override { out_ << "event: " << name << "\n"; }
  void showPopUp(const std::string& title, const std::string& message, bool) override {
    out_ << "notice: " << title << ": " << message << "\n";
  }

 private:
  std::ostream& out_;
};

std::string plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

int credentialsCommand(CommandContext& context) {
  bool paid = false;
  for (const auto& a : context.arguments) {
    if (a == "--paid") {
      paid = true;
    } else {
      throw UsageError("credentials takes only --paid, not " + a);
    }
  }
  const auto& settings = platform::ServiceSettings::shared();
  for (const auto& problem : settings.problems()) context.err << "velkor-online: " << problem.describe() << "\n";

  PrintingHost host(context.out);
  AmazonClientManager& manager = AmazonClientManager::shared();
  manager.setHost(&host);
  manager.setPaidEdition([paid] { return paid; });
  const bool hadCredentials = !manager.keychain().areCredentialsExpired();
  if (settings.isOff("credential_host")) context.out << "credential_host is off: no request is made\n";
  int status = 0;
  try {
    manager.ddb();
  } catch (const platform::CloudClientException& e) {
    context.out << "credentials: none (" << e.what() << ")\n";
    status = 1;
  }
  AmazonTVMClient& tvm = manager.tvm();
  context.out << "requests: " << plural(tvm.registrationsSent(), "registration", "registrations") << ", "
              << plural(tvm.tokenRequestsSent(), "token request", "token requests") << "\n";
  if (status == 0) {
    const std::string key = AmazonKeyChainWrapper::keyFor(AmazonKeyChainWrapper::kExpirationDate, paid);
    const std::int64_t expiry =
        AmazonKeyChainWrapper::convertStringToDate(manager.keychain().getValueFromKeyChain(key).value_or(""));
    const double now = platform::Clock::shared().now() + platform::kReferenceDateUnixOffset;
    context.out << "credentials: " << (hadCredentials ? "kept from an earlier run" : "fetched") << "\n"
                << "expires: " << MultiplayerUtils::getStringFromTime(expiry - platform::kReferenceDateUnixOffset)
                << " (in " << static_cast<long long>(expiry - now) << " s)\n";
  }
  manager.setHost(nullptr);
  return status;
}

}  // namespace velkor::online
