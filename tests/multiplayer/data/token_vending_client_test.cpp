// The token client's own pieces: its signed address, its helpers and how it reads the answer.
#include <gtest/gtest.h>

#include "multiplayer/data/AmazonKeyChainWrapper.hpp"
#include "multiplayer/data/TokenVending/AmazonTVMClient.hpp"
#include "multiplayer/data/TokenVending/Crypto.hpp"
#include "multiplayer/data/TokenVending/JSONUtilities.hpp"
#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "support/TempDir.hpp"

using namespace velkor;

namespace {

// 32 hex digits make a key of 16 bytes. The cipher uses the decoded bytes, while the signature
// uses the text itself.
const std::string kDeviceKey = "00112233445566778899aabbccddeeff";

// The token server's answer form: Base64 of the IV and the cipher text of `plain`.
std::string answer(const std::string& plain) {
  // A fixed IV keeps the answers repeatable. It travels in front of the cipher text, because the
  // reader takes the first 16 bytes as the IV.
  const platform::Bytes iv(16, 7);
  const auto cipher = platform::AesCbc::encrypt(Crypto::hexDecode(kDeviceKey), iv, platform::viewOf(plain));
  platform::Bytes all = iv;
  all.insert(all.end(), cipher.bytes().begin(), cipher.bytes().end());
  return platform::Base64::encode(all);
}

}  // namespace

TEST(TokenVendingClient, SignsTheTimestampWithTheKeyTextAndEncodesTheQuery) {
  EXPECT_EQ(GetTokenRequest::signature("2015-01-01T00:00:00Z", kDeviceKey), "vPyf1Xwxjyp5kda2RtefNhLfQLE4Phxf8jRICGgbxhc=");
  const GetTokenRequest token("tvm.example.com", "abc", kDeviceKey, true, "2015-01-01T00:00:00Z");
  // The signature covers the plain timestamp; encoding comes afterwards, turning each colon into
  // %3A and the closing = of the Base64 text into %3D.
  EXPECT_EQ(token.buildRequestUrl(),
            "https://tvm.example.com/gettoken?uid=abc&timestamp=2015-01-01T00%3A00%3A00Z&signature="
            "vPyf1Xwxjyp5kda2RtefNhLfQLE4Phxf8jRICGgbxhc%3D");
  // A space becomes %20 and a plus sign %2B, so a reader that takes + for a space cannot confuse
  // the two.
  EXPECT_EQ(GetTokenRequest::urlEncode("a+b/c d!*'\"();:@&=$,?%#[]"),
            "a%2Bb%2Fc%20d%21%2A%27%22%28%29%3B%3A%40%26%3D%24%2C%3F%25%23%5B%5D");
  EXPECT_EQ(RegisterDeviceRequest("127.0.0.1:80", "u1", "k1", false).buildRequestUrl(),
            "http://127.0.0.1:80/registerdevice?uid=u1&key=k1");
  // The base request has no address of its own and answers with nothing rather than an empty text.
  EXPECT_EQ(Request().buildRequestUrl(), std::nullopt);
}

TEST(TokenVendingClient, EndpointIsTheLowerCaseHostAlone) {
  test::TempDir dir;
  platform::Keychain keychain(dir / "Keychain");
  AmazonKeyChainWrapper wrapper(keychain, {});
  // The scheme and the closing slash go and the letters are lowered; a port, as in the last case,
  // stays.
  EXPECT_EQ(AmazonTVMClient("HTTPS://TVM.Example.com/", true, wrapper).endpoint(), "tvm.example.com");
  EXPECT_EQ(AmazonTVMClient("TVM.Example.com", true, wrapper).endpoint(), "tvm.example.com");
  EXPECT_EQ(AmazonTVMClient("http://127.0.0.1:8437", false, wrapper).endpoint(), "127.0.0.1:8437");
}

TEST(TokenVendingClient, HexAndRandomHelpers) {
  // Digits are read in pairs and an odd one at the end is dropped: "abc" gives only AB, and "a"
  // gives no bytes.
  EXPECT_EQ(Crypto::hexDecode("abc"), (platform::Bytes{0xAB}));
  EXPECT_EQ(Crypto::hexDecode("a"), platform::Bytes{});
  EXPECT_EQ(Crypto::hexDecode(kDeviceKey).size(), 16u);
  EXPECT_EQ(Crypto::hexDecode(kDeviceKey)[15], 0xFF);
  // 01 keeps its leading zero. AB is above 7F, so it is negative where char is signed and must
  // still come out as two digits.
  EXPECT_EQ(Crypto::hexEncode(std::string("\x01\xAB", 2)), "01ab");
  const std::string a = Crypto::generateRandomString();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, Crypto::generateRandomString());
}

TEST(TokenVendingClient, ReadsTheTokenAnswer) {
  const GetTokenResponseHandler handler(kDeviceKey);
  // The names stand without quotes here; that is the form the reader accepts.
  const std::string good =
      "{accessKey: \"AKX\", secretKey: \"S/k+=\", securityToken: \"T0k\", expirationDate: \"1893456000999\"}";
  auto token = std::dynamic_pointer_cast<GetTokenResponse>(handler.handleResponse(200, answer(good)));
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->code, 200);
  EXPECT_EQ(token->accessKey, "AKX");
  EXPECT_EQ(token->secretKey, "S/k+=");
  EXPECT_EQ(token->securityToken, "T0k");
  EXPECT_EQ(token->expirationDate, "1893456000999");

  struct Case {
    const char* what;
    int status;
    std::string body;
    int code;
  };
  // A body that cannot be read turns status 200 into code 400, while another status is passed on
  // unchanged, so 302 stays 302.
  const Case refused[] = {
      {"under 16 bytes", 200, platform::Base64::encode(platform::Bytes(15, 1)), 400},
      {"no expirationDate", 200, answer("{accessKey: \"A\", secretKey: \"S\", securityToken: \"T\"}"), 400},
      {"quoted names are not read",
       200,
       answer("{\"accessKey\":\"A\",\"secretKey\":\"S\",\"securityToken\":\"T\",\"expirationDate\":\"1\"}"),
       400},
      {"an expiry that is no number", 200,
       answer("{accessKey: \"A\", secretKey: \"S\", securityToken: \"T\", expirationDate: \"soon\"}"), 400},
      {"an empty value", 200,
       answer("{accessKey: \"\", secretKey: \"S\", securityToken: \"T\", expirationDate: \"1\"}"), 400},
      {"not Base64", 200, "garbage!", 400},
      {"under another key", 200, platform::Base64::encode(platform::Bytes(48, 3)), 400},
      {"another status", 302, "moved", 302},
  };
  for (const auto& c : refused) {
    const auto result = handler.handleResponse(c.status, c.body);
    EXPECT_EQ(result->code, c.code) << c.what;
    EXPECT_EQ(result->message, c.body) << c.what;
    // A refused answer has the same type as a good one, so a caller has to look at the code; a
    // successful cast proves nothing.
    EXPECT_NE(std::dynamic_pointer_cast<GetTokenResponse>(result), nullptr) << c.what;
  }
  // The value is whatever stands between the next two quotes after the name. In "a":"b" these are
  // the quote closing the name and the one opening the value, with just the colon between them.
  EXPECT_EQ(JSONUtilities::getJSONElement("\"a\":\"b\"", "a"), ":") << "a quoted name yields the gap before the value";
  // Without a closing quote there is no value at all.
  EXPECT_EQ(JSONUtilities::getJSONElement("a: \"b", "a"), std::nullopt);
}
