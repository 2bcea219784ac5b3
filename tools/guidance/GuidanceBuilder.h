#pragma once
// Merges the guidance sources into the data files of the guidance archive and checks them:
// decision results, phrase stages, "<key>" references, the keys the advisor builds and the
// line length the device reads.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/writers/GuidanceDataWriter.h"
#include "tools/guidance/GuidanceSources.h"

namespace guidancetool {

inline constexpr const char* kGuidanceVersion = "6.2.16";

// One per-language table: key to text, per written column, with the record of each text.
struct LanguageTable {
    std::string output;                                   // "SOA.csv"
    std::vector<std::string> order;                       // english keys in source order
    std::map<int, std::map<std::string, SourceRecord>> columns;  // column -> key -> record
};

class GuidanceBuilder {
public:
    // `overrides` (may be empty or missing) holds files of the same names whose records
    // replace those of the sources by key; its decisions.txt replaces the whole file.
    GuidanceBuilder(std::string sources, std::string overrides = {});

    // Reads and checks everything; false when there is a fault.
    bool Build();
    const Faults& Problems() const { return faults_; }

    // The data files, Windows-1252 with CR LF (valid after a Build without faults).
    GuidanceDataWriter Files() const;
    // Every bracketed sound name of a column's phrase, distance and route-number texts.
    std::set<std::string> SoundNames(int column) const;

    // The distance keys the formatter can give up to `maxDist` metres: metric, then imperial.
    static std::vector<std::string> DistanceKeys(int maxDist);

private:
    std::vector<SourceRecord> Keyed(const std::string& name, size_t minFields);
    void ReadLanguageTable(LanguageTable& table, const std::string& folder);
    void CheckDecisions();
    void CheckStages();
    void CheckReferences(int column);
    void CheckRequired();
    void CheckLineLengths();
    // The text of a key in a column, english where the column lacks it.
    const SourceRecord* Text(const LanguageTable& table, int column, const std::string& key) const;
    std::string Row(const LanguageTable& table, const std::string& key) const;

    std::string sources_;
    std::string overrides_;
    Faults faults_;
    std::vector<SourceRecord> general_;
    std::vector<SourceRecord> decisions_;
    std::vector<SourceRecord> sod_;
    std::vector<SourceRecord> encode_;
    std::vector<SourceRecord> required_;
    LanguageTable phrases_{"SOA.csv", {}, {}};
    LanguageTable distances_{"SpokenDistances.csv", {}, {}};
    LanguageTable routeNumbers_{"RouteNumbers.csv", {}, {}};
};

}  // namespace guidancetool
