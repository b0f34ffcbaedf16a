// The local test peers start on loopback, answer a raw request, and go away when dropped.
#include <string>
#include <vector>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "support/LocalHttpServer.hpp"
#include "support/LocalServer.hpp"

namespace velkor::test {
namespace {

// Each test starts its own server, or tries to, and judges it from outside: by the status and body
// `post` brings back, by the process id and port left once the owner is gone, or by the exception
// the constructor throws. `collect` gathers the body while `post` waits for the transfer. A status
// still at 0 means that the transfer failed, so an unreachable server shows up as a failed
// expectation.
struct Reply {
  long status = 0;
  std::string body;
};

// libcurl may call this several times for one body, hence the append. Returning less than the size
// given would make it abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

Reply post(const std::string& url, const std::vector<std::string>& headers, const std::string& body) {
  Reply reply;
  CURL* curl = curl_easy_init();
  curl_slist* list = nullptr;
  for (const auto& h : headers) list = curl_slist_append(list, h.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  // Either a header or a body makes this a POST; with both empty it stays a GET. libcurl keeps
  // only the pointer, so `body` must outlive the transfer.
  if (!body.empty() || !headers.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return reply;
}

// Names x-amz-date and x-amz-target as signed, so the table request sends both beside it.
const std::string kAuth =
    "Authorization: AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20240101/us-east-1/dynamodb/aws4_request, "
    "SignedHeaders=host;x-amz-date;x-amz-target, Signature=0000000000000000000000000000000000000000000000000000000000000000";

TEST(LocalServers, CloudTableCreatesATable) {
  auto table = LocalServer::cloudTable();
  const Reply r = post(table->endpoint() + "/",
                       {"X-Amz-Target: DynamoDB_20120810.CreateTable", "Content-Type: application/x-amz-json-1.0",
                        "X-Amz-Date: 20240101T000000Z", kAuth},
                       R"({"TableName":"velkor_probe","BillingMode":"PAY_PER_REQUEST",
                           "AttributeDefinitions":[{"AttributeName":"player","AttributeType":"S"}],
                           "KeySchema":[{"AttributeName":"player","KeyType":"HASH"}]})");
  EXPECT_EQ(r.status, 200) << r.body << table->output();
  EXPECT_NE(r.body.find("velkor_probe"), std::string::npos) << r.body;
}

TEST(LocalServers, QueueCreatesAQueueAndTheProcessEndsWithItsOwner) {
  // Copied out of the inner scope, since `queue` is destroyed at its closing brace.
  pid_t pid = 0;
  int port = 0;
  {
    auto queue = LocalServer::queue();
    pid = queue->pid();
    port = queue->port();
    const Reply r = post(queue->endpoint() + "/",
                         {"X-Amz-Target: AmazonSQS.CreateQueue", "Content-Type: application/x-amz-json-1.0"},
                         R"({"QueueName":"velkor-probe"})");
    EXPECT_EQ(r.status, 200) << r.body << queue->output();
    EXPECT_NE(r.body.find("QueueUrl"), std::string::npos) << r.body;
  }
  // Signal 0 delivers nothing and only asks whether the process exists. An exited child that
  // nobody waited for still exists, so this also needs the child to be reaped.
  EXPECT_NE(kill(pid, 0), 0) << "the server process outlived its LocalServer";
  EXPECT_FALSE(LocalServer::tcpAnswers(port));
}

TEST(LocalServers, AServerThatNeverComesUpIsReportedWithItsOutput) {
  LocalServer::Options o;
  o.name = "broken peer";
  // The text goes to stderr, so finding it in the exception shows that this stream is captured
  // too.
  o.command = [](const std::filesystem::path&, int) {
    return std::vector<std::string>{"sh", "-c", "echo cannot start >&2; exit 3"};
  };
  try {
    LocalServer server(std::move(o));
    FAIL() << "a server that exits at once must not count as started";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot start"), std::string::npos) << e.what();
  }
}

TEST(LocalServers, AnAnswerFromAnotherProgramOnThePortIsNotTheServerStarting) {
  // The port picked free taken by someone else before the server binds it: whoever answers there,
  // the server is only up once it holds the port itself.
  LocalServer::Options o;
  o.name = "server that never binds";
  o.command = [](const std::filesystem::path&, int) { return std::vector<std::string>{"sleep", "30"}; };
  // Plays the other program: the port seems to answer at once. The sleep outlasts the 0.3 s
  // timeout, so an early exit cannot be what makes the constructor throw.
  o.ready = [](int) { return true; };
  o.startTimeoutSeconds = 0.3;
  EXPECT_THROW(LocalServer server(std::move(o)), std::runtime_error);
}

TEST(LocalServers, InProcessHttpServerAnswersLibcurl) {
  LocalHttpServer http;
  // Joins header and body, so one comparison proves that both arrived.
  http.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_header_value("X-Amz-Target") + ":" + req.body, "text/plain");
  });
  http.start();
  const Reply r = post(http.endpoint() + "/echo", {"X-Amz-Target: Probe.Op"}, "ping");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "Probe.Op:ping");
  EXPECT_EQ(post(http.endpoint() + "/missing", {}, "").status, 404);
}

}  // namespace
}  // namespace velkor::test
