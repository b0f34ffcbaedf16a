/*
 * Asks servers one after another for the time and measures how far the device clock is off. query
 * resolves each host to IPv4 addresses and passes them to queryAddress, which sends one request,
 * waits for the matching reply and computes offset and round trip. Device and server times are
 * compared as seconds from the reference date; toNtp and fromNtp convert them at the packet's
 * edge. A failure gives no sample, and each later failure overwrites the text in error.
 */
#include "platform/system/SntpClient.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velkor::platform {
namespace {

// Seconds from 1900-01-01 (NTP era 0) to 2001-01-01 (the reference date).
constexpr double kNtpToReference = 2208988800.0 + kReferenceDateUnixOffset;
constexpr std::size_t kPacketSize = 48;

std::uint64_t readTimestamp(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
  return v;
}

void writeTimestamp(std::uint8_t* p, std::uint64_t v) {
  for (int i = 7; i >= 0; --i) {
    p[i] = static_cast<std::uint8_t>(v & 0xff);
    v >>= 8;
  }
}

// Owns the descriptor, so each early return in queryAddress closes it.
class Socket {
 public:
  Socket() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Gives the host's IPv4 addresses as dotted text, in resolver order and without duplicates, so no
// address is asked twice for one server entry. A failed lookup yields an empty list, and query
// goes on to the next server.
std::vector<std::string> resolve(const SntpServer& server, std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  const int rc = getaddrinfo(server.host.c_str(), nullptr, &hints, &list);
  std::vector<std::string> out;
  if (rc != 0) {
    if (error) *error = "SNTP: cannot resolve " + server.host + ": " + gai_strerror(rc);
    return out;
  }
  for (addrinfo* a = list; a; a = a->ai_next) {
    char text[INET_ADDRSTRLEN];
    const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    if (inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) {
      if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
    }
  }
  freeaddrinfo(list);
  return out;
}

}  // namespace

SntpServer SntpServer::parse(const std::string& text) {
  SntpServer server;
  const auto colon = text.rfind(':');
  if (colon != std::string::npos && colon + 1 < text.size()) {
    server.host = text.substr(0, colon);
    server.port = std::atoi(text.c_str() + colon + 1);
  } else {
    server.host = text;
  }
  return server;
}

SntpClient::SntpClient(std::vector<SntpServer> servers, double timeoutSeconds, const Clock& clock)
    : servers_(std::move(servers)), timeoutSeconds_(timeoutSeconds), clock_(clock) {}

std::uint64_t SntpClient::toNtp(double referenceSeconds) {
  const double ntp = referenceSeconds + kNtpToReference;
  const double whole = std::floor(ntp);
  // The fraction is scaled by 2^32: 0.5 s becomes 0x80000000. A double of this size resolves about
  // half a microsecond, so the lowest bits carry no information.
  const auto fraction = static_cast<std::uint64_t>((ntp - whole) * 4294967296.0);
  // Era 1 starts in 2036: only the low 32 bits of the seconds travel.
  const auto seconds = static_cast<std::uint64_t>(whole) & 0xffffffffu;
  return (seconds << 32) | (fraction & 0xffffffffu);
}

// The era does not travel in the packet, so it is chosen from the top bit, which covers 1968 to
// 2104. Second 2^32 + 5 travels as 5, has its top bit clear and is read back as 2^32 + 5.
double SntpClient::fromNtp(std::uint64_t ntp) {
  double seconds = static_cast<double>(ntp >> 32) + static_cast<double>(ntp & 0xffffffffu) / 4294967296.0;
  // Seconds with the top bit clear belong to era 1 (from 2036-02-07), as RFC 4330 suggests.
  if ((ntp >> 63) == 0) seconds += 4294967296.0;
  return seconds - kNtpToReference;
}

std::optional<SntpSample> SntpClient::query(std::string* error) const {
  if (servers_.empty() && error) *error = "SNTP: no servers configured";
  for (const SntpServer& server : servers_) {
    for (const std::string& address : resolve(server, error)) {
      if (auto sample = queryAddress(address, server.port, error)) return sample;
    }
  }
  return std::nullopt;
}

std::optional<SntpSample> SntpClient::queryAddress(const std::string& address, int port, std::string* error) const {
  auto fail = [&](const std::string& why) -> std::optional<SntpSample> {
    if (error) *error = "SNTP " + address + ":" + std::to_string(port) + ": " + why;
    return std::nullopt;
  };
  Socket sock;
  if (sock.fd() < 0) return fail("cannot open a UDP socket");
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return fail("not an IPv4 address");
  // A connected socket only receives datagrams from the server it asked.
  if (connect(sock.fd(), reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return fail(std::strerror(errno));

  std::uint8_t request[kPacketSize] = {};
  request[0] = 0x23;  // leap indicator 0, version 4, mode 3 (client)
  // t1 serves twice: as the send time in the offset and, in NTP form, as the mark by which the
  // reply is recognised.
  const double t1 = clock_.now();
  const std::uint64_t t1Ntp = toNtp(t1);
  writeTimestamp(request + 40, t1Ntp);
  if (send(sock.fd(), request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) {
    return fail(std::string("send failed: ") + std::strerror(errno));
  }

  // The steady clock times the wait, so setting the device clock meanwhile cannot stretch or cut
  // it. One deadline covers the whole loop, so stray datagrams do not extend it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds_);
  std::uint8_t reply[128];
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return fail("no answer within " + std::to_string(static_cast<int>(timeoutSeconds_ * 1000)) + " ms");
    pollfd p{sock.fd(), POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = recv(sock.fd(), reply, sizeof reply, 0);
    // Read before the checks below, so their cost does not count as travel time.
    const double t4 = clock_.now();
    if (n < 0) return fail(std::string("receive failed: ") + std::strerror(errno));  // e.g. port unreachable
    if (n < static_cast<ssize_t>(kPacketSize)) continue;
    const int leap = reply[0] >> 6;
    const int mode = reply[0] & 0x7;
    const int stratum = reply[1];
    if (mode != 4 || readTimestamp(reply + 24) != t1Ntp) continue;  // not the answer to our request
    if (leap == 3 || stratum == 0 || stratum > 15) return fail("server is not synchronised (stratum " + std::to_string(stratum) + ")");
    const std::uint64_t t2Ntp = readTimestamp(reply + 32);
    const std::uint64_t t3Ntp = readTimestamp(reply + 40);
    if (t2Ntp == 0 || t3Ntp == 0) return fail("reply carries no time");
    const double t2 = fromNtp(t2Ntp);
    const double t3 = fromNtp(t3Ntp);
    // Half the sum cancels the travel time when both ways take equally long. With t1 = 100, t2 =
    // t3 = 105.1 and t4 = 100.2 the offset is (5.1 + 4.9) / 2 = 5 s and the round trip 0.2 s.
    const double offset = ((t2 - t1) + (t3 - t4)) / 2.0;
    const double ms = std::round(offset * 1000.0);
    // Checked before the cast, which is undefined out of range; 32 bits of milliseconds reach
    // about 24.8 days.
    if (ms > 2147483647.0 || ms < -2147483648.0) return fail("offset does not fit 32 bits");
    SntpSample sample;
    sample.offsetMs = static_cast<std::int32_t>(ms);
    sample.roundTripSeconds = (t4 - t1) - (t3 - t2);
    sample.address = address;
    sample.stratum = stratum;
    return sample;
  }
}

}  // namespace velkor::platform
