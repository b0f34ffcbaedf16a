// The texture cache and the texture types: what is loaded, shared, deleted and bound.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "race/draw/DrawingManager.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

// Runs both managers on a stand-alone loader in place of image files. The loader uses loads, which
// is declared after drawing, so it must not be called while the members are still being
// constructed.
class TextureManagerTest : public ::testing::Test {
 protected:
  /// Every image exists except "missing.png"; loads are counted by resource name.
  DrawingManager drawing{[this](const std::string& name) -> std::optional<platform::Bitmap> {
    // Counted before the name is checked, so a failed load counts too, and a name without an entry
    // was never asked for.
    ++loads[name];
    if (name == "missing.png") return std::nullopt;
    return platform::Bitmap(4, 4);
  }};
  GameTextureManager textures{drawing};
  std::map<std::string, int> loads;
  test::OffscreenGL gl{16, 16};

  // Asks GL itself rather than the manager, so that a bind the manager skipped can be told from
  // one it made.
  GLuint boundTexture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
  }
  bool cached(const std::string& file) { return drawing.listOfTexturesAvailableByFileName().count(file) != 0; }
};

TEST_F(TextureManagerTest, ATypeMappedToTheFileItShowsLoadsAndDeletesNothing) {
  textures.createTexture("a.png", kTextureBackground);
  const GLuint first = drawing.listOfTexturesAvailableByFileName().at("a.png");
  textures.createTexture("a.png", kTextureBackground);
  EXPECT_EQ(loads["a.png"], 1);
  // The same GL name shows that the texture was kept, not deleted and made again.
  EXPECT_EQ(drawing.listOfTexturesAvailableByFileName().at("a.png"), first);
}

TEST_F(TextureManagerTest, TwoTypesShareOneTextureAndReplacingOneKeepsIt) {
  textures.createTexture("a.png", kTextureBackground);
  textures.createTexture("a.png", kTextureSolidGround);
  EXPECT_EQ(loads["a.png"], 1);
  // Replacing a type's file deletes the old texture only if no other type still maps to it. Here
  // the background holds a.png until it moves to c.png.
  textures.createTexture("b.png", kTextureSolidGround);
  EXPECT_TRUE(cached("a.png"));  // still shown by the background
  textures.createTexture("c.png", kTextureBackground);
  EXPECT_FALSE(cached("a.png"));  // no type shows it any more
  EXPECT_TRUE(cached("b.png"));
}

TEST_F(TextureManagerTest, BikeSlotsLoadOncePerTypeUntilAllTexturesAreDeleted) {
  textures.createTextureByBikeType(12, kTextureBike1);
  EXPECT_EQ(textures.bikeTypeForMoto1(), 12);
  EXPECT_EQ(loads["m10.png"], 1);
  // This goes straight to the drawing manager, so the texture is gone while the bike slot still
  // remembers type 12. The slot is compared by bike type, not by looking in the cache, and the
  // next call therefore loads nothing.
  drawing.deleteTexture("m10.png");  // deleted behind the manager's back
  textures.createTextureByBikeType(12, kTextureBike1);
  EXPECT_EQ(loads["m10.png"], 1);  // the slot still says 12: nothing is done
  textures.createTextureByBikeType(5, kTextureBackground);  // not a bike slot
  // Uses count because loads["m14.png"] would add an entry.
  EXPECT_EQ(loads.count("m14.png"), 0u);
  textures.deleteAllTextures();
  EXPECT_EQ(textures.bikeTypeForMoto1(), -1);
  EXPECT_EQ(textures.currentTextureType(), -1);
  EXPECT_TRUE(textures.gameTextures().empty());
  // Deleting through the texture manager put the slot back to -1, so the same bike type now counts
  // as a change and its image is loaded a second time.
  textures.createTextureByBikeType(12, kTextureBike1);
  EXPECT_EQ(loads["m10.png"], 2);
}

TEST_F(TextureManagerTest, BindsByTypeSkipRepeatsAndNeverBindAnUnmappedType) {
  textures.createTexture("a.png", kTextureBackground);
  textures.createTexture("b.png", kTextureSolidGround);
  textures.bindTexture(kTextureBackground);
  EXPECT_EQ(textures.currentTextureType(), kTextureBackground);
  EXPECT_EQ(boundTexture(), drawing.listOfTexturesAvailableByFileName().at("a.png"));
  // Unbinds without telling the manager. A repeated bind that reached GL would bring a.png back; a
  // skipped one leaves 0.
  glBindTexture(GL_TEXTURE_2D, 0);
  textures.bindTexture(kTextureBackground);  // skipped: the type was bound last
  EXPECT_EQ(boundTexture(), 0u);
  textures.bindTexture(kTextureBike2);  // never given a file
  // A refused bind must leave the current type alone, since the texture bound before is still the
  // one in use.
  EXPECT_EQ(textures.currentTextureType(), kTextureBackground);
  textures.bindTexturebyImageName("b.png");
  // A bind by file name belongs to no type. If the background stayed current here, a later bind of
  // it would be skipped while b.png was bound.
  EXPECT_EQ(textures.currentTextureType(), -1);
  EXPECT_EQ(boundTexture(), drawing.listOfTexturesAvailableByFileName().at("b.png"));
}

TEST_F(TextureManagerTest, AMissingImageIsReportedOnceAndNeverBound) {
  ::testing::internal::CaptureStderr();
  textures.createTexture("missing.png", kTextureBackground);
  // Both managers are emptied before the second try, so the single report shows that the memory of
  // reported names outlives the deletions.
  drawing.deleteAllTextures();
  textures.deleteAllTextures();
  textures.createTexture("missing.png", kTextureBackground);
  // The call without a type shares that memory, so it adds no report either.
  textures.createTexture("missing.png");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"missing.png\""), std::string::npos);
  // The first and the last place of the name are the same, so it occurs once.
  EXPECT_EQ(err.find("missing.png"), err.rfind("missing.png"));  // once
  glBindTexture(GL_TEXTURE_2D, 0);
  textures.bindTexture(kTextureBackground);
  // The type was asked for but has no texture, so it does not become the current one.
  EXPECT_EQ(textures.currentTextureType(), -1);
  EXPECT_FALSE(drawing.bindTexture("missing.png"));
  EXPECT_FALSE(drawing.createTexture("ab"));  // no four-character extension: missing too
}

TEST(TextureNames, KeysAndBikeImages) {
  EXPECT_EQ(GameTextureManager::getKeyForTextureType(0), "background");
  EXPECT_EQ(GameTextureManager::getKeyForTextureType(1), "solid_ground");
  EXPECT_EQ(GameTextureManager::getKeyForTextureType(2), "moto1");
  EXPECT_EQ(GameTextureManager::getKeyForTextureType(3), "moto2");
  EXPECT_EQ(GameTextureManager::getKeyForTextureType(7), "generic");
  // The file number does not follow the type: 1 gives m09.png. Types 35 and -1 give the image of
  // type 0, although the higher type 73 has its own, so the fallback is not just for numbers past
  // the end.
  const std::pair<int, const char*> images[] = {{0, "m00.png"},          {1, "m09.png"},
                                                {17, "m21_halloween.png"}, {21, "m_teste02.png"},
                                                {34, "m37.png"},         {35, "m00.png"},
                                                {73, "texture_4th_july.png"}, {-1, "m00.png"}};
  for (const auto& [type, file] : images) EXPECT_EQ(GameTextureManager::getImageNameForBikeType(type), file) << type;
}

}  // namespace
}  // namespace velkor
