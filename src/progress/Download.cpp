/*
 * Gets a text over HTTP or from the game's own resources, and builds addresses from a host in the
 * settings.
 */
#include "progress/Download.h"

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "platform/Http.h"

Routine Download::fetch(std::string address) {
    const auto reply = http().send({.url = address});
    while (!reply->done) co_await nextFrame();
    error = reply->error;
    // After a failure the text keeps what it held before, so look at the error first.
    if (error.empty()) text = reply->body;
}

std::string Download::addressOn(std::string_view hostKey, std::string_view path) {
    std::string host = config().text(hostKey);
    while (host.ends_with('/')) host.pop_back();
    if (host.empty()) return {};
    // The host has lost its trailing slashes by now, so the path must bring its own.
    return (contains(host, "://") ? "" : "https://") + host + std::string(path);
}

Routine Download::readStreamingData(std::string name) {
    if (contains(name, "://"))
        co_await fetch(name);
    else
        text = Resources::load("text/" + name);
}
