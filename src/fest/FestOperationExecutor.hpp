// Runs the tournaments server's request operations over an HTTP client that cannot sign: no
// tokens, cache or deferral. Without a client (the service is off) every operation fails at once
// with status 0.
#pragma once

#include <memory>

namespace velkor {

class FestRequestOperation;
class OAuth1Client;

class FestOperationExecutor {
 public:
  static constexpr double kTimeout = 15;

  explicit FestOperationExecutor(OAuth1Client* client) : client_(client) {}
  virtual ~FestOperationExecutor() = default;
  FestOperationExecutor(const FestOperationExecutor&) = delete;
  FestOperationExecutor& operator=(const FestOperationExecutor&) = delete;

  virtual void executeOperation(const std::shared_ptr<FestRequestOperation>& operation);
  virtual void reset() {}
  virtual void invalidateCacheGroup(int) {}
  virtual void invalidateCache() {}

  OAuth1Client* client() const { return client_; }

 private:
  OAuth1Client* client_;
};

}  // namespace velkor
