/*
 * Covers how a version is sorted into the older or newer link form, and how the link masks from
 * the configuration are filled with an app id. Both work on a RemoteConfig whose defaults are
 * loaded first and then overridden by key.
 */
#include <gtest/gtest.h>

#include "config/RemoteConfig.hpp"
#include "screenbase/LinksManager.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

TEST(LinksManager, OlderFormsFollowTheWhiteListsAndTheMasksGetTheIdAsPlainText) {
  RemoteConfig config;
  config.loadDefaults();
  config.setValue("iOS7WhiteList", PlistValue(PlistValue::Array{PlistValue("6.1.3")}));
  config.setValue("preiOS7WhiteList", PlistValue(PlistValue::Array{PlistValue("7.0.2")}));
  struct Case {
    bool preiOS7;
    const char* version;
    bool older;
  };
  // Each list holds exceptions to the flag. With the flag on a version is older unless
  // iOS7WhiteList has it, as with 6.1.3; with it off a version is newer unless preiOS7WhiteList
  // has it, as with 7.0.2.
  for (const Case& c : {Case{true, "6.0", true}, Case{true, "6.1.3", false}, Case{false, "7.0.2", true},
                        Case{false, "7.1", false}}) {
    EXPECT_EQ(LinksManager::shouldDisplayRatingForPreiOS7(config, c.preiOS7, c.version), c.older) << c.version;
  }

  config.setValue("linkForRatingMask", PlistValue(std::string("https://store.example.org/%@/review?x=%d")));
  config.setValue("linkForRatingMaskPreiOS7", PlistValue(std::string("https://old.example.org/rate?id=%@")));
  config.setValue("linkForStoreMask", PlistValue(std::string("https://store.example.org/app/%@")));
  // The "%s" in the id and the "%d" in the mask must come through unchanged, so the mask can't be
  // used as a format string.
  EXPECT_EQ(LinksManager::getRatingLink(config, false, "123%s"), "https://store.example.org/123%s/review?x=%d");
  EXPECT_EQ(LinksManager::getRatingLink(config, true, "123"), "https://old.example.org/rate?id=123");
  EXPECT_EQ(LinksManager::getStoreLinkForAppId(config, false, "42"), "https://store.example.org/app/42");
}

}  // namespace
}  // namespace velkor
