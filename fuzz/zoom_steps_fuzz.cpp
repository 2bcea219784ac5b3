// libFuzzer entry for the automatic zoom's step texts (one per line, bytes as Latin-1): every
// step kept must come back unchanged from its own text written out again, and the table's
// first and last values must be those of its ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/autozoom/ZoomStepTable.h"

namespace {

std::wstring ZoomStepText(const ZoomStep& step) {
    char text[160];
    std::snprintf(text, sizeof text, "%d-%.17g-%d-%d-%d-%.17g", step.speed, step.smoothResolution,
                  step.viewParameters.detailBands, step.viewParameters.tilt, step.viewParameters.viewDistance,
                  step.stepResolution);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

bool SameZoomStep(const ZoomStep& a, const ZoomStep& b) {
    return a.speed == b.speed && a.smoothResolution == b.smoothResolution && a.stepResolution == b.stepResolution &&
           a.viewParameters == b.viewParameters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::wstring> texts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            texts.emplace_back();
        } else {
            texts.back().push_back(static_cast<wchar_t>(data[i]));
        }
    }
    ZoomStepTable table;
    table.Parse(texts);
    if (table.Steps().size() > texts.size()) std::abort();
    for (const ZoomStep& step : table.Steps()) {
        auto again = ZoomStepTable::ParseStep(ZoomStepText(step));
        if (!again || !SameZoomStep(*again, step)) std::abort();
    }
    if (!table.Steps().empty() && (table.FirstValue(false) != table.Steps().front().smoothResolution ||
                                   table.LastValue(true) != table.Steps().back().stepResolution)) {
        std::abort();
    }
    return 0;
}
