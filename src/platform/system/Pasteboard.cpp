/*
 * Keeps the text of each named pasteboard as the raw bytes of one file in a folder. The public
 * operations lock the mutex and reach the file through fileFor, which escapes the name so that it
 * stays a single path component.
 */
#include "platform/system/Pasteboard.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Paths.hpp"

namespace velkor::platform {

namespace {

bool plainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

// "%" is itself escaped, so different names cannot meet: "a/b" becomes "a%2Fb", while "a%2Fb"
// becomes "a%252Fb".
std::string escapedName(const std::string& name) {
  std::string out;
  // "." and ".." would name folders, so their dots are escaped: ".." becomes "%2E%2E". Other names
  // keep theirs.
  const bool dotsOnly = name.empty() || name == "." || name == "..";
  for (unsigned char c : name) {
    if (plainByte(c) && !(dotsOnly && c == '.')) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  // The empty name still needs a file of its own.
  return out.empty() ? "%" : out;
}

}  // namespace

Pasteboard::Pasteboard(std::filesystem::path folder) : folder_(std::move(folder)) {}

Pasteboard& Pasteboard::shared() {
  static Pasteboard* pasteboard = new Pasteboard(Paths::shared().root() / "Pasteboards");
  return *pasteboard;
}

std::filesystem::path Pasteboard::fileFor(const std::string& name) const { return folder_ / escapedName(name); }

std::optional<std::string> Pasteboard::string(const std::string& name) const {
  std::lock_guard lock(mutex_);
  std::ifstream in(fileFor(name), std::ios::binary);
  // No file gives nullopt, while a file holding no bytes gives an empty string.
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool Pasteboard::setString(const std::string& name, const std::string& text) {
  std::lock_guard lock(mutex_);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return false;
  return AtomicFile::write(fileFor(name), text).ok();
}

bool Pasteboard::remove(const std::string& name) {
  std::lock_guard lock(mutex_);
  std::error_code ec;
  std::filesystem::remove(fileFor(name), ec);
  // Removing a name that has no file is not an error, so it returns true.
  return !ec;
}

}  // namespace velkor::platform
