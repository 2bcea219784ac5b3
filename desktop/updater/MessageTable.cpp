#include "desktop/updater/MessageTable.h"

namespace {

struct SlotText {
    uint32_t base;
    const wchar_t* english;
};

constexpr SlotText kTexts[] = {
    {kSlotPercentSuffix, L"% copied"},
    {kSlotFinished, L"Copying finished successfully."},
    {kSlotNoSpace, L"There is not enough free storage capacity on the selected drive."},
    {kSlotError, L"An error occurred."},
    {kSlotNoSyncSoftware, L"ActiveSync\u00AE is not installed. Please install ActiveSync\u00AE first."},
    {kSlotNoDevice, L"No navigation device found."},
    {kSlotPleaseWait, L"Please wait until the changes have been applied."},
};

}  // namespace

int LanguageIndexOf(int languageCode) {
    if (languageCode >= 1 && languageCode <= 12) return languageCode;
    switch (languageCode) {
        case 20: return 13;
        case 21: return 14;
        case 22: return 15;
        case 23: return 16;
        case 24: return 17;
        case 26: return 18;
        case 29: return 19;
        case 32: return 20;
        default: return 1;
    }
}

std::wstring LoadResourceString(uint32_t stringId) {
    for (const SlotText& slot : kTexts) {
        if (stringId >= slot.base && stringId < slot.base + kLanguageCount) return slot.english;
    }
    return std::wstring();
}

void MessageTable::SelectLanguage(int languageCode) {
    const uint32_t index = static_cast<uint32_t>(LanguageIndexOf(languageCode));
    for (size_t i = 0; i < kSlotBases.size(); ++i) ids_[i] = kSlotBases[i] + index - 1;
}

uint32_t MessageTable::StringId(uint32_t slotBase) const {
    for (size_t i = 0; i < kSlotBases.size(); ++i) {
        if (kSlotBases[i] == slotBase) return ids_[i];
    }
    return 0;
}
