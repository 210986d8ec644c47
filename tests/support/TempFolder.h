/*
 * Ties a folder on disk to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

/// A fresh, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // Replaces the X's in place, so the member holds the real name from here on.
        if (!::mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    }

    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        // Takes the error in place of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::string& path() const { return folder; }
    std::string operator/(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder = std::filesystem::temp_directory_path() / "marrowvale-XXXXXX";
};

}  // namespace support
