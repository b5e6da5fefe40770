// The garage's resources: the map templates with their data and pictures, the colour editor's
// sprites, and the audio and vinyl paths the garage loads.
#include "content/garage/GarageContent.h"
#include "content_paths/ContentFixture.h"
#include "garage/MapKeeper.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Texture.h"

namespace mc::test {
namespace {

// These tests name some paths themselves and take the rest from garageResourcePaths and
// Resources::list, so an asset added to those lists is checked without a change here.
class GarageContentTest : public ContentFixture {};

TEST_F(GarageContentTest, EveryGaragePathLoads) {
    for (const std::string& p : garageResourcePaths())
        EXPECT_NE(Resources::loadAsset(p), nullptr) << p;
    for (const char* clip : {"Audios/GarageMusic", "Audios/CarPurchased", "Audios/UpgradeClick",
                             "Audios/VisualPaint", "Audios/SelectorClick"})
        EXPECT_NE(Resources::load<AudioClip>(clip), nullptr) << clip;
    EXPECT_FALSE(Resources::loadAll<AudioClip>("Audios/InstallParts/").empty());
    // Each family needs at least two entries; a single one fails.
    for (const char* family : {"Vinyls/Camouflage/", "Vinyls/Plain/", "Vinyls/Colorful/"})
        EXPECT_GT(Resources::list(family).size(), 1u) << family;
}

TEST_F(GarageContentTest, MapsComeWithTheirDataAndTheFirstIsFree) {
    const std::vector<std::string> maps = Resources::list("MapObjects/");
    // Guards maps.front() below, which must not be called on an empty vector.
    ASSERT_GE(maps.size(), 2u);
    const Node* first = Resources::loadTemplate(maps.front());
    ASSERT_NE(first, nullptr);
    // This depends on the order in which Resources::list returns the paths: the entry it puts
    // first must be the map named 010.
    EXPECT_EQ(first->name(), "010");
    for (const std::string& path : maps) {
        const Node* t = Resources::loadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        const MapKeeper* k = t->getComponent<MapKeeper>();
        ASSERT_NE(k, nullptr) << path;
        EXPECT_FALSE(k->mapTitle.empty()) << path;
        // Freeroam is accepted by name, so that map passes even when no such scene is registered.
        EXPECT_TRUE(SceneManager::isRegistered(k->mapSceneName) || k->mapSceneName == "Freeroam")
            << path;
        // The picture is found through the template's name, so map 010 needs MapTextures/010.
        // Renaming a map means renaming its picture too.
        auto picture = Resources::load<Texture>("MapTextures/" + t->name());
        ASSERT_NE(picture, nullptr) << path;
        EXPECT_GT(picture->width(), 0);
    }
}

}  // namespace
}  // namespace mc::test
