#include "progress/Download.h"

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "platform/Http.h"

Routine Download::fetch(std::string address) {
    const auto reply = http().send({.url = address});
    while (!reply->done) co_await nextFrame();
    error = reply->error;
    if (error.empty()) text = reply->body;
}

Routine Download::readStreamingData(std::string name) {
    if (contains(name, "://"))
        co_await fetch(name);
    else
        text = Resources::load("text/" + name);
}
