/*
 * Turns option values, file contents and output paths into checked data, and throws a UsageError
 * naming the option or path when something is wrong. The path checks build on each other: both the
 * output file and the output folder checks end in checkFolderOf. Filesystem queries use the
 * error_code overloads, so a failed query does not throw an exception of its own.
 */
#include "ToolInput.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velkor::toolinput {

// Splits at the first x, so "568x320" gives 568 and 320. "568x320x2" leaves "320x2" for the
// height, which number refuses because it must use up the whole text.
View readView(const std::string& option, const std::string& value) {
  const auto x = value.find('x');
  if (x == std::string::npos) throw UsageError(option + " takes WIDTHxHEIGHT, not " + value);
  const View view{number<float>(option, value.substr(0, x)), number<float>(option, value.substr(x + 1))};
  // Pictures are drawn at twice the view: a larger one would not fit a GL surface.
  if (!(view.width >= 1 && view.height >= 1 && view.width <= 4096 && view.height <= 4096)) {
    throw UsageError(option + " needs a width and height from 1 to 4096, not " + value);
  }
  return view;
}

std::string readFile(const std::string& path, const std::string& what) {
  std::error_code ec;
  // A folder opens as a stream that fails on its first read, which would surface as an exception
  // from deep inside the stream library.
  if (std::filesystem::is_directory(path, ec)) throw UsageError("cannot read " + what + " " + path + ": it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot open " + what + " " + path + ": " + std::strerror(errno));
  std::ostringstream text;
  try {
    // An empty file inserts no characters, which marks only the output stream as failed, so it
    // comes back as an empty string and not as an error.
    text << in.rdbuf();
  } catch (const std::ios_base::failure&) {
    throw UsageError("cannot read " + what + " " + path);
  }
  if (in.bad()) throw UsageError("cannot read " + what + " " + path);
  return text.str();
}

std::vector<ScriptedInput> readInputFile(const std::string& path) {
  std::vector<ScriptedInput> inputs;
  std::string error;
  if (!readInputScript(readFile(path, "input file"), &inputs, &error)) throw UsageError(path + ": " + error);
  return inputs;
}

void checkFolderOf(const std::filesystem::path& file, const std::string& option) {
  // A bare name such as "out.txt" has no parent path, so the current folder is checked instead.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw UsageError(option + ": the folder " + folder.string() + " does not exist");
  }
}

void checkOutputFile(const std::filesystem::path& file, const std::string& option) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw UsageError(option + ": " + file.string() + " is a folder, not a file");
  checkFolderOf(file, option);
}

void makeOutputFolder(const std::filesystem::path& folder, const std::string& option) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  std::filesystem::path named = folder.lexically_normal();
  // With its trailing slash "frames/" has no file name and its parent path is "frames" itself;
  // left so, the check below would demand the very folder that is to be made.
  if (!named.has_filename()) named = named.parent_path();  // "frames/"
  checkFolderOf(named, option);
  // A false return without an error code means the folder already exists, which is fine here.
  if (!std::filesystem::create_directory(named, ec) && ec) {
    throw UsageError(option + ": cannot make the folder " + named.string() + ": " + ec.message());
  }
}

}  // namespace velkor::toolinput
