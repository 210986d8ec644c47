/*
 * Stores and finds JSON records by class name, either in a file or on a Parse server over HTTP. In
 * both stores a request returns a reply that is filled in later. FileCloud hands `file.later` a
 * closure that loads the records, works on them and, after a change, keeps them. ParseCloud holds
 * the HTTP reply next to its own in `pending`, and `poll` turns the finished ones into records or
 * an error. `makeCloud` picks between the two from the settings.
 */
#include "platform/CloudObjects.h"
#include "platform/FileCloud.h"

#include <fmt/format.h>

#include <chrono>
#include <random>

#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/Json.h"

namespace platform {

using nlohmann::json;

namespace {

std::string newObjectId() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id(10, ' ');
    // 62 letters in 10 places give about 8.4 * 10^17 ids, so a clash is not looked for.
    for (char& letter : id) letter = letters[generator() % letters.size()];
    return id;
}

std::string now() {
    using namespace std::chrono;
    const auto time = time_point_cast<milliseconds>(system_clock::now());
    const std::time_t seconds = system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    // strftime has no milliseconds, so they are added by hand: a count of 1700000000007 leaves 7,
    // padded to "007". The fixed width lets the texts sort by time.
    return fmt::format("{}.{:03}Z", text, time.time_since_epoch().count() % 1000);
}

/// The records as the calls expect them: each class a list. A class that is no list is dropped; an entry of a list that
/// is no record stays where it is, and no call finds it or writes over it. A document that is no object at all is left
/// for the calls to refuse.
json sound(json records) {
    if (!records.is_object()) return records;
    for (auto&& item : records.items())
        if (!item.value().is_array()) item.value() = json::array();
    return records;
}

}  // namespace

// The file

FileCloud::FileCloud(std::string path) : file(std::move(path), sound, "The cloud saves of this computer") {}

CloudCall FileCloud::find(std::string_view className, std::string_view field, std::string_view value, int limit) {
    // The texts are copied into the closure, as the views may be gone by the time it runs.
    return file.later([this, className = std::string(className), field = std::string(field), value = std::string(value),
                       limit](CloudReply& reply) {
        const json records = file.load();
        if (!records.is_object()) return void(reply.error = "The cloud file cannot be read");
        if (!records.contains(className)) return;
        for (const json& record : records[className]) {
            if (std::ssize(reply.objects) >= limit) break;
            // A missing field reads as null, which equals no text, and the number 5 does not match
            // "5".
            if (record.is_object() && record.value(field, json()) == value) reply.objects.push_back(record);
        }
    });
}

CloudCall FileCloud::create(std::string_view className, const json& fields) {
    return file.later([this, className = std::string(className), fields](CloudReply& reply) {
        json records = file.load();
        if (!records.is_object() || !fields.is_object()) return void(reply.error = "The record cannot be made");
        json record = fields;
        // Set after the caller's fields are copied, so the store's id and times replace any of the
        // same name.
        record["objectId"] = newObjectId();
        record["createdAt"] = record["updatedAt"] = now();
        records[className].push_back(record);
        if (!file.keep(records)) return void(reply.error = "The cloud file cannot be written");
        reply.objects.push_back({{"objectId", record["objectId"]}, {"createdAt", record["createdAt"]}});
    });
}

CloudCall FileCloud::update(std::string_view className, std::string_view objectId, const json& fields) {
    return file.later(
        [this, className = std::string(className), objectId = std::string(objectId), fields](CloudReply& reply) {
            json records = file.load();
            if (!records.is_object() || !fields.is_object()) return void(reply.error = "The record cannot be changed");
            // Asking for a missing class adds an empty entry to the local copy. It is not kept,
            // since the loop then finds nothing and the error is set.
            for (json& record : records[className]) {
                if (!record.is_object() || record.value("objectId", json()) != objectId) continue;
                // Fields not given keep their values. A field that holds an object is replaced
                // whole, not merged.
                record.update(fields);
                record["updatedAt"] = now();
                if (!file.keep(records)) return void(reply.error = "The cloud file cannot be written");
                return reply.objects.push_back({{"updatedAt", record["updatedAt"]}});
            }
            reply.error = "There is no such record";
        });
}

// The server

struct ParseCloud::Pending {
    std::shared_ptr<const HttpReply> http;
    // A find's answer wraps its records in "results", while that of a create or an update is taken
    // as one object.
    bool isFind;
    std::shared_ptr<CloudReply> reply = std::make_shared<CloudReply>();
};

// Trailing slashes are cut because the targets begin with one: "/parse/" becomes "/parse", and
// "/classes/" follows without a doubled slash. The loop needs `this->`, since the parameter of the
// same name has been moved from.
ParseCloud::ParseCloud(ParseSettings settings, HttpClient& http) : settings(std::move(settings)), http(http) {
    while (this->settings.url.ends_with('/')) this->settings.url.pop_back();
}

CloudCall ParseCloud::send(std::string method, const std::string& target, std::string body, bool isFind) {
    HttpRequest request{.method = std::move(method), .url = settings.url + target, .body = std::move(body)};
    request.headers = {{"X-Parse-Application-Id", settings.applicationId}, {"X-Parse-REST-API-Key", settings.restKey}};
    if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = settings.timeoutSeconds;
    auto call = std::make_shared<Pending>(Pending{http.send(request), isFind});
    pending.push_back(call);
    // Not filled yet. `pending` keeps the reply alive until `poll` fills it, even if the caller
    // lets go of it.
    return call->reply;
}

CloudCall ParseCloud::find(std::string_view className, std::string_view field, std::string_view value, int limit) {
    // Written as JSON and then encoded for the address: a value such as "a&b" would otherwise end
    // the `where` parameter at the ampersand.
    const json where = {{std::string(field), std::string(value)}};
    return send("GET",
                fmt::format("/classes/{}?where={}&order=createdAt&limit={}", urlEncode(className),
                            urlEncode(where.dump()), limit),
                {}, true);
}

CloudCall ParseCloud::create(std::string_view className, const json& fields) {
    return send("POST", "/classes/" + urlEncode(className), fields.dump(), false);
}

CloudCall ParseCloud::update(std::string_view className, std::string_view objectId, const json& fields) {
    return send("PUT", fmt::format("/classes/{}/{}", urlEncode(className), urlEncode(objectId)), fields.dump(), false);
}

void ParseCloud::poll() {
    std::erase_if(pending, [](const std::shared_ptr<Pending>& call) {
        if (!call->http->done) return false;
        CloudReply& reply = *call->reply;
        // Error bodies differ from server to server: the status alone tells success.
        const int status = call->http->status;
        // With an error, status 200 means that the answer failed midway, 404 is told by its
        // number, and 0 means that no status came, so the client's own text is passed on.
        if (!call->http->error.empty()) {
            if (status / 100 == 2)
                // The answer that followed broke off, or ran too long.
                reply.error = fmt::format("The cloud's answer after {} failed: {}", status, call->http->error);
            else if (status)
                reply.error = fmt::format("The cloud answered {}", status);
            else
                reply.error = call->http->error;
        } else {
            const json answer = parseJson(call->http->body);
            if (!answer.is_object()) {
                reply.error = "The cloud's answer cannot be read";
            } else if (!call->isFind) {
                reply.objects.push_back(answer);
            } else if (const auto results = answer.find("results"); results != answer.end() && results->is_array()) {
                for (const json& record : *results)
                    if (record.is_object()) reply.objects.push_back(record);
            } else {
                reply.error = "The cloud's answer has no results";
            }
        }
        // Set last, when the rest is in place. Returning true drops the call from `pending`, so
        // `busy` turns false after the last one.
        reply.done = true;
        return true;
    });
}

// A server needs both "cloud = parse" and an address; with one missing, the file is used.
// ParseCloud keeps `http` by reference, so the client has to outlive it.
std::unique_ptr<CloudObjects> makeCloud(const Config& config, const std::string& folder, HttpClient& http) {
    if (config.text("cloud") == "parse" && !config.text("cloud_url").empty())
        return std::make_unique<ParseCloud>(ParseSettings{.url = config.text("cloud_url"),
                                                          .applicationId = config.text("cloud_application_id"),
                                                          .restKey = config.text("cloud_rest_key")},
                                            http);
    // Without a folder the path stays empty, rather than pointing at "/cloud.json" in the root.
    return std::make_unique<FileCloud>(folder.empty() ? "" : folder + "/cloud.json");
}

}  // namespace platform
