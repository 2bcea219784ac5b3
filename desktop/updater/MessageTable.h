#pragma once
// The copier's messages: each slot owns 20 consecutive string IDs, one per language index
// (ID = slot base + index - 1). Only the English texts are built; every other language's
// ID gives the English text of its slot.
#include <array>
#include <cstdint>
#include <string>

// Slot bases of the texts the program shows.
constexpr uint32_t kSlotPercentSuffix = 1;
constexpr uint32_t kSlotFinished = 121;
constexpr uint32_t kSlotNoSpace = 141;
constexpr uint32_t kSlotError = 181;
constexpr uint32_t kSlotNoSyncSoftware = 201;
constexpr uint32_t kSlotNoDevice = 221;
constexpr uint32_t kSlotPleaseWait = 281;

constexpr int kLanguageCount = 20;

// The language index (1..20) a language code selects; 1 (English) for unknown codes.
int LanguageIndexOf(int languageCode);

// The text of the program's string table with that ID; empty when there is none.
std::wstring LoadResourceString(uint32_t stringId);

class MessageTable {
public:
    // Every slot that SelectLanguage sets, shown or not.
    static constexpr std::array<uint32_t, 19> kSlotBases = {1,   21,  41,  61,  81,  101, 121, 141, 181, 201,
                                                            221, 241, 281, 301, 321, 341, 361, 381, 401};

    MessageTable() { SelectLanguage(1); }

    void SelectLanguage(int languageCode);
    // The string ID of the slot for the selected language; 0 for a base that is no slot.
    uint32_t StringId(uint32_t slotBase) const;
    std::wstring Text(uint32_t slotBase) const { return LoadResourceString(StringId(slotBase)); }

private:
    std::array<uint32_t, kSlotBases.size()> ids_{};
};
