// The one gateway to the cloud table and queue services. It hands out one cloud table client and
// one queue client, both built on temporary credentials that the token-vending client fetches and
// the keychain wrapper keeps between runs, after checking that those are good for at least 900
// more seconds. When credentials cannot be had, or a cloud call fails in a way that points at
// them, it wipes them so that the next call starts afresh, and it tells the player (on the 1st
// problem and every 20th after) through a replaceable handler.
// One recursive lock guards the two clients, the token client's use, the handler and the wipes.
// The hosts come from the service settings (credential_host, cloud_table_host, queue_host,
// cloud_region); a host that is off fails at once, without a request.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "multiplayer/data/AmazonKeyChainWrapper.hpp"
#include "multiplayer/data/CloudServicesHost.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "multiplayer/data/TokenVending/AmazonTVMClient.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/cloud/SqsClient.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

class AmazonClientManager {
 public:
  /// What the manager works with; each one left unset is the application's.
  struct Collaborators {
    platform::Keychain* keychain = nullptr;
    /// Asked at each keychain access (unset: the free edition).
    std::function<bool()> paidEdition;
    /// Read at each use (unset: the shared settings).
    const platform::ServiceSettings* settings = nullptr;
    platform::HttpSession* session = nullptr;
    const platform::Clock* clock = nullptr;
    PerformanceManager* performance = nullptr;
  };

  static constexpr const char* kProblemTitle = "Problem connecting";
  static constexpr const char* kProblemMessage = "Please check time/date on your device and your internet connection.";
  static constexpr const char* kValidationEvent = "AWS: error validating credentials";
  static constexpr const char* kServiceExceptionEvent = "AWS: service exception";
  static constexpr const char* kGetDdbMeasure = "Get ddb";
  /// The handler runs on every 20th problem, starting with the first.
  static constexpr int kProblemsPerNotice = 20;

  AmazonClientManager() : AmazonClientManager(Collaborators()) {}
  explicit AmazonClientManager(Collaborators collaborators);
  /// The application's manager.
  static AmazonClientManager& shared();

  /// Where events and the default popup go (none: nowhere). Set once at start-up.
  void setHost(CloudServicesHost* host);
  /// The edition, asked at each keychain access.
  void setPaidEdition(std::function<bool()> paidEdition);

  /// Whether a credential problem met by one call runs the problem handler.
  enum class ProblemNotice { Shown, Silent };

  /// The cloud table client on valid credentials. On failure: the problem is handled and a
  /// CloudClientException ("AWS: error validating credentials", domain "Validate credentials",
  /// code -1009) is thrown, which callers take as a network problem. A silent call counts and
  /// reports the problem as any other but leaves the handler alone, for callers whose failures
  /// the player need not hear of; other threads' problems meanwhile are shown as ever.
  std::shared_ptr<const platform::DynamoDbClient> ddb(ProblemNotice notice = ProblemNotice::Shown);
  /// The queue client, or none when credentials could not be had; throws nothing of its own.
  std::shared_ptr<const platform::SqsClient> sqs();
  /// Makes sure the credentials are fresh and both clients exist; 200 "OK" when nothing had to
  /// be fetched.
  std::shared_ptr<Response> validateCredentials();

  /// Replaces the problem handler (none restores the default).
  void setCredentialValidationProblemHandler(std::function<void()> handler);
  /// The handler set, or the default one.
  std::function<void()> credentialValidationProblemHandler();
  /// Wipes the stored credentials, counts the problem, runs the handler on the 1st and every
  /// 20th (unless silent), sends "AWS: error validating credentials".
  void problemValidatingCredentials(ProblemNotice notice = ProblemNotice::Shown);
  /// Classifies what a cloud call threw: a client error of code -999 or above (or without an
  /// error) is a credential problem; a service error is reported; anything else is nothing here.
  void exceptionHappened(const std::exception& exception);

  /// The token-vending client, made on first use.
  AmazonTVMClient& tvm();
  AmazonKeyChainWrapper& keychain() { return keychainWrapper_; }
  /// Drops both clients; the next validation builds them again.
  void clearCredentials();
  /// Wipes every stored credential, the device registration too.
  void clearAllKeychainCredentials();
  /// Wipes the temporary credentials, or everything when the device id or key is missing.
  void wipeAllCredentialsFromKeyChain();

  /// Problems counted since the handler last ran.
  int problemCount();

 private:
  const platform::ServiceSettings& settings() const;

  Collaborators collaborators_;
  AmazonKeyChainWrapper keychainWrapper_;
  std::recursive_mutex lock_;
  std::shared_ptr<const platform::DynamoDbClient> ddb_;
  std::shared_ptr<const platform::SqsClient> sqs_;
  std::unique_ptr<AmazonTVMClient> tvm_;
  int problemCounter_ = 0;
  std::function<void()> handler_;
  CloudServicesHost* host_ = nullptr;
  std::function<bool()> paidEdition_;
};

}  // namespace velkor
