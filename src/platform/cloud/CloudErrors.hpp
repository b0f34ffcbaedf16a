// The two ways a cloud call fails, as exceptions (the calls block and either answer or throw):
// - CloudClientException: the request did not get an answer from the service, or could not be
//   made at all. It carries the platform's URL error code when the transport failed (-1001 timed
//   out, -1009 offline, -1022 plain http to a remote host…), or a code and domain its thrower
//   chose; none at all counts as code 0.
// - CloudServiceException: the service answered with an error; `errorCode` is its code text
//   ("ConditionalCheckFailedException", "ResourceNotFoundException"…).
// Messages never quote a request body, a header or a key.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace velkor::platform {

class CloudClientException : public std::runtime_error {
 public:
  struct Error {
    std::string domain;
    int code = 0;
  };
  explicit CloudClientException(const std::string& message, std::optional<Error> error = std::nullopt)
      : std::runtime_error(message), error_(std::move(error)) {}
  const std::optional<Error>& error() const { return error_; }
  /// The error's code; 0 without an error.
  int code() const { return error_ ? error_->code : 0; }

 private:
  std::optional<Error> error_;
};

class CloudServiceException : public std::runtime_error {
 public:
  CloudServiceException(std::string errorCode, std::string message, long status)
      : std::runtime_error(errorCode + ": " + message),
        errorCode_(std::move(errorCode)),
        message_(std::move(message)),
        status_(status) {}
  const std::string& errorCode() const { return errorCode_; }
  const std::string& serviceMessage() const { return message_; }
  long status() const { return status_; }

 private:
  std::string errorCode_;
  std::string message_;
  long status_;
};

}  // namespace velkor::platform
