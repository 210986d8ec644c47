/*
 * Owns the social network and the cloud store and delivers their answers by polling once a frame.
 * Each then() files a call with its continuation and a deadline; answer() polls both services,
 * takes out the watches that are answered or overdue, and runs them. A continuation therefore
 * never runs inside then(), even when its call is already done.
 */
#include "online/Online.h"

#include <filesystem>

#include "engine/Engine.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/LocalSocialNetwork.h"

namespace {

// Hides the answer's type behind two functions, so cloud and social requests share one list.
struct Watch {
    std::function<bool()> done;
    /// Told whether the answer came in time.
    std::function<void(bool inTime)> run;
    float deadline;
};

/// Watches a call until it is answered or its time is up; a late one gets `late` in place of an answer.
template <class Answer>
Watch watch(std::shared_ptr<const Answer> call, std::function<void(const Answer&)> continuation, Answer late) {
    // Both functions share ownership of the call, so the answer outlives the network's own hold on
    // it until the continuation has run.
    return {[call] { return call->done; },
            [call, continuation = std::move(continuation), late = std::move(late)](bool inTime) {
                continuation(inTime ? *call : late);
            },
            Time::real() + Online::answerSeconds};
}

}  // namespace

struct Online::State {
    std::unique_ptr<platform::SocialNetwork> social;
    std::unique_ptr<platform::CloudObjects> cloud;
    std::vector<Watch> watches;
};

Online::Online() : state(std::make_unique<State>()) {
    // A folder named from the data folder, such as "../network", is found from there.
    std::filesystem::path named = config().text("network_folder", Application::dataFolder());
    if (named.is_relative() && !Application::dataFolder().empty()) named = Application::dataFolder() / named;
    // Works on the text alone, so the folder needn't exist: "data/../network" becomes "network".
    const std::string folder = named.lexically_normal().string();
    state->social = std::make_unique<platform::LocalSocialNetwork>(folder, Application::dataFolder(),
                                                                   config().text("social_app_id", "marrowvale"));
    state->cloud = platform::makeCloud(config(), folder, http());
}

// Defined here because destroying the unique_ptr needs the whole of State.
Online::~Online() = default;

platform::SocialNetwork& Online::social() { return *service<Online>().state->social; }
platform::CloudObjects& Online::cloud() { return *service<Online>().state->cloud; }

// A null argument keeps the current service. References taken from social() or cloud() before a
// swap are dead after it.
void Online::use(std::unique_ptr<platform::SocialNetwork> social, std::unique_ptr<platform::CloudObjects> cloud) {
    State& state = *service<Online>().state;
    if (social) state.social = std::move(social);
    if (cloud) state.cloud = std::move(cloud);
}

void Online::then(platform::CloudCall call, std::function<void(const platform::CloudReply&)> continuation) {
    service<Online>().state->watches.push_back(
        watch(std::move(call), std::move(continuation),
              {.done = true, .error = "The cloud did not answer in time", .objects = {}}));
}

void Online::then(platform::SocialCall call, std::function<void(const platform::SocialAnswer&)> continuation) {
    service<Online>().state->watches.push_back(
        watch(std::move(call), std::move(continuation), {.done = true, .error = "The network did not answer in time"}));
}

std::optional<nlohmann::json> Online::objectOf(const platform::SocialAnswer& answer) {
    if (!answer.ok()) return {};
    nlohmann::json body = platform::parseJson(answer.body);
    // Valid JSON of another kind, such as an array, counts as nothing too.
    if (!body.is_object()) return {};
    return body;
}

bool Online::isPicture(const platform::SocialAnswer& answer) {
    // The signs are tested before the cast to an unsigned type; a 2 by 3 picture needs exactly 24
    // bytes.
    return answer.ok() && answer.width > 0 && answer.height > 0 &&
           answer.rgba.size() == std::size_t(answer.width) * answer.height * 4;
}

bool Online::busy() { return !service<Online>().state->watches.empty(); }

void Online::onFrame() { answer(); }

void Online::answer() {
    state->social->poll();
    state->cloud->poll();
    // A continuation may ask again; its request waits for the next round.
    std::vector<Watch> due;
    // Due watches move to their own list first, because a continuation's then() would grow this
    // vector while it is being walked.
    std::erase_if(state->watches, [&](Watch& watch) {
        const bool done = watch.done();
        // An answer that is in wins even when the deadline has passed.
        if (!done && Time::real() <= watch.deadline) return false;
        due.push_back(std::move(watch));
        return true;
    });
    for (Watch& watch : due) {
        const bool inTime = watch.done();
        // An exception from one continuation is logged here, so the others due this frame still
        // run.
        try {
            watch.run(inTime);
        } catch (const std::exception& fault) {
            logError(fault.what());
        }
    }
}

bool Online::waiting() const { return !state->watches.empty(); }
