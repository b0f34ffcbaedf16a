#include "support/LocalServer.hpp"
#include "support/SourceTree.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/system/SntpClient.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <pwd.h>
#include <unistd.h>

namespace velkor::test {
namespace {

sockaddr_in loopback(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

bool exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// The socket inodes bound to `port` in one of /proc/net's tables ("tcp", "udp6", ...); for TCP
// only those listening.
std::vector<std::string> boundInodes(const char* table, int port, bool tcp) {
  std::vector<std::string> inodes;
  std::ifstream in(std::string("/proc/net/") + table);
  std::string line;
  std::getline(in, line);  // the column titles
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode)) continue;
    const auto colon = local.rfind(':');
    if (colon == std::string::npos || std::stoi(local.substr(colon + 1), nullptr, 16) != port) continue;
    if (tcp && state != "0A") continue;
    inodes.push_back(inode);
  }
  return inodes;
}

// Whether process `pid` itself holds the socket bound to `port`: a probe that reaches the port
// proves nothing when another program took it between our pick and the server's bind.
bool holdsPort(pid_t pid, int port, LocalServer::Transport transport) {
  const bool tcp = transport == LocalServer::Transport::Tcp;
  std::vector<std::string> inodes = boundInodes(tcp ? "tcp" : "udp", port, tcp);
  for (const auto& inode : boundInodes(tcp ? "tcp6" : "udp6", port, tcp)) inodes.push_back(inode);
  if (inodes.empty()) return false;
  std::error_code ec;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    std::error_code linkError;
    const std::string target = std::filesystem::read_symlink(fd.path(), linkError).string();
    if (linkError) continue;
    for (const auto& inode : inodes) {
      if (target == "socket:[" + inode + "]") return true;
    }
  }
  return false;
}

std::filesystem::path nodePeers() { return LocalServer::sourceDir() / "tests" / "servers" / "node"; }

}  // namespace

LocalServer::LocalServer(Options options) : options_(std::move(options)) {
  logPath_ = scratch_.path() / "server.log";
  if (!options_.ready) {
    if (options_.transport == Transport::Udp) throw std::runtime_error(options_.name + ": a UDP server needs a ready probe");
    options_.ready = &LocalServer::tcpAnswers;
  }
  // A port picked free can be taken before the server binds it; try a few.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (launch(freePort(options_.transport))) return;
  }
  const std::string log = output();
  stop();
  throw std::runtime_error(options_.name + " did not start; its output:\n" + log);
}

LocalServer::~LocalServer() { stop(); }

bool LocalServer::launch(int port) {
  port_ = port;
  const std::vector<std::string> args = options_.command(scratch_.path(), port);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(options_.name + ": fork failed");
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    const int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      close(log);
    }
    const int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, STDIN_FILENO);
    if (!options_.workingDirectory.empty() && chdir(options_.workingDirectory.c_str()) != 0) _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.startTimeoutSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (exited(pid_)) {
      pid_ = -1;
      return false;
    }
    if (options_.ready(port) && holdsPort(pid_, port, options_.transport)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  stop();
  return false;
}

void LocalServer::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  for (int i = 0; i < 250; ++i) {
    if (exited(pid_)) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string LocalServer::endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string LocalServer::output() const {
  std::ifstream in(logPath_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int LocalServer::freePort(Transport transport) {
  const int fd = socket(AF_INET, transport == Transport::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
  if (fd < 0) throw std::runtime_error("freePort: socket failed");
  sockaddr_in addr = loopback(0);
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("freePort: bind on 127.0.0.1 failed");
  }
  close(fd);
  return ntohs(addr.sin_port);
}

bool LocalServer::tcpAnswers(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in addr = loopback(port);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

std::filesystem::path LocalServer::sourceDir() { return test::sourceDir(); }

std::unique_ptr<LocalServer> LocalServer::cloudTable() {
  Options o;
  o.name = "cloud table (dynalite)";
  o.workingDirectory = nodePeers();
  o.command = [](const std::filesystem::path&, int port) {
    return std::vector<std::string>{"node",           "node_modules/dynalite/cli.js",
                                    "--host",         "127.0.0.1",
                                    "--port",         std::to_string(port),
                                    "--createTableMs", "0",
                                    "--deleteTableMs", "0",
                                    "--updateTableMs", "0"};
  };
  return std::make_unique<LocalServer>(std::move(o));
}

std::unique_ptr<LocalServer> LocalServer::queue() {
  Options o;
  o.name = "queue (local-aws-sqs)";
  o.workingDirectory = nodePeers();
  o.command = [](const std::filesystem::path&, int port) {
    return std::vector<std::string>{"node", (LocalServer::sourceDir() / "tests" / "servers" / "queue-server.js").string(),
                                    std::to_string(port)};
  };
  return std::make_unique<LocalServer>(std::move(o));
}

std::unique_ptr<LocalServer> LocalServer::timeServer() {
  Options o;
  o.name = "time server (chronyd)";
  o.transport = Transport::Udp;
  o.command = [](const std::filesystem::path& scratch, int port) {
    const std::filesystem::path run = scratch / "run";
    std::filesystem::create_directories(run);
    const std::filesystem::path conf = scratch / ("chrony-" + std::to_string(port) + ".conf");
    std::ofstream(conf) << "port " << port << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                        << "cmdport 0\npidfile " << (run / "chronyd.pid").string() << "\ndriftfile "
                        << (run / "chrony.drift").string() << "\n";
    const std::string chronyd = std::filesystem::exists("/usr/sbin/chronyd") ? "/usr/sbin/chronyd" : "chronyd";
    // Staying the test's own user keeps the parent-death signal, which a change of user clears,
    // so a crashed test leaves no server behind.
    const passwd* pw = getpwuid(getuid());
    const std::string user = pw && pw->pw_name ? pw->pw_name : "root";
    return std::vector<std::string>{chronyd, "-d", "-x", "-u", user, "-f", conf.string()};
  };
  o.ready = [](int port) {
    static platform::RealClock clock;
    platform::SntpClient client({}, 0.2, clock);
    return client.queryAddress("127.0.0.1", port, nullptr).has_value();
  };
  return std::make_unique<LocalServer>(std::move(o));
}

}  // namespace velkor::test
