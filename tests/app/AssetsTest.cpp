#include <filesystem>

#include "engine/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace {

class AssetsTest : public EngineTest {
protected:
    /// The XML files of a folder of assets/, as resource paths.
    static std::vector<std::string> filesIn(const std::string& folder) {
        const std::filesystem::path assets = platform::executableFolder() + "/asset-sources";
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder))
            if (entry.path().extension() == ".xml") files.push_back(entry.path().lexically_relative(assets));
        return files;
    }

    /// Builds the file asleep, so that its data is checked without the scene that its components would need.
    /// Returns the error, if any.
    std::string buildAsleep(const std::string& file) {
        Object& holder = build("<object name='Holder' active='false'/>");
        std::string error;
        try {
            SceneBuilder::build(Resources::expanded(file), &holder);
        } catch (const Error& thrown) {
            error = thrown.what();
        }
        holder.destroy();
        step();
        return error;
    }
};

TEST_F(AssetsTest, EverySceneBuilds) {
    for (const std::string& file : filesIn("scenes")) EXPECT_EQ(buildAsleep(file), "");
}

TEST_F(AssetsTest, EveryPrefabBuilds) {
    for (const std::string& file : filesIn("prefabs")) {
        const std::string error = buildAsleep(file);
        // A reference out of a prefab is checked by the scenes that use it.
        if (contains(error, "expected the path of an object")) continue;
        EXPECT_EQ(error, "") << file;
    }
}

}  // namespace
