/*
 * Hands out the table and queue clients and keeps the credentials under them fresh. A request goes
 * through validateCredentials, which, when the stored expiry is missing or too near, registers the
 * device, fetches a token and rebuilds both clients from the keychain values. A failed validation
 * in ddb goes on to problemValidatingCredentials, whose wipe makes the next validation fetch
 * again; sqs just returns none. The lock is recursive because these methods call each other while
 * holding it.
 */
#include "multiplayer/data/AmazonClientManager.hpp"

#include "platform/cloud/CloudErrors.hpp"

namespace velkor {

namespace {
constexpr const char* kDefaultRegion = "us-east-1";
}

// The lambda reads the member through this at each access, so an edition set later by
// setPaidEdition takes effect. keychainWrapper_ is initialised before paidEdition_, which works
// because the wrapper's constructor only stores the callback and does not call it.
AmazonClientManager::AmazonClientManager(Collaborators collaborators)
    : collaborators_(std::move(collaborators)),
      keychainWrapper_(collaborators_.keychain ? *collaborators_.keychain : platform::Keychain::shared(),
                       [this] { return paidEdition_ && paidEdition_(); },
                       collaborators_.clock ? *collaborators_.clock : platform::Clock::shared()),
      paidEdition_(collaborators_.paidEdition) {}

AmazonClientManager& AmazonClientManager::shared() {
  // Allocated once and not deleted, so the reference stays valid while other statics are destroyed
  // at exit.
  static auto* manager = new AmazonClientManager();
  return *manager;
}

// The host is not owned, and its pointer is used after the lock is released, so it must outlive
// any call in progress.
void AmazonClientManager::setHost(CloudServicesHost* host) {
  std::lock_guard guard(lock_);
  host_ = host;
}

void AmazonClientManager::setPaidEdition(std::function<bool()> paidEdition) {
  std::lock_guard guard(lock_);
  paidEdition_ = std::move(paidEdition);
}

const platform::ServiceSettings& AmazonClientManager::settings() const {
  return collaborators_.settings ? *collaborators_.settings : platform::ServiceSettings::shared();
}

// The host setting is read when the client is made; a later change of it does not reach the client
// already held.
AmazonTVMClient& AmazonClientManager::tvm() {
  std::lock_guard guard(lock_);
  if (!tvm_) {
    // The scheme follows the setting: https, or plain http, which the transport allows only to
    // this machine.
    const std::string host = settings().value("credential_host");
    // Position 0 makes rfind a prefix test, so a host written without a scheme counts as https.
    const bool plain = host.rfind("http://", 0) == 0;
    tvm_ = std::make_unique<AmazonTVMClient>(
        host, !plain, keychainWrapper_,
        collaborators_.session ? *collaborators_.session : platform::HttpSession::shared(),
        collaborators_.clock ? *collaborators_.clock : platform::Clock::shared());
  }
  return *tvm_;
}

std::shared_ptr<Response> AmazonClientManager::validateCredentials() {
  // The expiry test runs before the lock: two threads that both find the credentials expired
  // fetch twice in a row, which costs a request and loses nothing.
  std::shared_ptr<Response> result;
  if (keychainWrapper_.areCredentialsExpired()) {
    std::lock_guard guard(lock_);
    // These clients were built on the expired credentials. Dropping them before the fetch means
    // that a failed fetch leaves no client behind.
    ddb_.reset();
    sqs_.reset();
    result = tvm().anonymousRegister();
    if (result->wasSuccessful()) result = tvm().getToken();
  } else {
    result = std::make_shared<Response>(200, "OK");
  }
  std::lock_guard guard(lock_);
  // After a fetch both clients are empty and get built below. With credentials still good they are
  // kept, unless clearCredentials dropped them.
  if (!result->wasSuccessful() || (ddb_ && sqs_)) return result;
  ddb_.reset();
  sqs_.reset();
  // This repeats the 900-second test, so a new token good for only 600 seconds yields none here
  // although the fetch succeeded.
  const auto credentials = keychainWrapper_.getCredentialsFromKeyChain();
  if (!credentials) {
    // A token that expires within the margin cannot be used: failing here takes the problem path
    // instead of handing out no client.
    return std::make_shared<Response>(500, "the new credentials expire too soon");
  }
  std::string region = settings().value("cloud_region");
  if (region.empty()) region = kDefaultRegion;
  platform::HttpSession& session = collaborators_.session ? *collaborators_.session : platform::HttpSession::shared();
  const platform::Clock& clock = collaborators_.clock ? *collaborators_.clock : platform::Clock::shared();
  ddb_ = std::make_shared<const platform::DynamoDbClient>(settings().value("cloud_table_host"), region, *credentials,
                                                          session, clock);
  sqs_ = std::make_shared<const platform::SqsClient>(settings().value("queue_host"), region, *credentials, session,
                                                     clock);
  return result;
}

std::shared_ptr<const platform::DynamoDbClient> AmazonClientManager::ddb(ProblemNotice notice) {
  // Held until the return, so that no other thread can drop ddb_ between the validation and the
  // copy handed out.
  std::lock_guard guard(lock_);
  PerformanceManager& performance =
      collaborators_.performance ? *collaborators_.performance : PerformanceManager::sharedPerformanceManager();
  performance.startMeasure(kGetDdbMeasure);
  if (validateCredentials()->wasSuccessful()) {
    performance.finishMeasure(kGetDdbMeasure);
    return ddb_;
  }
  // Also finishes the measure started above, which is why this path has no finish of its own.
  problemValidatingCredentials(notice);
  throw platform::CloudClientException(kValidationEvent,
                                       platform::CloudClientException::Error{"Validate credentials", -1009});
}

std::shared_ptr<const platform::SqsClient> AmazonClientManager::sqs() {
  try {
    // The response is not looked at: after a failed one sqs_ is empty, and that is what the caller
    // gets.
    validateCredentials();
  } catch (const platform::CloudClientException&) {
    return nullptr;
  }
  std::lock_guard guard(lock_);
  return sqs_;
}

void AmazonClientManager::setCredentialValidationProblemHandler(std::function<void()> handler) {
  std::lock_guard guard(lock_);
  handler_ = std::move(handler);
}

std::function<void()> AmazonClientManager::credentialValidationProblemHandler() {
  std::lock_guard guard(lock_);
  if (handler_) return handler_;
  CloudServicesHost* host = host_;
  // The pointer is captured by value, so a handler fetched earlier keeps the host of that moment.
  return [host] {
    if (host) host->showPopUp(kProblemTitle, kProblemMessage, true);
  };
}

void AmazonClientManager::problemValidatingCredentials(ProblemNotice notice) {
  wipeAllCredentialsFromKeyChain();
  CloudServicesHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    // The counter is 0 at the first problem and 20 at the twenty-first, so the turns fall on
    // problems 1, 21 and 41. A silent problem on such a turn restarts the count without running
    // the handler. The handler runs with the lock held and must not wait for another thread that
    // uses the manager.
    if (problemCounter_ % kProblemsPerNotice == 0) {
      problemCounter_ = 0;
      if (notice == ProblemNotice::Shown) credentialValidationProblemHandler()();
    }
    ++problemCounter_;
    host = host_;
  }
  if (host) host->sendEvent(kValidationEvent);
  PerformanceManager& performance =
      collaborators_.performance ? *collaborators_.performance : PerformanceManager::sharedPerformanceManager();
  performance.finishMeasure(kGetDdbMeasure);
}

// The exception ddb throws has code -1009, below -999, so passing it here does not count the same
// problem twice.
void AmazonClientManager::exceptionHappened(const std::exception& exception) {
  if (const auto* client = dynamic_cast<const platform::CloudClientException*>(&exception)) {
    // Codes below -999 are the platform's network errors: nothing to do with the credentials.
    if (client->code() >= -999) problemValidatingCredentials();
  } else if (dynamic_cast<const platform::CloudServiceException*>(&exception)) {
    CloudServicesHost* host = nullptr;
    {
      std::lock_guard guard(lock_);
      host = host_;
    }
    if (host) host->sendEvent(kServiceExceptionEvent);
  }
}

// Callers that already hold a client keep it alive through their shared pointer.
void AmazonClientManager::clearCredentials() {
  std::lock_guard guard(lock_);
  ddb_.reset();
  sqs_.reset();
}

void AmazonClientManager::clearAllKeychainCredentials() {
  std::lock_guard guard(lock_);
  keychainWrapper_.wipeKeyChain();
}

void AmazonClientManager::wipeAllCredentialsFromKeyChain() {
  const auto uid = keychainWrapper_.getUidForDevice();
  const auto key = keychainWrapper_.getKeyForDevice();
  if (!uid || !key) {
    clearAllKeychainCredentials();
    return;
  }
  // The clients stay in place here; once the expiry is gone, the next validateCredentials finds
  // the credentials expired and drops them.
  std::lock_guard guard(lock_);
  keychainWrapper_.wipeCredentialsFromKeyChain();
}

int AmazonClientManager::problemCount() {
  std::lock_guard guard(lock_);
  return problemCounter_;
}

}  // namespace velkor
