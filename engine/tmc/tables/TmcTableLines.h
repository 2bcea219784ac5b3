#pragma once
// Reads the text tables of the traffic archives: UTF-8 lines, fields separated by ";",
// lines starting with "#" and blank lines ignored. A line that is too long or not UTF-8 is
// skipped and counted, as is every line its handler refuses.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TmcTableStats {
    size_t accepted = 0;
    size_t skipped = 0;     // malformed lines
    size_t duplicates = 0;  // later lines for a key already taken (the first one is kept)

    TmcTableStats& operator+=(const TmcTableStats& other) {
        accepted += other.accepted;
        skipped += other.skipped;
        duplicates += other.duplicates;
        return *this;
    }
};

enum class TmcLineResult { Accepted, Skipped, Duplicate };

class TmcTableLines {
public:
    using Fields = std::vector<std::string_view>;
    using Handler = std::function<TmcLineResult(const Fields&)>;

    // Splits every data line of the text into trimmed fields and hands them over.
    static void ForEach(std::string_view text, TmcTableStats& stats, const Handler& handle);

    // A whole decimal number in [low, high], optionally signed; false for anything else.
    [[nodiscard]] static bool ParseInt(std::string_view field, int64_t low, int64_t high, int64_t& out);
    // The field as wide text (the line was checked to be UTF-8).
    static std::wstring ToWide(std::string_view field);
};
