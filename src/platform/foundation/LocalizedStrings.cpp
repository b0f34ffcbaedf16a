/*
 * Reads a strings file into a map of overrides and looks texts up in it. fromFile() loads the
 * bytes, parse() runs StringsParser over them, and a LocalizedStrings holds the resulting map.
 * shared() does this once, on first use, for the language languageCode() picks, and localized()
 * asks that instance. A syntax error discards the entries read so far, so a file counts as a whole
 * or not at all.
 */
#include "platform/foundation/LocalizedStrings.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Paths.hpp"

namespace velkor::platform {
namespace {

// Handles codes up to 0xFFFF, the most that four hex digits give. 0xE9 takes the two-byte branch
// and gives C3 A9; 0x20AC takes the three-byte one and gives E2 82 AC.
void appendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A cursor over text that must outlive it. at_ never passes text_.size(), which the substr() calls
// rely on, since substr() throws beyond the end.
class StringsParser {
 public:
  explicit StringsParser(std::string_view text) : text_(text) {}

  Result<std::map<std::string, std::string>> run() {
    std::map<std::string, std::string> entries;
    for (;;) {
      if (!skipSpaceAndComments()) return error("unterminated comment");
      if (at_ >= text_.size()) return entries;
      auto key = quoted();
      if (!key) return error("expected a quoted key");
      if (!skipSpaceAndComments() || !take('=')) return error("expected '='");
      if (!skipSpaceAndComments()) return error("unterminated comment");
      auto value = quoted();
      if (!value) return error("expected a quoted text");
      if (!skipSpaceAndComments() || !take(';')) return error("expected ';'");
      // A repeated key keeps its last text.
      entries[*key] = *value;
    }
  }

 private:
  Error error(const std::string& what) const {
    int line = 1;
    // Counts the newlines before the cursor. When a closing quote is missing the cursor has run to
    // the end, so the last line is named, not the one where the quote opened.
    for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n';
    return Error{"strings file line " + std::to_string(line), what};
  }
  bool take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Loops because space and comments may alternate. False means a block comment without its end;
  // the cursor then stays at its start, so "unterminated comment" names that line.
  bool skipSpaceAndComments() {
    for (;;) {
      while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
      if (text_.substr(at_, 2) == "//") {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (text_.substr(at_, 2) == "/*") {
        // Searching past the two opening characters keeps the opening star from also serving as
        // the closing one.
        const auto end = text_.find("*/", at_ + 2);
        if (end == std::string_view::npos) return false;
        at_ = end + 2;
      } else {
        return true;
      }
    }
  }
  std::optional<std::string> quoted() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      const char e = text_[at_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'u':
        case 'U': {
          // Checked once for all four digits, so the loop below can advance without bounds tests.
          // For 00E9 the code runs 0, 0, 14, then 14 * 16 + 9 = 233.
          if (at_ + 4 > text_.size()) return std::nullopt;
          unsigned code = 0;
          for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            if (!std::isxdigit(static_cast<unsigned char>(h))) return std::nullopt;
            code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
          }
          appendUtf8(out, code);
          break;
        }
        default: out += e; break;  // \" \\ \' and anything else stand for themselves
      }
    }
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::string languageCode() {
  for (const char* name : {"VELKOR_LANGUAGE", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string code(value);
    // "de_DE.UTF-8" becomes "de"; "C.UTF-8" becomes "C", which is passed over for the next
    // variable or, after the last, English.
    code = code.substr(0, code.find_first_of("_.@"));
    if (code == "C" || code == "POSIX" || code.empty()) continue;
    return code;
  }
  return "en";
}

}  // namespace

LocalizedStrings::LocalizedStrings(std::map<std::string, std::string> overrides)
    : overrides_(std::move(overrides)) {}

Result<std::map<std::string, std::string>> LocalizedStrings::parse(std::string_view text) {
  return StringsParser(text).run();
}

Result<LocalizedStrings> LocalizedStrings::fromFile(const std::filesystem::path& file) {
  auto bytes = AtomicFile::read(file);
  if (!bytes) return bytes.error();
  auto entries = parse(bytes.value());
  if (!entries) return Error{file.string() + ": " + entries.error().where, entries.error().message};
  return LocalizedStrings(std::move(entries).value());
}

LocalizedStrings& LocalizedStrings::shared() {
  // Never deleted, so texts stay available while other statics are destroyed. The language is read
  // once; a later change of the environment has no effect.
  static auto* strings = [] {
    auto* s = new LocalizedStrings();
    if (auto file = Paths::resource("strings/" + languageCode() + ".strings")) {
      if (auto loaded = fromFile(*file)) *s = std::move(loaded).value();
      else std::fprintf(stderr, "velkor: %s\n", loaded.error().describe().c_str());
    }
    return s;
  }();
  return *strings;
}

std::string LocalizedStrings::text(const std::string& key, std::string_view englishDefault) const {
  // An override that is empty still wins and gives an empty text, whereas an empty default falls
  // through to the key.
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  return englishDefault.empty() ? key : std::string(englishDefault);
}

std::string localized(const std::string& key, std::string_view englishDefault) {
  return LocalizedStrings::shared().text(key, englishDefault);
}

}  // namespace velkor::platform
