/*
 * Checks how ServiceSettings turns a settings file, environment lookups and direct set() calls
 * into host URLs and values, and which URLs the transport policy lets through. The load test feeds
 * one object from both sources and then reads back its values, its problem list and its printable
 * text. Rejected input shows up as an entry in problems() or as a service that stays off. The URL
 * table states the rule that set() runs into when it is given a plain http host.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/net/ServiceSettings.hpp"
#include "platform/net/Url.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

// Walks the known() table, so a host added there later is covered without touching this test.
TEST(ServiceSettings, EveryHostDefaultsToOff) {
  const ServiceSettings defaults;
  for (const auto& s : ServiceSettings::known()) {
    if (s.isHost) {
      EXPECT_TRUE(defaults.isOff(s.name)) << s.name;
    }
  }
  const auto url = defaults.url("file_host", "/velkor/ab.json");
  ASSERT_FALSE(url.ok());
  // Asking for the URL of a host that is off gives an error result, not a URL built on an empty
  // base.
  EXPECT_NE(url.error().message.find("off"), std::string::npos);
}

TEST(ServiceSettings, FileThenEnvironmentOverride) {
  test::TempDir dir;
  const auto file = dir.path() / ServiceSettings::kFileName;
  std::ofstream(file) << "# local servers\n"
                         "file_host = http://127.0.0.1:8080/\n"
                         "geoip_host = https://geo.example.org  # trailing comment\n"
                         "analytics_key_free = s3cr3t\n"
                         "no_such_setting = 1\n"
                         "garbage line\n";
  const std::map<std::string, std::string> env = {{"VELKOR_GEOIP_HOST", "https://other.example.org"}};
  // The lookup returns null for an unset name. The pointer it returns otherwise points into env,
  // which outlives the load call.
  const auto settings = ServiceSettings::load(file, [&](const char* name) -> const char* {
    const auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  });
  // The base ends in a slash and the path begins with one, yet the joined URL holds one slash
  // between them.
  EXPECT_EQ(settings.url("file_host", "/velkor/ab.json").value(), "http://127.0.0.1:8080/velkor/ab.json");
  EXPECT_EQ(settings.value("geoip_host"), "https://other.example.org");
  EXPECT_EQ(settings.value("analytics_key_free"), "s3cr3t");
  ASSERT_EQ(settings.problems().size(), 2u);
  EXPECT_NE(settings.problems()[0].message.find("no_such_setting"), std::string::npos);
  // Problems come in file order. The garbage text is the sixth line of the file, counting the
  // leading comment line, hence ":6".
  EXPECT_NE(settings.problems()[1].where.find(":6"), std::string::npos);
  // Secrets stay out of every text the program may print.
  EXPECT_EQ(settings.describe().find("s3cr3t"), std::string::npos);
  EXPECT_NE(settings.describe().find("analytics_key_free = (set)"), std::string::npos);
}

TEST(ServiceSettings, PlainHttpToARemoteHostLeavesTheServiceOff) {
  ServiceSettings settings;
  settings.set("file_host", "http://files.example.org");
  EXPECT_TRUE(settings.isOff("file_host"));
  ASSERT_EQ(settings.problems().size(), 1u);
  EXPECT_NE(settings.problems()[0].message.find("loopback"), std::string::npos);
}

TEST(Url, TransportPolicy) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://files.example.org/a.json", true},
      {"http://127.0.0.1:9000/a", true},
      {"http://127.1.2.3/a", true},
      {"http://localhost:80", true},
      {"http://org-velkor-game.localhost:8080/api", true},
      {"http://localhost.example.org/", false},
      {"http://evillocalhost/", false},
      {"http://[::1]:8080/x", true},
      {"http://files.example.org/a.json", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://10.0.0.1/", false},
      {"http://127.0.0.1@evil.example.org/", false},
      {"ftp://127.0.0.1/", false},
      {"https://", false},
      {"https://host:99999/", false},
      {"not a url", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Url::isAllowed(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace velkor::platform
