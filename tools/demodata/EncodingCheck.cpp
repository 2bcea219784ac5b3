/*
 * Checks that the files below the given folders are sound text, apart from those a list names as
 * exceptions. CheckEncodings reads the list, walks the files in sorted order and strikes each one
 * it meets from the list, so that the entries left over at the end can be reported. Faults of
 * content and of the list's form are collected as "path:line: message" and returned together, so
 * one run shows them all.
 */
#include "tools/demodata/EncodingCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "tools/demodata/SourceText.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// Listed path -> the line that lists it.
std::map<std::string, size_t> ReadEncodingList(const std::string& file, std::vector<std::string>& faults) {
    std::map<std::string, size_t> listed;
    std::error_code ec;
    // Without a list file there are no exceptions, and that is no fault.
    if (!fs::exists(file, ec)) return listed;
    const std::vector<std::string> lines = SplitLines(file, ReadUtf8Source(file), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::stringstream in(lines[i]);
        std::string path;
        std::string encoding;
        std::string extra;
        if (!(in >> path) || path[0] == '#') continue;
        // The encoding must be given, but it is not kept: being listed is what counts for the
        // check.
        if (!(in >> encoding) || (in >> extra)) {
            faults.push_back(file + ":" + std::to_string(i + 1) + ": expected \"<path> <encoding>\"");
            continue;
        }
        // emplace keeps the first entry, so a path listed twice is known by its first line.
        listed.emplace(path, i + 1);
    }
    return listed;
}

}  // namespace

std::vector<std::string> CheckEncodings(const std::string& sourceRoot, const std::string& listFile,
                                        const std::vector<std::string>& folders) {
    std::vector<std::string> faults;
    std::map<std::string, size_t> listed = ReadEncodingList(listFile, faults);
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        const fs::path top = fs::path(sourceRoot) / folder;
        std::error_code ec;
        // A folder that isn't there is passed over without a fault.
        if (!fs::is_directory(top, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Generic form uses "/" on every platform, as the paths in the list must do to be found.
        const std::string relative = fs::relative(file, sourceRoot).generic_string();
        const std::string bytes = ReadBytes(file.string());
        std::string fault;
        const size_t line = FindTextFault(bytes, fault);
        const auto entry = listed.find(relative);
        const bool isListed = entry != listed.end();
        // Struck off before the content is judged, so a listed file that turns out to have no
        // fault still counts as present.
        if (isListed) listed.erase(entry);
        if (line == 0) continue;
        if (!isListed) {
            faults.push_back(relative + ":" + std::to_string(line) + ": " + fault + " (list the file in " +
                             fs::path(listFile).filename().string() + " if meant)");
            continue;
        }
        // A listed file may hold another encoding, never a NUL byte.
        const size_t nul = bytes.find('\0');
        if (nul != std::string::npos) {
            const auto lineOfNul = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
            faults.push_back(relative + ":" + std::to_string(lineOfNul) + ": NUL byte");
        }
    }
    // Entries still here matched none of the files walked, so they are reported at their own line
    // of the list.
    for (const auto& [path, line] : listed) {
        faults.push_back(listFile + ":" + std::to_string(line) + ": " + path + " does not exist");
    }
    return faults;
}

}  // namespace demodata
