// The certificate authorities a transfer trusts when the settings name a file of extra ones: the
// system's bundle followed by that file (PEM), read once per file version. The extra authorities
// are added, never put in place of the system's, and verification is never turned off.
#pragma once

#include <memory>
#include <string>

namespace velkor::platform {

class TrustStore {
 public:
  /// The combined PEM text; none when the extra file cannot be read (the system's alone serve).
  /// `systemBundle`: the TLS library's own bundle file ("" for the usual places).
  static std::shared_ptr<const std::string> bundleWith(const std::string& extraFile, const std::string& systemBundle);
};

}  // namespace velkor::platform
