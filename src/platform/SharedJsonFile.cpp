/*
 * Reads a JSON document and sorts the outcome three ways: no file gives an empty object, a JSON
 * object is returned as it was read, and anything else is moved aside if possible, reported and
 * answered with a discarded value.
 */
#include "platform/SharedJsonFile.h"

#include <fmt/format.h>

#include "platform/Json.h"
#include "platform/Notices.h"

namespace platform {
namespace {

/// Far more than the profiles or the cloud saves of a computer come to.
constexpr std::size_t mostBytes = std::size_t{16} << 20;

}  // namespace

nlohmann::json readSharedJson(const std::string& path, std::string_view what, bool& stuck) {
    // Set anew by each call, so that writing can resume once the bad file has gone.
    stuck = false;
    std::string why;
    const auto text = readFile(path, mostBytes, &why);
    if (!text && why.empty()) return nlohmann::json::object();
    // A failed read becomes a discarded value, which is no object either, so it shares the path of
    // text that does not parse.
    nlohmann::json document = text ? parseJson(*text) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (document.is_object()) return document;
    if (why.empty()) why = "it holds no JSON object, or one nested too deeply";
    const auto aside = keepAside(path);
    stuck = !aside;
    if (aside) {
        tell({fmt::format("{} cannot be read from {} ({}): the file is kept as {}", what, path, why, *aside),
              fmt::format("{} could not be read.\nThe damaged file is kept as {}", what, *aside)});
    } else {
        // One that stays is met by every call.
        tellOnce(path, {fmt::format("{} cannot be read from {} ({}), nor moved aside: nothing is written over it", what,
                                    path, why),
                        fmt::format("{} could not be read.\nThe damaged file is {}", what, path)});
    }
    return nlohmann::json::value_t::discarded;
}

}  // namespace platform
