#pragma once
// The record of the search input dialogs: a heading, four input lines and the country
// line, the focus the dialog takes next and the state of its OK button. The filler builds a
// fresh record for each run; the target formatters reset it again themselves.
#include <array>
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct SearchDialogLine {
    // A minimum input length that typing never reaches: the line opens no list by typing.
    static constexpr int32_t kNoListByTyping = 5000;

    CGUIString text;
    CGUIString secondText;
    // The line takes the user's input; otherwise the filler shows text in a single entry.
    bool inputActive = false;
    int32_t reserved = 0;
    int32_t imageId = 0;
    bool greyed = true;
    // Handed to the complex list; -1 keeps the dialog file's value.
    int32_t minInputLength = -1;

    void TakeInput() {
        inputActive = true;
        greyed = false;
    }
};

struct SearchDialogData : FormatterRecord {
    // Lines 0 to 3 are the input steps, line 4 the country line.
    static constexpr int kLineCount = 5;
    static constexpr int kCountryLine = 4;
    // Focus values as the filler understands them.
    static constexpr int32_t kKeepFocus = 0;
    static constexpr int32_t kFocusCountryLine = 2;
    static constexpr int32_t kFocusLine0 = 3;
    static constexpr int32_t kFocusLine1 = 4;
    static constexpr int32_t kFocusLine2 = 5;
    static constexpr int32_t kFocusLine3 = 6;
    static constexpr int32_t kFocusOk = 8;
    // Button states.
    static constexpr int32_t kOkUsable = 0;
    static constexpr int32_t kOkHighlighted = 1;
    static constexpr int32_t kOkGreyed = 2;

    // Every field to the values of a new record.
    void Reset() { *this = SearchDialogData(); }
    // The first three of the four flags, which every finished input clears.
    void ClearFirstThreeFlags() { flags[0] = flags[1] = flags[2] = false; }

    bool regionMissing = false;
    CGUIString heading;
    bool noResults = true;
    std::array<SearchDialogLine, kLineCount> lines;
    std::array<bool, 4> flags{true, true, true, true};
    // Copied by the device edition's filler into its state.
    bool editionFlag = true;
    bool stateFlag = false;
    int32_t focus = kKeepFocus;
    int32_t buttonState = kOkGreyed;
};
