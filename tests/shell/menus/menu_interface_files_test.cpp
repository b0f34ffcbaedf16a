// Every interface file of the tree loads into the screen class it names, with the menu screens
// registered as the application registers them.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "shell/MenuScreens.hpp"

using namespace velkor::platform::ui;

TEST(InterfaceFiles, EveryFileInTheTreeBindsToItsOwner) {
  velkor::test::UITest ui;
  velkor::registerMenuScreens();
  auto files = InterfaceLoader::allFiles();
  ASSERT_FALSE(files.empty());
  const auto missingBefore = InterfaceReader::missingImages();
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    std::string owner;
    ASSERT_NO_THROW(owner = InterfaceLoader::ownerClassOf(file));
    std::shared_ptr<InterfaceOwner> instance;
    if (!owner.empty() && owner != "self") {
      instance = InterfaceLoader::makeOwner(owner);
      // Screens of the game's own subsystems are checked by their folders' tests, which link them.
      if (!instance) continue;
    }
    EXPECT_NO_THROW(InterfaceLoader::loadFile(file, instance.get()));
  }
  EXPECT_EQ(InterfaceReader::missingImages(), missingBefore) << "an image the files name is not among the resources";
}
