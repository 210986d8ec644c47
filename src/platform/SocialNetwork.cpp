/*
 * Answers social-network calls from a JSON document of profiles, requests and posts. The calls
 * that return a SocialCall copy their arguments and queue a lambda with `file.later`; when the
 * file is polled, the lambda loads the document, changes its own copy, writes that back with
 * `file.keep` where needed, and fills in the answer. `user` holds the signed-in id and is read
 * when a lambda runs, not when it is queued, so a graph call queued right after a logIn already
 * sees the new user. Pictures are drawn on request and not stored.
 */
#include "platform/LocalSocialNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/Files.h"
#include "platform/Notices.h"
#include "platform/Text.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr int pictureSize = 64;
constexpr std::size_t longestName = 24;
/// The id of who is signed in, and room to spare.
constexpr std::size_t mostSignInBytes = 4096;

/// The network as the calls expect it: profiles that are objects with a text id and name and a whole score, and lists
/// of the requests and posts they have published.
json sound(json network) {
    // A discarded document arrives here as well and becomes an empty object, so the calls can go
    // on after a file that could not be used.
    if (!network.is_object()) network = json::object();
    json profiles = json::array();
    // On a json that is not const, [] adds a missing key as null, so this test covers an absent
    // list as well as one of the wrong type. The tests on each profile work the same way.
    if (network["profiles"].is_array()) {
        for (json& profile : network["profiles"]) {
            // Without a text id a profile cannot be addressed and is dropped, while a bad name or
            // score is only replaced: an id of "5" with the score "x" stays, with an empty name,
            // score 0 and no likes.
            if (!profile.is_object() || !profile["id"].is_string()) continue;
            if (!profile["name"].is_string()) profile["name"] = "";
            if (!profile["score"].is_number_integer()) profile["score"] = 0;
            json likes = json::array();
            if (profile["likes"].is_array())
                for (json& page : profile["likes"])
                    if (page.is_string()) likes.push_back(std::move(page));
            profile["likes"] = std::move(likes);
            profiles.push_back(std::move(profile));
        }
    }
    network["profiles"] = std::move(profiles);
    // A list of the wrong type is removed, not emptied: the next push_back finds null under the
    // key and turns it into an array.
    for (const char* list : {"requests", "feed"})
        if (network.contains(list) && !network[list].is_array()) network.erase(list);
    return network;
}

// The result points into `network`, so adding or removing profiles may leave it dangling. Each
// profile must be an object, as `sound` makes sure.
json* profileOf(json& network, std::string_view id) {
    for (json& profile : network["profiles"])
        if (profile.value("id", "") == id) return &profile;
    return nullptr;
}

std::string newId() {
    static std::mt19937_64 generator{std::random_device{}()};
    // The remainder runs from 0 to 899999999999999, so an id always has 15 digits: a remainder of
    // 5 gives 100000000000005.
    return std::to_string(100000000000000ULL + generator() % 900000000000000ULL);
}

// The picture

struct Rgb {
    float r, g, b;
};

// A `t` of 0 gives `a` and 1 gives `b`: 0.4 mixed with 1 at 0.25 comes to 0.55.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The squared distance from the centre, counted in radii: below 1 is inside, above 1 outside. With
// a radius of 0.2, a point 0.1 to the side gives 0.25. Neither radius may be zero.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy;
}

}  // namespace

// Paints in layers, each over the one before: background, ears, head, face, eyes, nose and mouth.
// The order of the tests is thus the order of depth. Fur and wink follow from the id and the
// background from the place, so one run of the program draws the same picture for the same pair.
SocialAnswer LocalSocialNetwork::picture(std::string_view id, std::size_t place) {
    const std::size_t seed = std::hash<std::string_view>{}(id);
    static constexpr std::array<Rgb, 6> backgrounds{{{0.35f, 0.75f, 0.80f},
                                                     {0.98f, 0.70f, 0.30f},
                                                     {0.55f, 0.80f, 0.35f},
                                                     {0.70f, 0.55f, 0.85f},
                                                     {0.95f, 0.55f, 0.55f},
                                                     {0.45f, 0.60f, 0.95f}}};
    static constexpr std::array<Rgb, 3> furs{{{0.48f, 0.29f, 0.15f}, {0.60f, 0.38f, 0.18f}, {0.36f, 0.22f, 0.13f}}};
    // Place 7 takes background 1, as 7 % 6 is 1, and neighbouring places differ. A seed of 100
    // gives fur 2 (100 / 7 = 14, 14 % 3 = 2) and no wink (100 / 31 = 3, 3 % 5 is not 0).
    const Rgb sky = backgrounds[place % backgrounds.size()], fur = furs[seed / 7 % furs.size()];
    const Rgb skin{0.96f, 0.80f, 0.62f}, eye{0.16f, 0.10f, 0.07f}, white{1, 1, 1};
    const bool winks = seed / 31 % 5 == 0;

    SocialAnswer answer{.done = true, .width = pictureSize, .height = pictureSize};
    answer.rgba.reserve(pictureSize * pictureSize * 4);
    constexpr int samples = 3;
    for (int row = 0; row < pictureSize; ++row) {
        for (int column = 0; column < pictureSize; ++column) {
            Rgb sum{0, 0, 0};
            float alpha = 0;
            // Nine sample points in each pixel smooth the edges. In column 0 the middle one lies
            // at 0.5 / 64 of the width, which makes x about -0.984.
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // -1..1 across the picture, y up.
                    const float x = ((column + (sx + 0.5f) / samples) / pictureSize) * 2 - 1;
                    const float y = 1 - ((row + (sy + 0.5f) / samples) / pictureSize) * 2;
                    // Samples outside the circle add neither colour nor alpha, which leaves the
                    // corners of the picture transparent.
                    if (x * x + y * y > 1) continue;
                    Rgb colour = mix(sky, white, std::max(0.f, y) * 0.25f);
                    // Taking the absolute x mirrors the shape, so one test serves both sides.
                    const bool ear = ellipse(std::abs(x), y, 0.62f, 0.05f, 0.22f, 0.22f) < 1;
                    if (ear) colour = ellipse(std::abs(x), y, 0.62f, 0.05f, 0.12f, 0.12f) < 1 ? skin : fur;
                    if (ellipse(x, y, 0, -0.02f, 0.52f, 0.56f) < 1) colour = fur;
                    const bool brows = ellipse(std::abs(x), y, 0.18f, 0.08f, 0.2f, 0.22f) < 1;
                    if (brows || ellipse(x, y, 0, -0.22f, 0.36f, 0.26f) < 1) colour = skin;
                    for (const float side : {-1.f, 1.f}) {
                        // The eye on the right half turns into a flat bar, 0.18 wide and 0.05
                        // high, when the profile winks.
                        if (winks && side > 0) {
                            if (std::abs(x - 0.18f) < 0.09f && std::abs(y - 0.08f) < 0.025f) colour = eye;
                        } else if (ellipse(x, y, side * 0.18f, 0.08f, 0.07f, 0.09f) < 1) {
                            // The white spot is shifted the same way in both eyes, not mirrored,
                            // as if lit from one side.
                            colour = ellipse(x, y, side * 0.18f + 0.025f, 0.11f, 0.025f, 0.03f) < 1 ? white : eye;
                        }
                    }
                    if (ellipse(x, y, 0, -0.2f, 0.05f, 0.035f) < 1) colour = eye;
                    const float smile = ellipse(x, y, 0, -0.27f, 0.16f, 0.1f);
                    // Keeps only the outer rim of the ellipse, and of that only the part below
                    // -0.28, which leaves a curved line.
                    if (smile < 1 && smile > 0.55f && y < -0.28f) colour = eye;
                    sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b};
                    alpha += 1;
                }
            }
            const float count = samples * samples;
            // Colour is averaged over the samples that hit the circle, so an edge pixel keeps its
            // full colour and only its alpha drops: 3 hits of 9 give an alpha of 85. The lower
            // bound of 1 avoids a division by zero where none hit.
            const auto byte = [&](float value) {
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to [0, 1] first, so adding a half rounds it
                return static_cast<std::uint8_t>(std::clamp(value / std::max(alpha, 1.f), 0.f, 1.f) * 255 + 0.5f);
            };
            answer.rgba.insert(answer.rgba.end(), {byte(sum.r), byte(sum.g), byte(sum.b),
                                                   // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
                                                   static_cast<std::uint8_t>(alpha / count * 255 + 0.5f)});
        }
    }
    return answer;
}

// An empty `folder` keeps the network in memory, and an empty `ownFolder` means that the sign-in
// is not remembered.
LocalSocialNetwork::LocalSocialNetwork(const std::string& folder, const std::string& ownFolder, std::string appId)
    : file(folder.empty() ? "" : folder + "/profiles.json", sound, "The profiles of this computer"),
      ownFile(ownFolder.empty() ? "" : ownFolder + "/signed-in.txt"),
      appId(std::move(appId)) {
    std::string why;
    const std::string remembered =
        ownFile.empty() ? "" : std::string(trimmed(readFile(ownFile, mostSignInBytes, &why).value_or("")));
    if (!why.empty()) tell({fmt::format("Nobody is taken as signed in: {} is not read, since {}", ownFile, why)});
    json network = file.load();
    // A remembered id counts only while a profile still has it.
    if (profileOf(network, remembered)) user = remembered;
}

// Reads the file at once instead of waiting for the poll, so profiles still queued for creation
// are not in the result.
std::vector<SocialProfile> LocalSocialNetwork::profiles() const {
    std::vector<SocialProfile> found;
    // A const json may be indexed only by keys it has; `sound` guarantees this one.
    const json network = file.load();
    for (const json& profile : network["profiles"])
        if (profile.is_object()) found.push_back({profile.value("id", ""), profile.value("name", "")});
    return found;
}

SocialCall LocalSocialNetwork::createProfile(std::string_view name) {
    return file.later([this, name = std::string(trimmed(name))](SocialAnswer& answer) {
        json network = file.load();
        if (name.empty() || name.size() > longestName)
            return void(answer.error = "A name of 1 to 24 letters is needed");
        // The check and the addition run in one piece of work under the file's lock, so of two
        // queued calls with the same name the second is refused. Names are compared exactly: "Ann"
        // and "ann" are two.
        for (const json& profile : network["profiles"])
            if (profile.value("name", "") == name) return void(answer.error = "That name is taken");
        // Likes are left out, since `sound` adds an empty list at the next load.
        const json profile = {{"id", newId()}, {"name", name}, {"score", 0}};
        network["profiles"].push_back(profile);
        if (!file.keep(network)) return void(answer.error = "The profiles cannot be kept");
        answer.body = json{{"id", profile["id"]}, {"name", name}}.dump();
    });
}

SocialCall LocalSocialNetwork::logIn(std::string_view id) {
    return file.later([this, id = std::string(id)](SocialAnswer& answer) {
        json network = file.load();
        const json* profile = profileOf(network, id);
        if (!profile) return void(answer.error = "There is no such profile");
        // Written before `user` changes, so that a failure leaves the earlier sign-in in force.
        // The line break is trimmed off when the id is read back.
        if (!ownFile.empty() && !writeFileAtomically(ownFile, id + "\n"))
            return void(answer.error = "The sign-in cannot be kept");
        user = id;
        answer.body = json{{"id", id}, {"name", profile->value("name", "")}}.dump();
    });
}

// Takes effect at once, not at the next poll, so a logIn that is still queued signs its profile in
// afterwards. The emptied file reads back as no id.
void LocalSocialNetwork::logOut() {
    user.clear();
    if (!ownFile.empty()) writeFileAtomically(ownFile, "");
}

SocialCall LocalSocialNetwork::graph(std::string_view method, std::string_view path, const SocialForm& form) {
    return file.later([this, method = std::string(method), path = std::string(path), form](SocialAnswer& answer) {
        if (user.empty()) return void(answer.error = "Nobody is signed in");
        json network = file.load();
        json* me = profileOf(network, user);
        if (!me) return void(answer.error = "The signed-in profile is gone");

        std::string_view rest = path;
        while (rest.starts_with('/')) rest.remove_prefix(1);
        // The query is taken before `rest` is cut at the question mark. "/me/scores?x=1" splits
        // into node "me", edge "scores" and query "x=1"; an edge keeps further slashes, so "a/b/c"
        // has the edge "b/c".
        const std::string_view query = rest.find('?') == std::string_view::npos ? "" : rest.substr(rest.find('?') + 1);
        rest = rest.substr(0, rest.find('?'));
        std::string node(rest.substr(0, rest.find('/')));
        const std::string edge(rest.find('/') == std::string_view::npos ? "" : rest.substr(rest.find('/') + 1));
        // From here on the branches need compare only with `user`, and "me" and the user's own id
        // behave alike.
        if (node == "me") node = user;

        const auto reply = [&](const json& body) { answer.body = body.dump(); };
        if (method == "GET" && edge == "picture") {
            const json& profiles = network["profiles"];
            const auto found = std::find_if(profiles.begin(), profiles.end(),
                                            [&](const json& profile) { return profile.value("id", "") == node; });
            if (found == profiles.end()) return void(answer.error = "There is no such profile");
            // The position in the list chooses the background, so it holds as long as the profiles
            // before this one stay.
            answer = picture(node, static_cast<std::size_t>(found - profiles.begin()));
            return;
        }
        if (method == "GET" && node == appId && edge == "scores") {
            json rows = json::array();
            for (const json& profile : network["profiles"])
                rows.push_back({{"user", {{"id", profile["id"]}, {"name", profile["name"]}}},
                                {"score", profile.value("score", 0)}});
            // Highest first, and equal scores keep their order in the file: 5, 9, 5 becomes 9,
            // then the first 5, then the second.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const json& a, const json& b) { return a["score"] > b["score"]; });
            return reply({{"data", rows}});
        }
        if (method == "GET" && node == "fql") {
            // The friends who play: every other profile of this computer.
            json rows = json::array();
            for (const json& profile : network["profiles"])
                if (profile.value("id", "") != user)
                    rows.push_back({{"uid", profile["id"]}, {"name", profile["name"]}, {"pic_square", ""}});
            return reply({{"data", rows}});
        }
        if (method == "GET" && node == user && edge.empty()) {
            // A profile of this computer has no birthday: the field is simply not in the answer.
            if (query.find("fields=scores") != std::string_view::npos)
                return reply({{"scores", {{"data", {{{"score", me->value("score", 0)}}}}}}});
            return reply({{"id", user}, {"name", me->value("name", "")}});
        }
        if (method == "GET" && node == user && edge == "permissions")
            return reply({{"data",
                           {{{"permission", "user_friends"}, {"status", "granted"}},
                            {{"permission", "publish_actions"}, {"status", "granted"}}}}});
        if (method == "POST" && node == user && edge == "scores") {
            // The score given replaces the stored one even when it is lower: 50 over 80 leaves 50.
            // Text that does not begin with a number counts as 0.
            const auto score = std::find_if(form.begin(), form.end(), [](const auto& f) { return f.first == "score"; });
            if (score == form.end()) return void(answer.error = "No score");
            (*me)["score"] = std::atoi(score->second.c_str());
            if (!file.keep(network)) return void(answer.error = "Not kept");
            return reply({{"success", true}});
        }
        if (method == "GET" && node == user && edge == "likes") {
            json rows = json::array();
            for (const json& page : (*me)["likes"]) rows.push_back({{"id", page}});
            return reply({{"data", rows}});
        }
        // The node is the page here, and the like is stored with the signed-in profile. A POST to
        // the user's own likes is not matched and ends in the error at the bottom.
        if (method == "POST" && edge == "likes" && !node.empty() && node != user) {
            // A page is liked once: a second like changes nothing, and says so.
            json& likes = (*me)["likes"];
            const bool liked = std::ranges::find(likes, json(node)) != likes.end();
            if (!liked) {
                likes.push_back(node);
                if (!file.keep(network)) return void(answer.error = "Not kept");
            }
            return reply({{"success", true}, {"new", !liked}});
        }
        // Nothing is stored for these: GET lists none, and other methods are told of success.
        if (edge == "achievements")
            return reply(method == "GET" ? json{{"data", json::array()}} : json{{"success", true}});
        answer.error = "The network has no such path";
    });
}

SocialCall LocalSocialNetwork::appRequest(const std::vector<std::string>& to, std::string_view message) {
    return file.later([this, to, message = std::string(message)](SocialAnswer& answer) {
        if (user.empty()) return void(answer.error = "Nobody is signed in");
        json network = file.load();
        json sent = json::array();
        for (const std::string& id : to) {
            // Unknown ids and the user's own are passed over without an error; the list in the
            // answer shows who was reached, and may be empty.
            if (id == user || !profileOf(network, id)) continue;
            network["requests"].push_back({{"from", user}, {"to", id}, {"message", message}});
            sent.push_back(id);
        }
        if (!file.keep(network)) return void(answer.error = "Not kept");
        // The request's id is the number of requests kept for all profiles: two sent after three
        // give "5".
        answer.body = json{{"request", std::to_string(network["requests"].size())}, {"to", sent}}.dump();
    });
}

SocialCall LocalSocialNetwork::feed(std::string_view text) {
    return file.later([this, text = std::string(text)](SocialAnswer& answer) {
        if (user.empty()) return void(answer.error = "Nobody is signed in");
        json network = file.load();
        network["feed"].push_back({{"from", user}, {"text", text}});
        if (!file.keep(network)) return void(answer.error = "Not kept");
        // The number counts the posts of all profiles, so when user "12" adds the third post in
        // the file its id is "12_3".
        answer.body = json{{"id", user + "_" + std::to_string(network["feed"].size())}}.dump();
    });
}

}  // namespace platform
