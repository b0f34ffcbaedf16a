// The texts the player reads. The English text written in the code is the default; a strings
// file ("key" = "text"; lines, with /* */ and // comments) may override any of them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class LocalizedStrings {
 public:
  /// No overrides: every text is its English default.
  LocalizedStrings() = default;
  explicit LocalizedStrings(std::map<std::string, std::string> overrides);

  /// The process-wide texts: the resource "strings/<language>.strings" when it exists, the
  /// language taken from $VELKOR_LANGUAGE, else $LANG, else English. A damaged file is reported on
  /// stderr and ignored.
  static LocalizedStrings& shared();

  static Result<LocalizedStrings> fromFile(const std::filesystem::path& file);
  static Result<std::map<std::string, std::string>> parse(std::string_view text);

  /// The override for `key`, else `englishDefault`, else the key itself.
  std::string text(const std::string& key, std::string_view englishDefault = {}) const;
  std::size_t overrideCount() const { return overrides_.size(); }

 private:
  std::map<std::string, std::string> overrides_;
};

/// `LocalizedStrings::shared().text(key, englishDefault)`.
std::string localized(const std::string& key, std::string_view englishDefault = {});

}  // namespace velkor::platform
