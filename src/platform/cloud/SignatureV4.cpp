/*
 * Signs an HTTP request in place: it reduces the request to one canonical text, hashes that, and
 * computes an HMAC with a key derived from the secret. `sign` first settles the headers, then has
 * `canonicalRequest` build the text and the list of header names, and last writes Authorization.
 * The helpers bring path, query and header values into one fixed form. The service rebuilds the
 * same text to compare signatures, so the url, method, body and signed headers must not change
 * after signing.
 */
#include "platform/cloud/SignatureV4.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/net/Url.hpp"

namespace velkor::platform {

namespace {

bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Encodes '/' too, which is why canonicalPath splits on slashes first. The hex digits must be
// upper case because the result is hashed: a space gives %20, a slash %2F.
std::string uriEncode(std::string_view text) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

// A '%' without two hex digits after it is kept as it stands, and '+' is not turned into a space.
std::string percentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Each path segment encoded once more, as the services other than object storage expect.
std::string canonicalPath(std::string_view path) {
  if (path.empty()) return "/";
  std::string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto end = slash == std::string_view::npos ? path.size() : slash;
    // The segment is not decoded first, so an escape already there is escaped again: /a%20b
    // becomes /a%2520b.
    out += uriEncode(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    out += '/';
    start = slash + 1;
  }
  return out;
}

// Decodes before encoding so that escapes come out in one form, then sorts the encoded pairs by
// name and value. `b=%7e&a` becomes `a=&b=~`.
std::string canonicalQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  while (start < query.size()) {
    auto amp = query.find('&', start);
    if (amp == std::string_view::npos) amp = query.size();
    const std::string_view part = query.substr(start, amp - start);
    if (!part.empty()) {
      const auto eq = part.find('=');
      const std::string key = percentDecode(part.substr(0, eq));
      const std::string value = eq == std::string_view::npos ? "" : percentDecode(part.substr(eq + 1));
      pairs.emplace_back(uriEncode(key), uriEncode(value));
    }
    start = amp + 1;
  }
  std::sort(pairs.begin(), pairs.end());
  std::string out;
  for (const auto& [k, v] : pairs) {
    if (!out.empty()) out += '&';
    out += k + "=" + v;
  }
  return out;
}

// Trimmed, with each run of inner spaces as one.
std::string canonicalValue(std::string_view value) {
  std::string out;
  bool space = false;
  for (char c : value) {
    if (c == ' ' || c == '\t') {
      // A space is only noted here and written before the next other character, so trailing ones
      // vanish; leading ones never set the flag.
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string sha256Hex(std::string_view text) { return Hex::encode(Digest::sha256(text)); }

}  // namespace

std::string SignatureV4::amzDate(double unixSeconds) {
  // A plain cast would round moments before the epoch up: -0.5 belongs to second -1, not 0.
  const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
  return buffer;
}

std::string SignatureV4::canonicalRequest(const HttpRequest& request, std::string* signedHeaders) {
  const auto url = Url::parse(request.url);
  if (!url) throw std::invalid_argument("not an absolute http(s) address");
  const auto question = url->path.find('?');
  const std::string path = url->path.substr(0, question);
  const std::string query = question == std::string::npos ? "" : url->path.substr(question + 1);

  // Names lower-cased and sorted; repeated names join their values with commas.
  std::map<std::string, std::string> headers;
  for (const auto& [name, value] : request.headers.fields()) {
    auto& joined = headers[lower(name)];
    if (!joined.empty()) joined += ',';
    joined += canonicalValue(value);
  }
  std::string canonicalHeaders;
  std::string names;
  // One walk over the sorted map builds both strings, so the list of names matches the header
  // lines in order.
  for (const auto& [name, value] : headers) {
    canonicalHeaders += name + ":" + value + "\n";
    if (!names.empty()) names += ';';
    names += name;
  }
  if (signedHeaders) *signedHeaders = names;
  // Each header line ends in a newline already; the extra one makes the blank line the format
  // needs before the names.
  return request.method + "\n" + canonicalPath(path) + "\n" + canonicalQuery(query) + "\n" + canonicalHeaders +
         "\n" + names + "\n" + sha256Hex(request.body);
}

void SignatureV4::sign(HttpRequest& request, const CloudCredentials& credentials, const std::string& region,
                       const std::string& service, double unixSeconds) {
  const auto url = Url::parse(request.url);
  if (!url) throw std::invalid_argument("not an absolute http(s) address");
  // The signed Host must equal the one sent, and HTTP clients usually leave out a scheme's default
  // port, so only another port is appended.
  const bool defaultPort = url->port == 0 || (url->scheme == "https" && url->port == 443) ||
                           (url->scheme == "http" && url->port == 80);
  request.headers.set("Host", defaultPort ? url->host : url->host + ":" + std::to_string(url->port));
  const std::string date = amzDate(unixSeconds);
  request.headers.set("X-Amz-Date", date);
  // Headers left from an earlier signing must go before the canonical text is built, or the old
  // signature would be signed as well.
  request.headers.remove("Authorization");
  if (!credentials.securityToken.empty()) {
    request.headers.set("X-Amz-Security-Token", credentials.securityToken);
  } else {
    request.headers.remove("X-Amz-Security-Token");
  }
  std::string signedHeaders;
  const std::string canonical = canonicalRequest(request, &signedHeaders);
  const std::string day = date.substr(0, 8);
  const std::string scope = day + "/" + region + "/" + service + "/aws4_request";
  const std::string toSign = "AWS4-HMAC-SHA256\n" + date + "\n" + scope + "\n" + sha256Hex(canonical);
  // Each HMAC result keys the next, in the fixed order day, region, service, aws4_request, which
  // ties the key to the same scope that `toSign` names.
  Bytes key = Hmac::sha256("AWS4" + credentials.secretKey, day);
  for (const std::string& part : {region, service, std::string("aws4_request")}) key = Hmac::sha256(key, viewOf(part));
  const std::string signature = Hex::encode(Hmac::sha256(key, viewOf(toSign)));
  request.headers.set("Authorization", "AWS4-HMAC-SHA256 Credential=" + credentials.accessKey + "/" + scope +
                                           ", SignedHeaders=" + signedHeaders + ", Signature=" + signature);
}

}  // namespace velkor::platform
