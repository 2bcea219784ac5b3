#pragma once
// One traffic message as the traffic dialogs show it: in the list and, with more, in the
// message's details.
#include <cstdint>

#include "app/formatters/traffic/SignPictures.h"
#include "foundation/strings/CGUIString.h"

struct TMCListRow {
    uint32_t key = 0;
    // The distance and its unit in list mode 0 and in the details; the running number
    // (no unit) in the other list modes.
    CGUIString valueText;
    CGUIString unitText;
    CGUIString firstText;
    CGUIString secondText;
    uint32_t backgroundColour = 0;
    uint32_t foregroundColour = 0;
    // Image IDs from the first slot on; 0 marks an empty one.
    SignPictureSlots images{};
    // 1 no toggle, 2 not avoided, 3 avoided (as the user's toggles leave it).
    int32_t avoidState = 0;
};
