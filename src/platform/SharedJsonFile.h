#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"

namespace platform {

/// A JSON document in one file, which other copies of the game may share, or in memory for an empty path. Work on it
/// waits for the next `poll`, where each piece runs under the file's lock and reads the file afresh.
template <class Answer>
class SharedJsonFile {
public:
    /// `sound` gives what was read the shape that the work expects; a damaged file loses what is damaged, not the rest.
    SharedJsonFile(std::string path, nlohmann::json (*sound)(nlohmann::json)) : path_(std::move(path)), sound_(sound) {}

    /// The answer is done once `work` has filled it in.
    std::shared_ptr<const Answer> later(std::function<void(Answer&)> work) {
        auto call = std::make_shared<Pending>(Pending{std::move(work)});
        pending_.push_back(call);
        return call->answer;
    }

    void poll() {
        for (const auto& call : std::exchange(pending_, {})) {
            const SharedFileLock lock(path_);
            call->work(*call->answer);
            call->answer->done = true;
        }
    }

    bool busy() const { return !pending_.empty(); }

    nlohmann::json load() const {
        if (path_.empty()) return sound_(memory_);
        return sound_(nlohmann::json::parse(readFile(path_).value_or("{}"), nullptr, false));
    }

    /// Says whether the document was kept.
    bool keep(const nlohmann::json& document) {
        if (path_.empty()) return memory_ = document, true;
        return writeFileAtomically(path_, document.dump(1));
    }

private:
    struct Pending {
        std::function<void(Answer&)> work;
        std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    };

    std::string path_;
    nlohmann::json (*sound_)(nlohmann::json);
    nlohmann::json memory_ = nlohmann::json::object();
    std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace platform
