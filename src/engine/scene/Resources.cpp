/*
 * Turns relative asset paths into file contents and parsed XML. Lookups by path go through locate,
 * which first checks the path and then searches the asset folders in the order the runtime's
 * options give them.
 */
#include "engine/scene/Resources.h"

#include <filesystem>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Expander.h"
#include "platform/Files.h"

namespace Resources {

std::optional<std::string> locate(std::string_view path) {
    // The whole path is checked before the disk is touched, so "a/../b" throws even where it would
    // lead to an existing file.
    for (const std::string& step : split(path, '/'))
        if (step.empty() || step == ".." || step.find('\0') != std::string::npos)
            throw Error(fmt::format("\"{}\" is not a path within the asset folder", path));
    for (const std::string& folder : Runtime::current().options.assetFolders) {
        std::string file = fmt::format("{}/{}", folder, path);
        // The first folder that holds the file wins. With the error code overload, an entry that
        // cannot be examined counts as not found instead of throwing.
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string load(std::string_view path) {
    const auto file = locate(path);
    // A file that is found but cannot be read ends in the same error as a missing one.
    auto content = file ? platform::readFile(*file) : std::nullopt;
    if (!content) throw Error(fmt::format("there is no file \"{}\"", path));
    return std::move(*content);
}

Element text(std::string_view name) {
    const std::string path = fmt::format("text/{}.xml", name);
    return Element::parse(load(path), path);
}

Element expanded(std::string_view path) { return expand(sourceDocument(path)); }

}  // namespace Resources
