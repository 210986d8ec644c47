#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/CloudObjects.h"
#include "platform/SharedJsonFile.h"

namespace platform {

/// Every record in one JSON file, which other copies of the game may share, or in memory for an empty path. Each call
/// is answered at the next poll.
class FileCloud : public CloudObjects {
public:
    explicit FileCloud(std::string path);

    CloudCall find(std::string_view className, std::string_view field, std::string_view value, int limit) override;
    CloudCall create(std::string_view className, const nlohmann::json& fields) override;
    CloudCall update(std::string_view className, std::string_view objectId, const nlohmann::json& fields) override;
    void poll() override { file.poll(); }
    bool busy() const override { return file.busy(); }

private:
    SharedJsonFile<CloudReply> file;
};

}  // namespace platform
