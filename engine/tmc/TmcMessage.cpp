/*
 * Looks up a message's texts by their 1-based number; numbers outside 1 to 8 share one static
 * empty string, so the returned reference stays valid.
 */
#include "engine/tmc/TmcMessage.h"

const std::wstring& TmcMessage::GetText(int number) const {
    static const std::wstring kEmpty;
    if (number < 1 || number > tmc::kTextCount) return kEmpty;
    return content_.texts[static_cast<size_t>(number - 1)];
}
