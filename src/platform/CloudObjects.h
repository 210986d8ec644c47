#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Config;
class HttpClient;

struct CloudReply {
    bool done = false;
    /// Once done, empty only when the request did what it asked.
    std::string error{};
    /// A find's records, oldest first; a create's or update's answer.
    std::vector<nlohmann::json> objects;

    bool ok() const { return done && error.empty(); }
};
using CloudCall = std::shared_ptr<const CloudReply>;

/// Records of named classes, each a JSON object with an "objectId" and a "createdAt" given by the store.
/// Answers arrive only in `poll`, on the thread that polls.
class CloudObjects {
public:
    virtual ~CloudObjects() = default;

    /// The records of `className` whose text field `field` equals `value`, oldest first, at most `limit`.
    virtual CloudCall find(std::string_view className, std::string_view field, std::string_view value, int limit) = 0;
    /// Sends only the fields given.
    virtual CloudCall create(std::string_view className, const nlohmann::json& fields) = 0;
    /// Changes only the fields given.
    virtual CloudCall update(std::string_view className, std::string_view objectId, const nlohmann::json& fields) = 0;
    virtual void poll() = 0;
    virtual bool busy() const = 0;
    /// Whether the records go to another machine.
    virtual bool remote() const { return false; }
};

/// A server that speaks the cloud REST protocol: records under `<url>/classes/<class>`.
struct ParseSettings {
    /// Up to and including the mount path, e.g. "http://127.0.0.1:1337/parse".
    std::string url{};
    std::string applicationId{};
    std::string restKey{};
    float timeoutSeconds = 15;
};

class ParseCloud : public CloudObjects {
public:
    /// `http` is polled by its owner.
    ParseCloud(ParseSettings settings, HttpClient& http);

    CloudCall find(std::string_view className, std::string_view field, std::string_view value, int limit) override;
    CloudCall create(std::string_view className, const nlohmann::json& fields) override;
    CloudCall update(std::string_view className, std::string_view objectId, const nlohmann::json& fields) override;
    void poll() override;
    bool busy() const override { return !pending.empty(); }
    bool remote() const override { return true; }

private:
    struct Pending;
    CloudCall send(std::string method, const std::string& target, std::string body, bool isFind);

    ParseSettings settings;
    HttpClient& http;
    std::vector<std::shared_ptr<Pending>> pending;
};

/// The store that the settings choose ("cloud = parse" with its address and keys), else a file in `folder`, else one
/// in memory.
std::unique_ptr<CloudObjects> makeCloud(const Config& config, const std::string& folder, HttpClient& http);

}  // namespace platform
