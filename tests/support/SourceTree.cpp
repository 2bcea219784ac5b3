/*
 * Tries the relative path below a folder and then below each of its parents, starting from the
 * running program's folder and falling back to the working folder.
 */
#include "tests/support/SourceTree.h"

#include <filesystem>
#include <system_error>

namespace testsupport {

namespace {

std::string SearchUpwards(std::filesystem::path folder, const std::string& relative) {
    std::error_code error;
    while (!folder.empty()) {
        const std::filesystem::path candidate = folder / relative;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
        // The parent of a root path is that path itself, so without this test the loop would never
        // end there.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

}  // namespace

std::string SourceFile(const std::string& relative) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::string found = SearchUpwards(program.parent_path(), relative);
        if (!found.empty()) return found;
    }
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : SearchUpwards(here, relative);
}

}  // namespace testsupport
