/*
 * Checks request signing against known signatures, and the clock offset taken from an HTTP date.
 * Each signing case builds an HttpRequest, signs it in place at a fixed moment and compares the
 * headers that SignatureV4::sign added. The moment is passed in, so the results don't depend on
 * the machine's clock. ClockSkew keeps its measure between calls, so its test sets it back to zero
 * at the end.
 */
#include <gtest/gtest.h>

#include "platform/cloud/ClockSkew.hpp"
#include "platform/cloud/SignatureV4.hpp"

using namespace velkor::platform;

namespace {

// The published signature test suite: its credentials, scope and moment.
const CloudCredentials kSuite{"AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", ""};
// Seconds since 1970 in UTC. It gives both the X-Amz-Date header and the day in the credential
// scope.
constexpr double k20150830T123600Z = 1440938160.0;
const std::string kStsToken =
    "AQoDYXdzEPT//////////wEXAMPLEtc764bNrC9SAPBSM22wDOk4x4HIZ8j4FZTwdQWLWsKWHGBuFqwAeMicRXmxfpSPfIeoIYRqTflfKD8YUuwthAx7"
    "mSEI/qkPpKPi/kMcGdQrmGdeehM4IC1NtBmUpp2wUE8phUZampKsburEDy0KPkyQDYwT7WZ0wq5VSXDvp75YU9HFvlRd8Tx6q6fE8YQcHNVXAkiY9q6d"
    "+xo0rKwT38xVqr7ZD0u0iPPkUL64lIZbqBAz+scqKmlzm8FDrypNC9Yjc8fPOLn9FX9KSYvKTr4rvx3iSIlTJabIQwj2ICCR/oLxBA==";

// The signedHeaders field is the exact list expected in the Authorization header: lower-case
// names, sorted and joined by semicolons. With sessionToken set, the token is added to the
// credentials and its header joins that list.
struct SuiteCase {
  const char* name;
  const char* method;
  const char* url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool sessionToken;
  const char* signedHeaders;
  const char* signature;
};

}  // namespace

TEST(SignatureV4, SignsThePublishedSuiteCases) {
  // The cases cover what the canonical form must even out: query parameters given out of order,
  // and header values with leading spaces or runs of spaces inside.
  const SuiteCase cases[] = {
      {"get-vanilla", "GET", "https://example.amazonaws.com/", {}, "", false, "host;x-amz-date",
       "5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"},
      {"get-vanilla-query-order-key-case", "GET", "https://example.amazonaws.com/?Param2=value2&Param1=value1", {}, "",
       false, "host;x-amz-date", "b97d918cfa904a5beff61c982a1b6f458b799221646efd99d3219ec94cdf2500"},
      {"post-x-www-form-urlencoded", "POST", "https://example.amazonaws.com/",
       {{"Content-Type", "application/x-www-form-urlencoded"}}, "Param1=value1", false,
       "content-type;host;x-amz-date", "ff11897932ad3f4e8b18135d722051e5ac45fc38421b1da7b9d196a0fe09473a"},
      {"get-header-value-trim", "GET", "https://example.amazonaws.com/",
       {{"My-Header1", " value1"}, {"My-Header2", " \"a   b   c\""}}, "", false,
       "host;my-header1;my-header2;x-amz-date", "acc3ed3afb60bb290fc8d2dd0098b9911fcaa05412b367055dee359757a9c736"},
      {"post-sts-header-before", "POST", "https://example.amazonaws.com/", {}, "", true,
       "host;x-amz-date;x-amz-security-token", "85d96828115b5dc0cfc3bd16ad9e210dd772bbebba041836c64533a82be05ead"},
  };
  for (const auto& c : cases) {
    HttpRequest request;
    request.method = c.method;
    request.url = c.url;
    request.body = c.body;
    for (const auto& [name, value] : c.headers) request.headers.add(name, value);
    // A fresh copy for each case, so the token of one doesn't carry over to the next.
    CloudCredentials credentials = kSuite;
    if (c.sessionToken) credentials.securityToken = kStsToken;
    SignatureV4::sign(request, credentials, "us-east-1", "service", k20150830T123600Z);
    // The whole header is compared, so a change in spacing or in the order of its parts fails too,
    // not just a wrong signature.
    EXPECT_EQ(request.headers.get("Authorization"),
              std::string("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
                          "SignedHeaders=") +
                  c.signedHeaders + ", Signature=" + c.signature)
        << c.name;
    EXPECT_EQ(request.headers.get("X-Amz-Date"), "20150830T123600Z") << c.name;
    // The token header must be missing when there is no token, rather than sent empty.
    EXPECT_EQ(request.headers.get("X-Amz-Security-Token").has_value(), c.sessionToken) << c.name;
  }
}

TEST(SignatureV4, CanonicalRequestAndHostOfALocalPort) {
  HttpRequest request = HttpRequest::post("http://127.0.0.1:8123/", "{}");
  request.headers.set("X-Amz-Target", "DynamoDB_20120810.GetItem");
  SignatureV4::sign(request, kSuite, "us-east-1", "dynamodb", k20150830T123600Z);
  EXPECT_EQ(request.headers.get("Host"), "127.0.0.1:8123") << "a port that is not the scheme's is signed";
  // The method's 4 characters plus 3 cover "POST", a newline, the path "/" and another newline.
  EXPECT_EQ(SignatureV4::canonicalRequest(request).substr(0, request.method.size() + 3), "POST\n/\n");
  // Signing again replaces the earlier headers instead of signing them.
  SignatureV4::sign(request, kSuite, "us-east-1", "dynamodb", k20150830T123600Z + 1);
  EXPECT_EQ(request.headers.get("X-Amz-Date"), "20150830T123601Z");
  // Signed header names are lower case, so finding "authorization" would mean that the old
  // signature had been signed as well.
  EXPECT_EQ(request.headers.get("Authorization")->find("authorization"), std::string::npos);
}

TEST(ClockSkew, MeasuresFromAnHttpDate) {
  // The skew is local time minus server time: a local clock two minutes ahead of the header gives
  // +120.
  EXPECT_TRUE(ClockSkew::measure("Sun, 30 Aug 2015 12:36:00 GMT", k20150830T123600Z + 120));
  EXPECT_DOUBLE_EQ(ClockSkew::seconds(), 120);
  EXPECT_FALSE(ClockSkew::measure("yesterday", k20150830T123600Z));
  EXPECT_DOUBLE_EQ(ClockSkew::seconds(), 120) << "an unreadable date keeps the last measure";
  // The measure outlives this test, so it is cleared for the tests that run after it.
  ClockSkew::set(0);
}
