#pragma once
// The event tables of one language archive ("Events_<Lng>.SFS"): the events with their
// classes, restrictions, icons and texts, the phrases that join message texts and the
// optional texts of supplementary information.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/tmc/tables/TmcTableLines.h"

struct TmcEventDefinition {
    uint16_t code = 0;
    uint8_t updateClass = 0;
    char category = 'I';  // J jam, O obstruction, W weather, I info
    uint8_t directions = 1;
    char urgency = 'N';       // N, U, X
    char durationType = 'D';  // D dynamic, L longer lasting
    int8_t quantifierType = -1;
    bool cancel = false;
    bool avoid = false;
    int16_t blockValue = 0;
    uint8_t speedLow = 0;
    uint8_t speedHigh = 0;
    std::wstring iconName;
    std::wstring text;
    std::wstring quantifiedText;  // holds "(Q)" where the quantifier goes
};

class TmcEventTable {
public:
    void ParseEvents(std::string_view text);
    void ParsePhrases(std::string_view text);
    void ParseSupplementary(std::string_view text);

    const TmcEventDefinition* FindEvent(uint16_t code) const;
    // The phrase of a key ("direction", "dur3", ...); empty when the table has none.
    const std::wstring& Phrase(const std::string& key) const;
    const std::wstring* FindSupplementary(uint16_t code) const;

    bool HasEvents() const { return !events_.empty(); }
    const TmcTableStats& Stats() const { return stats_; }

private:
    std::unordered_map<uint16_t, TmcEventDefinition> events_;
    std::map<std::string, std::wstring> phrases_;
    std::unordered_map<uint16_t, std::wstring> supplementary_;
    TmcTableStats stats_;
};
