// A test peer in its own process on a free loopback port: started on construction, waited for
// until it answers, and stopped (SIGTERM, then SIGKILL) when the object goes away. The child also
// dies with the test process, so a crashed test leaves no server behind.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/TempDir.hpp"

namespace velkor::test {

class LocalServer {
 public:
  enum class Transport { Tcp, Udp };

  struct Options {
    std::string name;
    Transport transport = Transport::Tcp;
    /// Builds the command line for a port; may write configuration files into scratch.
    std::function<std::vector<std::string>(const std::filesystem::path& scratch, int port)> command;
    std::filesystem::path workingDirectory;
    /// Answers true once the server serves. Default: a TCP connection to the port succeeds.
    std::function<bool(int port)> ready;
    double startTimeoutSeconds = 20.0;
  };

  /// Throws std::runtime_error with the server's own output when it does not come up.
  explicit LocalServer(Options options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// The local cloud table (DynamoDB JSON protocol).
  static std::unique_ptr<LocalServer> cloudTable();
  /// The local queue service (SQS JSON and Query protocols).
  static std::unique_ptr<LocalServer> queue();
  /// A network-time server (chronyd serving the system clock, stratum 8) on a UDP port.
  static std::unique_ptr<LocalServer> timeServer();

  int port() const { return port_; }
  /// "http://127.0.0.1:PORT"
  std::string endpoint() const;
  pid_t pid() const { return pid_; }
  const std::filesystem::path& scratch() const { return scratch_.path(); }
  /// Everything the server wrote to stdout and stderr so far.
  std::string output() const;
  /// Stops the server now; the destructor then does nothing.
  void stop();

  /// A loopback port nobody is bound to at the moment of asking.
  static int freePort(Transport transport = Transport::Tcp);
  /// The source tree (VELKOR_SOURCE_DIR, set for every test).
  static std::filesystem::path sourceDir();
  static bool tcpAnswers(int port);

 private:
  bool launch(int port);
  Options options_;
  TempDir scratch_;
  std::filesystem::path logPath_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace velkor::test
