// Any bytes as the network file that the profiles of this machine share: every call the game makes is answered, with
// JSON or an error, nothing throws, and a file that cannot be read is kept aside whole.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/LocalSocialNetwork.h"

namespace {

// Makes one temporary folder on the first call and returns it from then on, so all inputs of a run
// share it. mkdtemp replaces the X characters in place, which is why it gets the string's own
// buffer.
const std::string& folder() {
    static const std::string made = [] {
        std::string path = std::filesystem::temp_directory_path() / "marrowvale-social-XXXXXX";
        if (!mkdtemp(path.data())) std::abort();
        return path;
    }();
    return made;
}

// A single poll() must finish the call. A good answer is an error, picture data in rgba, or a body
// that parses as JSON.
void answered(platform::SocialNetwork& network, const platform::SocialCall& call) {
    network.poll();
    if (!call->done) __builtin_trap();
    if (call->error.empty() && call->rgba.empty() && !nlohmann::json::accept(call->body)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string aside = folder() + "/profiles.json.damaged";
    // The folder outlives one input, so a copy set aside for an earlier one would spoil the checks
    // at the end.
    std::filesystem::remove(aside);
    if (!platform::writeFileAtomically(folder() + "/profiles.json", bytes)) std::abort();
    platform::LocalSocialNetwork network(folder(), folder(), "marrowvale");
    network.logOut();
    const auto profiles = network.profiles();
    // A profile from the file is used if there is one, so the calls below can run on the fuzzed
    // data. The fixed id otherwise may be refused, which also counts as an answer.
    answered(network, network.logIn(profiles.empty() ? "100000000000001" : profiles.front().id));
    for (const std::string_view path : {"me?fields=id,name", "/me/permissions", "me?fields=scores", "marrowvale/scores",
                                        "/me/picture", "/100000000000002/picture", "me/achievements"})
        answered(network, network.graph("GET", path));
    answered(network, network.graph("POST", "/me/scores?", {{"score", "5000"}}));
    answered(network, network.appRequest({"100000000000002", "100000000000003"}, "Come and play"));
    answered(network, network.feed("I won level 8"));
    answered(network, network.createProfile("Zoe"));
    // Exactly one of the two must hold: the bytes are a JSON object, or the file was set aside.
    // Equal results mean neither or both.
    if (platform::parseJson(bytes).is_object() == std::filesystem::exists(aside)) __builtin_trap();
    // Without a copy the bytes are compared with themselves and pass. Checking after all the calls
    // shows that none of them changed the copy.
    if (platform::readFile(aside).value_or(std::string(bytes)) != bytes) __builtin_trap();
    return 0;
}
