/*
 * Holds the frames of a recorded race and converts them to and from a flat JSON array. Reading
 * runs a small strict parser that accepts the whole array or nothing, then groups the numbers in
 * threes and divides by 100; writing multiplies by 100 and fills one buffer sized in advance. The
 * frame count is stored apart from the frame storage and can be set on its own, so writing goes
 * through usableFrames, which reconciles the two.
 */
#include "progress/DadosCorrida.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velkor {

namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

/// Reads one JSON number at `p` (strict JSON grammar); answers the end or nullptr.
const char* readNumber(const char* p, const char* end, double& out) {
  const char* start = p;
  bool whole = true;
  if (p < end && *p == '-') ++p;
  if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return nullptr;
  // A leading zero ends the whole part, as JSON demands: in "012" the number stops after the 0,
  // and the array parser then rejects the text because a 1 follows where a comma or bracket must
  // stand.
  if (*p == '0') {
    ++p;
  } else {
    while (p < end && std::isdigit(static_cast<unsigned char>(*p))) ++p;
  }
  if (p < end && *p == '.') {
    whole = false;
    ++p;
    if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return nullptr;
    while (p < end && std::isdigit(static_cast<unsigned char>(*p))) ++p;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    whole = false;
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return nullptr;
    while (p < end && std::isdigit(static_cast<unsigned char>(*p))) ++p;
  }
  // Whole numbers (most of a ghost) read fastest as integers; they are exact up to 15 digits.
  if (whole && p - start <= 16) {
    long long integer = 0;
    const auto parsed = std::from_chars(start, p, integer);
    if (parsed.ec != std::errc() || parsed.ptr != p) return nullptr;
    out = static_cast<double>(integer);
    return p;
  }
  const auto parsed = std::from_chars(start, p, out);
  // A number too large for a double, such as 1e999, is reported as out of range and fails here.
  if (parsed.ec != std::errc() || parsed.ptr != p) return nullptr;
  return p;
}

/// The numbers of a flat JSON array, as floats, at most `limit` of them kept; nothing when the
/// text is not such an array or holds a number a float cannot carry.
std::optional<std::vector<float>> parseNumberArray(const char* p, const char* end,
                                                   std::size_t limit) {
  std::vector<float> numbers;
  while (p < end && isJsonSpace(*p)) ++p;
  if (p == end || *p != '[') return std::nullopt;
  ++p;
  while (p < end && isJsonSpace(*p)) ++p;
  // An empty array is valid and gives an empty list, unlike malformed text, which gives nothing.
  if (p < end && *p == ']') {
    ++p;
  } else {
    while (true) {
      double value = 0;
      p = readNumber(p, end, value);
      if (!p) return std::nullopt;
      const float f = static_cast<float>(value);
      // 1e39 is a finite double but too large for a float; one such number rejects the whole
      // array.
      if (!std::isfinite(f)) return std::nullopt;
      // Numbers past the limit are still parsed, so a mistake late in the text rejects the array
      // even when enough numbers have been kept.
      if (numbers.size() < limit) numbers.push_back(f);
      while (p < end && isJsonSpace(*p)) ++p;
      if (p == end) return std::nullopt;
      if (*p == ']') {
        ++p;
        break;
      }
      if (*p != ',') return std::nullopt;
      // A number must follow the comma: "[1,]" fails because readNumber then meets the bracket.
      ++p;
      while (p < end && isJsonSpace(*p)) ++p;
    }
  }
  while (p < end && isJsonSpace(*p)) ++p;
  if (p != end) return std::nullopt;
  return numbers;
}

/// Writes "<sep>  <number>" at `at`; `at` must have 40 bytes free.
char* writeNumber(char* at, bool first, float value) {
  if (!first) *at++ = ',';
  *at++ = '\n';
  *at++ = ' ';
  *at++ = ' ';
  // Recorded values are hundredths, so times 100 they are mostly whole: integers print fastest.
  const bool whole = std::fabs(value) < 1e9f && value == std::trunc(value);
  // The 1e9 bound keeps the cast well within a long long. A coordinate of 12.34 arrives as 1234
  // and is printed without a fraction; other values get the shortest text that reads back as the
  // same float.
  return whole ? std::to_chars(at, at + 32, static_cast<long long>(value)).ptr
               : std::to_chars(at, at + 32, value).ptr;
}

}  // namespace

DadosCorrida::DadosCorrida() : frames_(kMaxGhostFrames), nbFrames_(kMaxGhostFrames) {}

DadosCorrida::DadosCorrida(const MotoFantasma* frames, int count, float tempo, int bikeType)
    : tempo_(tempo), bikeType_(bikeType >= 0 && bikeType <= 73 ? bikeType : 0) {
  setFrames(frames, count);
}

DadosCorrida DadosCorrida::initWithJSONData(const std::optional<platform::Bytes>& data,
                                            double time, int bikeType) {
  DadosCorrida race(nullptr, 0, static_cast<float>(time), 0);
  // Set after construction because the constructor would turn a type outside its range into 0, and
  // here the given type must survive.
  race.bikeType_ = bikeType;
  race.framesFromJSONData(data);
  return race;
}

std::shared_ptr<DadosCorrida> DadosCorrida::ghostDataWithDictionary(
    const platform::PlistValue& dict) {
  const platform::PlistValue& frames = dict["ghost_frames"];
  std::optional<platform::Bytes> data;
  if (frames.is(platform::PlistValue::Type::Data)) data = frames.dataValue();
  return std::make_shared<DadosCorrida>(initWithJSONData(
      data, dict["race_time"].doubleValue(), static_cast<int>(dict["bike"].intValue())));
}

void DadosCorrida::framesFromJSONData(const std::optional<platform::Bytes>& data) {
  // Cleared first, so each early return below leaves a race of 0 frames and not the old recording.
  frames_.clear();
  nbFrames_ = 0;
  if (!data || data->size() > kMaxJsonBytes) return;
  const char* text = reinterpret_cast<const char*>(data->data());
  const auto numbers =
      parseNumberArray(text, text + data->size(), std::size_t(kMaxGhostFrames) * 3);
  if (!numbers) return;
  // The division drops an incomplete last frame: 7 numbers give 2 frames, and the seventh is
  // ignored.
  nbFrames_ = static_cast<int>(numbers->size() / 3);
  frames_.resize(nbFrames_);
  for (int i = 0; i < nbFrames_; ++i) {
    frames_[i] = {{(*numbers)[3 * i] / 100.0f, (*numbers)[3 * i + 1] / 100.0f},
                  (*numbers)[3 * i + 2] / 100.0f};
  }
}

bool DadosCorrida::isValid(float x, float y, float angle) {
  constexpr float kMax = std::numeric_limits<float>::max();
  for (float v : {x * 100, y * 100, angle * 100}) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // The product is tested because that is what gets written: 1e37 is finite, but 100 times it is
    // not.
    if (!(v > -kMax && v < kMax)) return false;
  }
  return true;
}

std::optional<platform::Bytes> DadosCorrida::dataFrames() const {
  // Room for 40 bytes a number plus the brackets and last newline. The writes below do not check
  // for the end, so a longer number format needs a larger figure here.
  platform::Bytes out(std::size_t(usableFrames()) * 3 * 40 + 4);
  char* const begin = reinterpret_cast<char*>(out.data());
  char* at = begin;
  *at++ = '[';
  bool any = false;
  for (int i = 0; i < usableFrames(); ++i) {
    const MotoFantasma& f = frames_[i];
    if (!isValid(f.position.x, f.position.y, f.angle)) continue;
    // The comma depends on whether a frame has been written, not on the index, so skipping frame 0
    // does not leave a comma after the opening bracket.
    at = writeNumber(at, !any, f.position.x * 100);
    at = writeNumber(at, false, f.position.y * 100);
    at = writeNumber(at, false, f.angle * 100);
    any = true;
  }
  if (!any) return std::nullopt;
  *at++ = '\n';
  *at++ = ']';
  out.resize(std::size_t(at - begin));
  return out;
}

void DadosCorrida::setFrames(const MotoFantasma* frames, int count) {
  const int n = frames ? std::clamp(count, 0, kMaxGhostFrames) : 0;
  // The copy is finished before the old storage is replaced, so the source may point into this
  // race's own frames.
  std::vector<MotoFantasma> fresh(kMaxGhostFrames);
  std::copy(frames, frames + n, fresh.begin());
  frames_ = std::move(fresh);
  nbFrames_ = n;
}

int DadosCorrida::usableFrames() const {
  return std::clamp(nbFrames_, 0, std::min(static_cast<int>(frames_.size()), kMaxGhostFrames));
}

}  // namespace velkor
