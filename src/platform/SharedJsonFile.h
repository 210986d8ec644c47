#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Files.h"

namespace platform {

/// The document kept in `path`: an empty object when there is no file. A file that is there but cannot be used at all
/// (no JSON object, nested too deep, no regular file, far too large) is moved aside and the player told; the document
/// is then discarded. `stuck` says whether such a file stays in place, since it could not be moved.
nlohmann::json readSharedJson(const std::string& path, std::string_view what, bool& stuck);

/// A JSON document in one file, which other copies of the game may share, or in memory for an empty path. Work on it
/// waits for the next `poll`, where each piece runs under the file's lock and reads the file afresh.
template <class Answer>
class SharedJsonFile {
public:
    /// `sound` gives what was read the shape that the work expects; a file damaged in part loses what is damaged, not
    /// the rest. `what` names the file to the player, as in "The profiles of this computer".
    SharedJsonFile(std::string path, nlohmann::json (*sound)(nlohmann::json), std::string what)
        : path_(std::move(path)), what_(std::move(what)), sound_(sound) {}

    /// The answer is done once `work` has filled it in.
    std::shared_ptr<const Answer> later(std::function<void(Answer&)> work) {
        auto call = std::make_shared<Pending>(Pending{std::move(work)});
        pending_.push_back(call);
        return call->answer;
    }

    void poll() {
        for (const auto& call : std::exchange(pending_, {})) {
            const SharedFileLock lock(path_);
            holdingLock_ = true;
            call->work(*call->answer);
            holdingLock_ = false;
            call->answer->done = true;
        }
    }

    bool busy() const { return !pending_.empty(); }

    /// A file that cannot be used at all is moved aside (`readSharedJson`), and the work sees the document discarded.
    nlohmann::json load() const {
        if (path_.empty()) return sound_(memory_);
        if (holdingLock_) return sound_(readSharedJson(path_, what_, stuck_));
        // Moving a file aside is work on it too.
        const SharedFileLock lock(path_);
        return sound_(readSharedJson(path_, what_, stuck_));
    }

    /// Says whether the document was kept. A damaged file that could not be moved aside is not written over.
    bool keep(const nlohmann::json& document) {
        if (path_.empty()) return memory_ = document, true;
        return !stuck_ && writeFileAtomically(path_, document.dump(1));
    }

private:
    struct Pending {
        std::function<void(Answer&)> work;
        std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    };

    std::string path_, what_;
    nlohmann::json (*sound_)(nlohmann::json);
    /// Loads happen inside the work, and outside it on the calling thread.
    bool holdingLock_ = false;
    mutable bool stuck_ = false;
    nlohmann::json memory_ = nlohmann::json::object();
    std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace platform
