/*
 * Carries one server call from its spec to the caller's callbacks. trigger passes the operation to
 * the executor, request builds the HTTP request, and maxAgeForObject derives from the raw reply
 * how long it may be reused. The outcome comes back through one of the execution methods or
 * operationFailed, and spec_.reply decides which callback hears it.
 */
#include "fest/FestRequestOperation.hpp"

#include <algorithm>

#include "common/NSDateNtp.hpp"
#include "fest/FestDates.hpp"
#include "fest/FestOperationExecutor.hpp"

namespace velkor {

namespace {

// Text that does not parse becomes a default Json value, so callers rely on type checks and
// fallbacks instead of handling a parse error.
platform::Json decoded(const std::string& data) {
  auto parsed = platform::Json::parse(data);
  return parsed ? parsed.value() : platform::Json();
}

std::optional<double> secondsToDate(const platform::Json& value) {
  if (!value.isString()) return std::nullopt;
  const auto date = FestDates::dateWithISOMessage(value.stringValue());
  if (!date) return std::nullopt;
  return NSDateNtp::timeIntervalSinceNTPNow(*date);
}

}  // namespace

std::shared_ptr<FestRequestOperation> FestRequestOperation::make(FestOperationExecutor* tokenRetriever,
                                                                 OAuth1Client* client, FestRequestSpec spec,
                                                                 FestCallbacks callbacks) {
  return std::make_shared<FestRequestOperation>(tokenRetriever, client, std::move(spec), std::move(callbacks));
}

FestRequestOperation::FestRequestOperation(FestOperationExecutor* tokenRetriever, OAuth1Client* client,
                                           FestRequestSpec spec, FestCallbacks callbacks)
    : tokenRetriever_(tokenRetriever), client_(client), spec_(std::move(spec)), callbacks_(std::move(callbacks)) {}

// shared_from_this needs a shared_ptr that already owns the operation, which make provides.
void FestRequestOperation::trigger() { tokenRetriever_->executeOperation(shared_from_this()); }

// Without a player object or a date string the age is 300; a date string that cannot be read gives
// 0.
double FestRequestOperation::playerMaxAge(const std::string& data) {
  const auto reply = decoded(data);
  const auto next = reply["player"]["next_stamina_releases_at"];
  if (!reply["player"].isObject() || !next.isString()) return 300;
  return secondsToDate(next).value_or(0);
}

// The smaller of 30 and the time left: 12 s left gives 12, while 90 s or no readable date gives
// 30.
double FestRequestOperation::tournamentMaxAge(const std::string& data) {
  const auto seconds = secondsToDate(decoded(data)["tournament"]["expires_at"]);
  if (seconds && *seconds < 30) return *seconds;
  return 30;
}

// Starts at 120 and takes the minimum over the list, an expired tournament counting as 10: times
// left of 300, 45 and -5 give 10, and without the last one 45. An empty list gives 120, a reply
// without a list 20.
double FestRequestOperation::tournamentListMaxAge(const std::string& data) {
  const auto reply = decoded(data);
  if (!reply.isObject() || !reply["tournaments"].isArray()) return 20;
  double age = 120;
  for (const auto& tournament : reply["tournaments"].elements()) {
    double candidate = 120;
    if (const auto seconds = secondsToDate(tournament["expires_at"])) candidate = *seconds < 0 ? 10 : *seconds;
    age = std::min(age, candidate);
  }
  return age;
}

double FestRequestOperation::maxAgeForObject(const std::string& data) const {
  switch (spec_.maxAge) {
    case FestMaxAge::Player: return playerMaxAge(data);
    case FestMaxAge::Tournament: return tournamentMaxAge(data);
    case FestMaxAge::TournamentList: return tournamentListMaxAge(data);
    case FestMaxAge::Fixed: break;
  }
  return spec_.seconds;
}

platform::HttpRequest FestRequestOperation::request() const {
  platform::HttpRequest r;
  if (!client_) return r;
  if (spec_.jsonEncoding) {
    r = client_->requestWithJsonBody(spec_.method, spec_.path, spec_.body ? spec_.body->dump() : "");
  } else {
    r = client_->requestWithMethod(spec_.method, spec_.path, spec_.form);
  }
  r.timeout = kRequestTimeout;
  return r;
}

void FestRequestOperation::executionSucceededWithOperation(const platform::HttpResponse* response,
                                                           const std::string& data) {
  // The callbacks are taken out before any of them runs, so one that re-enters the operation
  // cannot be called twice. The explicit reset is needed because a moved-from std::function is
  // left in an unspecified state.
  FestCallbacks callbacks = std::move(callbacks_);
  callbacks_ = {};
  const long status = response ? response->status : 200;
  const platform::Json reply = decoded(data);
  switch (spec_.reply) {
    case FestReply::Value: {
      platform::Json value = reply;
      for (const auto& key : spec_.unwrap) value = value[key];
      if (callbacks.success) callbacks.success(value);
      break;
    }
    case FestReply::Completion:
      if (callbacks.completion) callbacks.completion(true, status);
      break;
    case FestReply::Membership: {
      const auto id = reply["tournament_membership"]["tournament_id"];
      // A successful HTTP reply without a string id still ends in failure, with its success
      // status, so callers cannot tell the outcome from the status alone.
      if (reply.isObject() && reply["tournament_membership"].isObject() && id.isString()) {
        if (callbacks.success) callbacks.success(id);
      } else if (callbacks.failure) {
        callbacks.failure(status);
      }
      break;
    }
    case FestReply::StartedAttempt:
    case FestReply::Blend:
      if (callbacks.success) {
        platform::Json value = reply;
        for (const auto& key : spec_.unwrap) value = value[key];
        callbacks.success(value);
      }
      break;
    case FestReply::GemPurchase:
      if (callbacks.successWithStatus) callbacks.successWithStatus(status, reply["player"]);
      break;
  }
}

void FestRequestOperation::executionFailedWithOperation(const platform::HttpResponse* response,
                                                        const HttpOperationError&) {
  const long status = response ? response->status : 0;
  // This answer asks a question instead of reporting an error: confirmationRequired gets the bike
  // ids and failure is not called.
  if (spec_.reply == FestReply::Blend && status == 422 && response) {
    FestCallbacks callbacks = std::move(callbacks_);
    callbacks_ = {};
    std::vector<std::string> bikeIds;
    for (const auto& e : decoded(response->body)["errors"].elements()) bikeIds.push_back(e["resource"]["bike_id"].stringValue());
    if (callbacks.confirmationRequired) callbacks.confirmationRequired(bikeIds);
    return;
  }
  std::string message = kDefaultErrorMessage;
  if (response) {
    const auto text = decoded(response->body)["message"];
    if (text.isString()) message = text.stringValue();
  }
  // No HTTP reply gives status 0 in the other groups, but -1 for a gem purchase.
  if (spec_.reply == FestReply::GemPurchase && !response) {
    fail(-1, message);
    return;
  }
  fail(status, message);
}

void FestRequestOperation::operationFailed(long status) { fail(status, kDefaultErrorMessage); }

// Only StartedAttempt passes the message on; the other groups get just the status.
void FestRequestOperation::fail(long status, const std::string& message) {
  FestCallbacks callbacks = std::move(callbacks_);
  callbacks_ = {};
  switch (spec_.reply) {
    case FestReply::Completion:
      if (callbacks.completion) callbacks.completion(false, status);
      return;
    case FestReply::StartedAttempt:
      if (callbacks.failureWithMessage) callbacks.failureWithMessage(message, status);
      return;
    default:
      if (callbacks.failure) callbacks.failure(status);
      return;
  }
}

}  // namespace velkor
