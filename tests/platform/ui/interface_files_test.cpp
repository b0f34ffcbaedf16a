/*
 * Loads screens from JSON interface files and checks what comes out: views, outlets and actions,
 * the file variant chosen for a screen, and the errors. The tests write small files to a temporary
 * folder, except the one that loads the demo screen. Two kinds of trouble are kept apart: a
 * picture that can't be had is reported on stderr and the screen still loads, while a fault in the
 * interface file itself throws an InterfaceError that names the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "UITestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DemoViewController.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "support/TempDir.hpp"

using namespace velkor::platform::ui;

TEST(InterfaceFiles, AMissingOrDamagedImageIsReportedOnceAndTheScreenStillLoads) {
  velkor::test::UITest ui;
  velkor::test::TempDir dir;
  // The file is there under the @2x name the lookup uses, but its content is no picture, so this
  // is the damaged case beside the absent one.
  std::ofstream(dir / "damaged_picture@2x.png") << "not a picture";
  setenv("VELKOR_ASSETS", dir.path().c_str(), 1);
  const auto file = dir / "screen.json";
  std::ofstream(file) << R"({"view": {"class": "View", "subviews": [
      {"class": "ImageView", "image": "no_such_picture"},
      {"class": "Button", "outlet": "btnAlert", "title": "PLAY", "backgroundImage": {"name": "damaged_picture",
       "capInsets": [4, 4, 4, 4]}, "image": "no_such_picture"}]}})";
  testing::internal::CaptureStderr();
  std::shared_ptr<View> first, second;
  EXPECT_NO_THROW(first = InterfaceLoader::loadFile(file, nullptr));
  // Loaded twice to show that the report is not repeated. no_such_picture stands twice in the
  // file, so four lookups of it must give one line.
  EXPECT_NO_THROW(second = InterfaceLoader::loadFile(file, nullptr));
  const std::string reported = testing::internal::GetCapturedStderr();
  unsetenv("VELKOR_ASSETS");
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->subviews().size(), 2u);
  // Subviews keep the order of the file, so index 1 is the button. It has its title even though
  // both of its pictures failed.
  auto* button = dynamic_cast<Button*>(first->subviews()[1].get());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->currentTitle(), "PLAY");
  EXPECT_FALSE(button->backgroundImageForState(ControlStateNormal));
  for (const char* name : {"no_such_picture", "damaged_picture"}) {
    EXPECT_TRUE(InterfaceReader::missingImages().count(name)) << name;
    std::istringstream lines(reported);
    int mentions = 0;
    // Counts lines that contain the name, so a line naming it twice still counts once.
    for (std::string line; std::getline(lines, line);) mentions += line.find(name) != std::string::npos;
    EXPECT_EQ(mentions, 1) << name << " is reported once: " << reported;
  }
}

TEST(InterfaceFiles, DemoScreenOutletsAreBound) {
  velkor::test::UITest ui;
  auto demo = std::make_shared<DemoViewController>();
  // The outlets are checked after the controller has become the window's root, by which time its
  // view has been loaded and bound.
  ui.window->setRootViewController(demo);
  ASSERT_TRUE(demo->lblTitle);
  EXPECT_EQ(demo->lblTitle->text(), "VELKOR");
  ASSERT_TRUE(demo->btnAlert);
  EXPECT_EQ(demo->btnAlert->actionNames(), std::vector<std::string>{"showAlert:"});
  // The table is expected last among the subviews; adding a view after it in the demo screen's
  // file would break this check.
  EXPECT_EQ(demo->tableList.get(), demo->view().subviews().back().get());
}

TEST(InterfaceFiles, VariantsArePickedByScreen) {
  velkor::test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "ui");
  // All three variants exist at once, so each result is a choice between them and not a fallback.
  // The content is a bare {} because the files are only located here, not loaded.
  for (const char* n : {"Probe", "Probe~ipad", "Probe-568h"}) std::ofstream(dir.path() / "ui" / (std::string(n) + ".json")) << "{}";
  setenv("VELKOR_ASSETS", dir.path().c_str(), 1);
  EXPECT_EQ(InterfaceLoader::locate("Probe", Screen::tablet())->filename(), "Probe~ipad.json");
  EXPECT_EQ(InterfaceLoader::locate("Probe", Screen::fourInchPhone())->filename(), "Probe-568h.json");
  EXPECT_EQ(InterfaceLoader::locate("Probe", Screen::phone())->filename(), "Probe.json");
  unsetenv("VELKOR_ASSETS");
}

TEST(InterfaceFiles, BadFilesAreErrorsNamingTheFile) {
  velkor::test::TempDir dir;
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  // Each case has one fault, and expected is a fragment of the message that must name it. In
  // wrongType, for instance, the outlet exists on the controller but holds a button, so binding a
  // Label to it is refused. A new kind of error needs just another row.
  const Case cases[] = {
      {"broken", "{\"owner\": \"DemoViewController\", \"view\": {", "not valid JSON"},
      {"unknownClass", R"({"view": {"class": "Gizmo"}})", "unknown view class \"Gizmo\""},
      {"unknownKey", R"({"view": {"class": "Label", "colour": "#fff"}})", "has no property \"colour\""},
      {"badColor", R"({"view": {"backgroundColor": "red"}})", "expected a colour"},
      {"badOutlet", R"({"owner": "DemoViewController", "view": {"outlet": "lblNope"}})", "\"lblNope\" is not an outlet of DemoViewController"},
      {"wrongType", R"({"owner": "DemoViewController", "view": {"class": "Label", "outlet": "btnAlert"}})", "cannot hold a Label"},
      {"badAction", R"({"owner": "DemoViewController", "view": {"class": "Button", "actions": {"touchUpInside": "fly:"}}})", "\"fly:\" is not an action"},
      {"missingFont", R"({"view": {"class": "Label", "font": {"family": "No Such Font Family", "size": 12}}})", "No Such Font Family"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = dir.path() / (std::string(c.name) + ".json");
    std::ofstream(file) << c.text;
    // A fresh controller for each case, so no outlet bound by an earlier file is left over.
    DemoViewController owner;
    try {
      InterfaceLoader::loadFile(file, &owner);
      // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const InterfaceError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(file.string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
    }
  }
  try {
    // Loading by name has no path to report when no file is found, so the message gives the place
    // below the resources where it was expected.
    InterfaceLoader::load("NoSuchScreen", nullptr);
    ADD_FAILURE() << "loaded";
  } catch (const InterfaceError& e) {
    EXPECT_NE(std::string(e.what()).find("ui/NoSuchScreen.json"), std::string::npos);
  }
  try {
    // A path given directly fails at reading, with a message of its own, and not as bad JSON.
    InterfaceLoader::loadFile(dir.path() / "absent.json", nullptr);
    ADD_FAILURE() << "loaded";
  } catch (const InterfaceError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.json: cannot be read"), std::string::npos);
  }
}
