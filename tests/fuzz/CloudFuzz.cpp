// Any bytes as the cloud file that the copies of the game on this machine share: every call the game makes is answered,
// with records or an error, nothing throws, and a file that cannot be read is kept aside whole.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/FileCloud.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace {

const std::string& file() {
    static const std::string made = [] {
        std::string path = std::filesystem::temp_directory_path() / "marrowvale-cloud-XXXXXX";
        if (!mkdtemp(path.data())) std::abort();
        return path + "/cloud.json";
    }();
    return made;
}

platform::CloudReply answered(platform::FileCloud& cloud, const platform::CloudCall& call) {
    cloud.poll();
    if (!call->done) __builtin_trap();
    for (const nlohmann::json& record : call->objects)
        if (!record.is_object()) __builtin_trap();
    return *call;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::filesystem::remove(file() + ".damaged");
    if (!platform::writeFileAtomically(file(), bytes)) std::abort();
    platform::FileCloud cloud(file());
    for (const char* className : {"User", "LevelScore"}) {
        const auto found = answered(cloud, cloud.find(className, "UserID", "100000000000001", 10));
        const nlohmann::json id = found.objects.empty() ? nlohmann::json("a1B2c3D4e5")
                                                        : found.objects.front().value("objectId", nlohmann::json());
        if (!id.is_string()) continue;
        answered(cloud, cloud.update(className, id.get<std::string>(), {{"Coins", 3000}, {"MaxLevel", 4}}));
    }
    answered(cloud, cloud.create("User", {{"UserID", "100000000000003"}, {"Name", "Ana"}}));
    if (platform::parseJson(bytes).is_object() == std::filesystem::exists(file() + ".damaged")) __builtin_trap();
    if (platform::readFile(file() + ".damaged").value_or(std::string(bytes)) != bytes) __builtin_trap();
    return 0;
}
