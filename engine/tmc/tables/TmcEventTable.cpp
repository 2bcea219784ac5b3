#include "engine/tmc/tables/TmcEventTable.h"

#include <array>

namespace {

using Fields = TmcTableLines::Fields;

constexpr size_t kEventFields = 15;
constexpr size_t kPhraseFields = 2;
constexpr size_t kSupplementaryFields = 2;
constexpr int64_t kMaxEventCode = 2047;
constexpr int64_t kMaxUpdateClass = 39;
constexpr int64_t kMaxQuantifierType = 12;
constexpr int64_t kMaxSpeed = 255;
constexpr int64_t kMaxSupplementaryCode = 255;
constexpr std::array<std::string_view, 13> kPhraseKeys = {"between", "at",   "direction", "until", "divert",
                                                          "dur0",    "dur1", "dur2",      "dur3",  "dur4",
                                                          "dur5",    "dur6", "dur7"};

// A field of one letter out of the given ones.
bool ParseLetter(std::string_view field, std::string_view letters, char& out) {
    if (field.size() != 1 || letters.find(field[0]) == std::string_view::npos) return false;
    out = field[0];
    return true;
}

}  // namespace

void TmcEventTable::ParseEvents(std::string_view text) {
    TmcTableLines::ForEach(text, stats_, [this](const Fields& f) {
        int64_t code = 0, updateClass = 0, directions = 0, quantifier = 0, cancel = 0, avoid = 0, block = 0,
                low = 0, high = 0;
        TmcEventDefinition event;
        if (f.size() < kEventFields || !TmcTableLines::ParseInt(f[0], 1, kMaxEventCode, code) ||
            !TmcTableLines::ParseInt(f[1], 1, kMaxUpdateClass, updateClass) ||
            !ParseLetter(f[2], "JOWI", event.category) || !TmcTableLines::ParseInt(f[3], 1, 2, directions) ||
            !ParseLetter(f[4], "NUX", event.urgency) || !ParseLetter(f[5], "DL", event.durationType) ||
            !TmcTableLines::ParseInt(f[6], -1, kMaxQuantifierType, quantifier) ||
            !TmcTableLines::ParseInt(f[7], 0, 1, cancel) || !TmcTableLines::ParseInt(f[8], 0, 1, avoid) ||
            !TmcTableLines::ParseInt(f[9], INT16_MIN, INT16_MAX, block) ||
            !TmcTableLines::ParseInt(f[10], 0, kMaxSpeed, low) || !TmcTableLines::ParseInt(f[11], 0, kMaxSpeed, high)) {
            return TmcLineResult::Skipped;
        }
        event.code = static_cast<uint16_t>(code);
        event.updateClass = static_cast<uint8_t>(updateClass);
        event.directions = static_cast<uint8_t>(directions);
        event.quantifierType = static_cast<int8_t>(quantifier);
        event.cancel = cancel != 0;
        event.avoid = avoid != 0;
        event.blockValue = static_cast<int16_t>(block);
        event.speedLow = static_cast<uint8_t>(low);
        event.speedHigh = static_cast<uint8_t>(high);
        event.iconName = TmcTableLines::ToWide(f[12]);
        event.text = TmcTableLines::ToWide(f[13]);
        event.quantifiedText = TmcTableLines::ToWide(f[14]);
        const uint16_t key = event.code;
        return events_.emplace(key, std::move(event)).second ? TmcLineResult::Accepted : TmcLineResult::Duplicate;
    });
}

void TmcEventTable::ParsePhrases(std::string_view text) {
    TmcTableLines::ForEach(text, stats_, [this](const Fields& f) {
        if (f.size() < kPhraseFields) return TmcLineResult::Skipped;
        bool known = false;
        for (std::string_view key : kPhraseKeys) known = known || key == f[0];
        if (!known) return TmcLineResult::Skipped;
        const bool added = phrases_.emplace(std::string(f[0]), TmcTableLines::ToWide(f[1])).second;
        return added ? TmcLineResult::Accepted : TmcLineResult::Duplicate;
    });
}

void TmcEventTable::ParseSupplementary(std::string_view text) {
    TmcTableLines::ForEach(text, stats_, [this](const Fields& f) {
        int64_t code = 0;
        if (f.size() < kSupplementaryFields || !TmcTableLines::ParseInt(f[0], 0, kMaxSupplementaryCode, code)) {
            return TmcLineResult::Skipped;
        }
        const bool added = supplementary_.emplace(static_cast<uint16_t>(code), TmcTableLines::ToWide(f[1])).second;
        return added ? TmcLineResult::Accepted : TmcLineResult::Duplicate;
    });
}

const TmcEventDefinition* TmcEventTable::FindEvent(uint16_t code) const {
    const auto it = events_.find(code);
    return it == events_.end() ? nullptr : &it->second;
}

const std::wstring& TmcEventTable::Phrase(const std::string& key) const {
    static const std::wstring kEmpty;
    const auto it = phrases_.find(key);
    return it == phrases_.end() ? kEmpty : it->second;
}

const std::wstring* TmcEventTable::FindSupplementary(uint16_t code) const {
    const auto it = supplementary_.find(code);
    return it == supplementary_.end() ? nullptr : &it->second;
}
