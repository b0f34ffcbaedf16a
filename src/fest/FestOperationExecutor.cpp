/*
 * Hands an operation's request to the HTTP client and routes the outcome back to that operation,
 * or fails it immediately when there is no client.
 */
#include "fest/FestOperationExecutor.hpp"

#include "fest/FestRequestOperation.hpp"

namespace velkor {

void FestOperationExecutor::executeOperation(const std::shared_ptr<FestRequestOperation>& operation) {
  if (!client_) {
    operation->operationFailed(0);
    return;
  }
  // A copy, so the timeout does not alter the operation's own request.
  auto request = operation->request();
  request.timeout = kTimeout;
  auto transport = client_->HTTPRequestOperationWithRequest(
      std::move(request),
      [operation](HttpRequestOperation& op, const std::string& data) {
        operation->executionSucceededWithOperation(&op.response(), data);
      },
      [operation](HttpRequestOperation& op, const HttpOperationError& error) {
        // A transport error means no reply arrived, so the operation gets a null response.
        const bool replied = error.domain != OAuth1Client::kTransportErrorDomain;
        operation->executionFailedWithOperation(replied ? &op.response() : nullptr, error);
      });
  client_->enqueueHTTPRequestOperation(transport);
}

}  // namespace velkor
