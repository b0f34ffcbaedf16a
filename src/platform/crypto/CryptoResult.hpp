// The answer of a crypto or compression step that can fail: the bytes, or what went wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/crypto/Bytes.hpp"

namespace velkor::platform {

class CryptoResult {
 public:
  static CryptoResult success(Bytes bytes) { return CryptoResult(std::move(bytes), {}); }
  static CryptoResult failure(std::string error) { return CryptoResult(std::nullopt, std::move(error)); }

  bool ok() const { return bytes_.has_value(); }
  explicit operator bool() const { return ok(); }
  /// The bytes; only valid when ok().
  const Bytes& bytes() const& { return *bytes_; }
  Bytes&& bytes() && { return std::move(*bytes_); }
  const Bytes& operator*() const& { return *bytes_; }
  /// Empty on success; otherwise names the step and the cause.
  const std::string& error() const { return error_; }

 private:
  CryptoResult(std::optional<Bytes> bytes, std::string error)
      : bytes_(std::move(bytes)), error_(std::move(error)) {}
  std::optional<Bytes> bytes_;
  std::string error_;
};

}  // namespace velkor::platform
