#include "engine/tmc/tables/TmcTableLoader.h"

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "engine/tmc/tables/TmcTableArchive.h"

namespace {

constexpr int kLanguageEnglish = 1;
constexpr int kLanguageGerman = 2;

}  // namespace

const wchar_t* TmcTableLoader::LanguageCode(int languageIndex) {
    switch (languageIndex) {
        case 2: return L"Ger";
        case 3: return L"Fre";
        case 4: return L"Spa";
        case 5: return L"Ita";
        case 6: return L"Dut";
        default: return L"Eng";  // 1 and 21 are English too
    }
}

bool TmcTableLoader::LoadLocations(TmcLocationTables& out) const {
    for (const std::wstring* folder : {&dataDirectory_, &programDirectory_}) {
        if (folder->empty()) continue;
        TmcTableArchive archive;
        if (!archive.Open(TmcTableArchive::JoinPath(*folder, tmc::kLocationArchive))) continue;
        std::string tables, roads, points;
        if (!archive.ReadEntry(tmc::kTablesEntry, tables) || !archive.ReadEntry(tmc::kPointsEntry, points)) continue;
        (void)archive.ReadEntry(tmc::kRoadsEntry, roads);  // area locations need no roads
        TmcLocationTables tablesRead;
        tablesRead.ParseTables(tables);
        tablesRead.ParseRoads(roads);
        tablesRead.ParsePoints(points);
        if (!tablesRead.HasPoints()) continue;
        out = std::move(tablesRead);
        return true;
    }
    return false;
}

bool TmcTableLoader::LoadEvents(int languageIndex, TmcEventTable& out) const {
    eventArchive_.clear();
    const std::wstring wanted = LanguageCode(languageIndex);
    for (const std::wstring& code : {wanted, std::wstring(LanguageCode(kLanguageEnglish)),
                                     std::wstring(LanguageCode(kLanguageGerman))}) {
        const std::wstring name = tmc::kEventArchivePrefix + code + tmc::kEventArchiveSuffix;
        for (const std::wstring* folder : {&programDirectory_, &dataDirectory_}) {
            if (folder->empty()) continue;
            const std::wstring path = TmcTableArchive::JoinPath(*folder, name);
            if (LoadEventArchive(path, out)) {
                eventArchive_ = path;
                return true;
            }
        }
    }
    return false;
}

bool TmcTableLoader::LoadEventArchive(const std::wstring& path, TmcEventTable& out) const {
    TmcTableArchive archive;
    std::string events, phrases, supplementary;
    if (!archive.Open(path) || !archive.ReadEntry(tmc::kEventsEntry, events)) return false;
    (void)archive.ReadEntry(tmc::kPhrasesEntry, phrases);
    (void)archive.ReadEntry(tmc::kSupplementaryEntry, supplementary);
    TmcEventTable table;
    table.ParseEvents(events);
    table.ParsePhrases(phrases);
    table.ParseSupplementary(supplementary);
    if (!table.HasEvents()) return false;
    out = std::move(table);
    return true;
}
