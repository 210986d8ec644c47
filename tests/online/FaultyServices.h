/*
 * Wraps the file-backed cloud and the local social network so that a test can spoil one chosen
 * request among those sent to them. When both wrappers hold the same FaultPlan, its count runs
 * over cloud and social requests together, in the order they are made. A countable call takes its
 * fault from the plan first and then goes through a private template, which returns the inner
 * service's own call or a substitute reply. Substitutes are completed by the next poll, except
 * silent ones, which stay undone.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/FileCloud.h"
#include "platform/LocalSocialNetwork.h"

namespace support {

/// What the chosen request gets in place of its answer. A request that times out or is answered with rubbish has
/// still been carried out; one that fails has not.
enum class Fault { None, Fails, Silent, Rubbish };

/// Numbers every request of both services, from 1, and spoils the one whose number it is given.
struct FaultPlan {
    // Zero spoils nothing, because `seen` is already 1 when the first request is compared with it.
    int request = 0;
    Fault fault = Fault::None;
    // Goes on counting after the fault has struck. A test that sets it back to 0 makes `request`
    // count from that moment.
    int seen = 0;

    Fault next() { return ++seen == request ? fault : Fault::None; }
};

class FaultyCloud : public platform::CloudObjects {
public:
    /// The records are in a file at `path`, or in memory.
    explicit FaultyCloud(std::shared_ptr<FaultPlan> plan, std::string path = "")
        : inner(std::move(path)), plan(std::move(plan)) {}

    platform::CloudCall find(std::string_view c, std::string_view f, std::string_view v, int limit) override {
        return spoil(plan->next(), [&] { return inner.find(c, f, v, limit); });
    }
    platform::CloudCall create(std::string_view c, const nlohmann::json& fields) override {
        return spoil(plan->next(), [&] { return inner.create(c, fields); });
    }
    platform::CloudCall update(std::string_view c, std::string_view id, const nlohmann::json& fields) override {
        return spoil(plan->next(), [&] { return inner.update(c, id, fields); });
    }
    // The list is emptied as its replies are marked, so they complete once and busy() then depends
    // on the inner service alone.
    void poll() override {
        inner.poll();
        for (const auto& reply : std::exchange(spoiled, {})) reply->done = true;
    }
    // Silent replies are left out, so a request that never gets its answer does not by itself keep
    // the service busy.
    bool busy() const override { return inner.busy() || !spoiled.empty(); }

    /// The records behind the faults.
    platform::FileCloud inner;

private:
    // The request comes as a callable so that a failing one can be skipped altogether, while a
    // silent or rubbish one still changes the records.
    template <class Ask>
    platform::CloudCall spoil(Fault fault, Ask ask) {
        if (fault == Fault::None) return ask();
        auto reply = std::make_shared<platform::CloudReply>();
        // The request is carried out all the same; only its answer is lost or spoilt.
        if (fault != Fault::Fails) ask();
        // Kept apart from `spoiled`, where poll() does not look, so `done` stays unset.
        if (fault == Fault::Silent) return silent.emplace_back(reply);
        if (fault == Fault::Fails) reply->error = "Fails";
        if (fault == Fault::Rubbish)
            reply->objects = {{{"objectId", 7}, {"Coins", "lots"}, {"LevelScore", "x"}, {"NumOfStars", {9, 9}}}};
        spoiled.push_back(reply);
        return reply;
    }

    std::shared_ptr<FaultPlan> plan;
    std::vector<std::shared_ptr<platform::CloudReply>> spoiled, silent;
};

class FaultySocial : public platform::SocialNetwork {
public:
    FaultySocial(std::shared_ptr<FaultPlan> plan) : plan(std::move(plan)) {}

    bool loggedIn() const override { return inner.loggedIn(); }
    std::string userId() const override { return inner.userId(); }
    std::vector<platform::SocialProfile> profiles() const override { return inner.profiles(); }
    // Making a profile and logging in go straight to the inner network and are not counted, so
    // they never shift the numbers of the requests that follow.
    platform::SocialCall createProfile(std::string_view name) override { return inner.createProfile(name); }
    platform::SocialCall logIn(std::string_view id) override { return inner.logIn(id); }
    void logOut() override { inner.logOut(); }
    platform::SocialCall graph(std::string_view method, std::string_view path,
                               const platform::SocialForm& form) override {
        return spoil(plan->next(), [&] { return inner.graph(method, path, form); });
    }
    platform::SocialCall appRequest(const std::vector<std::string>& to, std::string_view message) override {
        return spoil(plan->next(), [&] { return inner.appRequest(to, message); });
    }
    platform::SocialCall feed(std::string_view text) override {
        return spoil(plan->next(), [&] { return inner.feed(text); });
    }
    void poll() override {
        inner.poll();
        for (const auto& answer : std::exchange(spoiled, {})) answer->done = true;
    }
    bool busy() const override { return inner.busy() || !spoiled.empty(); }

    platform::LocalSocialNetwork inner{"", "", "marrowvale"};

private:
    template <class Ask>
    platform::SocialCall spoil(Fault fault, Ask ask) {
        if (fault == Fault::None) return ask();
        auto answer = std::make_shared<platform::SocialAnswer>();
        if (fault != Fault::Fails) ask();
        if (fault == Fault::Silent) return silent.emplace_back(answer);
        if (fault == Fault::Fails) answer->error = "Fails";
        // The body is no JSON, and the picture claims 64 x 64 pixels, which need 16384 bytes at
        // four to a pixel, but brings three.
        if (fault == Fault::Rubbish) {
            answer->body = "<html>Bad gateway";
            answer->width = answer->height = 64;
            answer->rgba = {1, 2, 3};
        }
        spoiled.push_back(answer);
        return answer;
    }

    std::shared_ptr<FaultPlan> plan;
    std::vector<std::shared_ptr<platform::SocialAnswer>> spoiled, silent;
};

}  // namespace support
