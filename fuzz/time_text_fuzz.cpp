// libFuzzer entry for the time texts that come from files: zone rules (read from the card)
// and stored times. The input, as UTF-8, is parsed as a zone rule and applied to a time, read
// as a stored time and used as a format pattern, so that every reader sees it whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/CNavTimeZone.h"
#include "platform/text/TextConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text = platform::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    const CNavTimeZone zone(text);
    CNavTime time(2024, 7, 1, 12, 0, 0, 0);
    time += zone;
    if (zone.IsValid()) {
        for (int64_t t = -86400LL * 366; t < 86400LL * 366 * 3; t += 86400 * 7) (void)zone.GetOffsetAt(t);
    }
    CNavTime stored;
    if (stored.deserialize(text.c_str())) {
        wchar_t back[64];
        if (!stored.serialize(back, 64)) __builtin_trap();
    }
    wchar_t buffer[16];
    (void)time.Format(buffer, 16, text.c_str());
    (void)CNavTimeSpan::FromSeconds(-93600).Format(buffer, 16, text.c_str());
    return 0;
}
