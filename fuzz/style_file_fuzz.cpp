// libFuzzer entry for MPL style files: the input is read as a style file and, when it reads,
// built into a style sheet whose look-ups are then asked for a few classes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/StyleFile.h"
#include "tests/support/MemoryDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryDataFile file(std::vector<uint8_t>(data, data + size));
    StyleFile style;
    if (!style.Read(file)) return 0;
    MapStyleSheet sheet;
    sheet.LoadFrom(style);
    for (uint32_t styleClass : {0u, 1010u, 1040u, 1100u, 2130u, 0xFFFFu}) {
        (void)sheet.FindLineStyle(styleClass);
        (void)sheet.FindIconStyle(styleClass);
        (void)sheet.FindAreaStyle(styleClass);
        (void)sheet.IsLineLabelShown(styleClass, 3.0f, 49);
        (void)sheet.IsBeyondLimit(styleClass, 10.0f);
    }
    uint16_t code = 1170;
    (void)sheet.AddHighlightStyle(code, 'l', 255, 16);
    (void)sheet.AddHighlightStyle(code, 'y', 255, 16);
    return 0;
}
