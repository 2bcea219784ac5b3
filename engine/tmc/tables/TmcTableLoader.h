#pragma once
// Finds and reads the table archives of the message service. The location archive is
// looked for in the TMC data directory first, the event archive of a language in the
// program's TMC folder first; a language without its archive falls back to English, then
// German.
#include <string>

class TmcLocationTables;
class TmcEventTable;

class TmcTableLoader {
public:
    TmcTableLoader(std::wstring dataDirectory, std::wstring programDirectory)
        : dataDirectory_(std::move(dataDirectory)), programDirectory_(std::move(programDirectory)) {}

    // False when no archive gives a usable table (one with at least one point, or event).
    [[nodiscard]] bool LoadLocations(TmcLocationTables& out) const;
    [[nodiscard]] bool LoadEvents(int languageIndex, TmcEventTable& out) const;

    // "Eng", "Ger", ... for a language index; "Eng" for any index without its own tables.
    static const wchar_t* LanguageCode(int languageIndex);
    // The archive that LoadEvents used last (for the log), empty before.
    const std::wstring& EventArchive() const { return eventArchive_; }

private:
    [[nodiscard]] bool LoadEventArchive(const std::wstring& path, TmcEventTable& out) const;

    std::wstring dataDirectory_;
    std::wstring programDirectory_;
    mutable std::wstring eventArchive_;
};
