/*
 * Joins the fields of a row with tabs, ends the row with a line feed and converts the finished
 * text once; an empty row still gives a bare line feed.
 */
#include "tests/support/writers/TripTextWriter.h"

#include "platform/text/TextConvert.h"

namespace testsupport {

std::vector<uint8_t> TripTextBytes(const std::vector<std::vector<std::wstring>>& rows) {
    std::wstring text;
    for (const auto& fields : rows) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i != 0) text += L'\t';
            text += fields[i];
        }
        text += L'\n';
    }
    return platform::WideToUtf16Le(text);
}

}  // namespace testsupport
