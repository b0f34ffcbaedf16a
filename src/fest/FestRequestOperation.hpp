// One call to the tournaments server: how to build its request, which reply group it belongs to
// and how long its reply may be reused, which groups its sending makes stale, and how its reply
// reaches the caller. Every endpoint is one row of `FestRequests` (the table of calls); a row is
// a `FestRequestSpec`, run by the one operation class below. An operation is used once: after its
// first outcome its callbacks are gone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Json.hpp"
#include "platform/httpclient/OAuth1Client.hpp"

namespace velkor {

class FestOperationExecutor;

/// How a call's reply may be reused.
enum class FestMaxAge {
  Fixed,           // the request table's own seconds
  Player,          // until the player's next free gas point
  Tournament,      // until the tournament expires, at most 30 s
  TournamentList,  // until the first listed tournament expires, at most 120 s
};

/// How a call's outcome reaches its caller.
enum class FestReply {
  Value,           // success gets the value under `unwrap`, failure the status
  Completion,      // completion YES, or NO with the status
  Membership,      // success gets the joined tournament's id, which must be a string
  StartedAttempt,  // success gets nothing, failure a message and the status
  Blend,           // a 422 lists the bikes whose tournaments need the player's confirmation
  GemPurchase,     // success gets the status and the player; no HTTP reply fails with -1
};

struct FestRequestSpec {
  /// The call's name in the server protocol, for reading logs.
  std::string name;
  std::string method;
  /// Relative to the server's base address; outside ids already percent-encoded.
  std::string path;
  /// Form parameters (query for GET and DELETE), or a JSON body.
  OAuth1Client::Parameters form;
  std::optional<nlohmann::json> body;
  bool jsonEncoding = false;
  int group = 0;
  FestMaxAge maxAge = FestMaxAge::Fixed;
  double seconds = 300;
  std::vector<int> invalidates;
  /// The keys leading to the value the caller gets; none: the whole reply.
  std::vector<std::string> unwrap;
  FestReply reply = FestReply::Value;
};

struct FestCallbacks {
  std::function<void(const platform::Json& value)> success;
  std::function<void(long status)> failure;
  std::function<void(bool succeeded, long status)> completion;
  std::function<void(const std::string& message, long status)> failureWithMessage;
  std::function<void(long status, const platform::Json& player)> successWithStatus;
  std::function<void(const std::vector<std::string>& bikeIds)> confirmationRequired;
};

class FestRequestOperation : public std::enable_shared_from_this<FestRequestOperation> {
 public:
  static constexpr double kRequestTimeout = 5;
  static constexpr const char* kDefaultErrorMessage =
      "There was an error processing the request. Please try again later.";

  /// `tokenRetriever` runs the operation and outlives it; `client` builds its request.
  static std::shared_ptr<FestRequestOperation> make(FestOperationExecutor* tokenRetriever, OAuth1Client* client,
                                                    FestRequestSpec spec, FestCallbacks callbacks);
  FestRequestOperation(FestOperationExecutor* tokenRetriever, OAuth1Client* client, FestRequestSpec spec,
                       FestCallbacks callbacks);
  virtual ~FestRequestOperation() = default;

  /// Hands the operation to its executor; a cached reply finishes it before this returns.
  void trigger();

  int belongsTo() const { return spec_.group; }
  const std::vector<int>& invalidatesGroups() const { return spec_.invalidates; }
  double maxAgeForObject(const std::string& data) const;
  platform::HttpRequest request() const;
  const FestRequestSpec& spec() const { return spec_; }

  /// `response` none when the reply came from the cache.
  void executionSucceededWithOperation(const platform::HttpResponse* response, const std::string& data);
  /// `response` none when no HTTP reply arrived.
  void executionFailedWithOperation(const platform::HttpResponse* response, const HttpOperationError& error);
  /// Also how a waiting operation learns that the tokens could not be obtained.
  void operationFailed(long status);

  /// The max-age rules on a raw reply, seconds from the network-corrected now.
  static double playerMaxAge(const std::string& data);
  static double tournamentMaxAge(const std::string& data);
  static double tournamentListMaxAge(const std::string& data);

 private:
  void fail(long status, const std::string& message);
  FestOperationExecutor* tokenRetriever_;
  OAuth1Client* client_;
  FestRequestSpec spec_;
  FestCallbacks callbacks_;
};

}  // namespace velkor
