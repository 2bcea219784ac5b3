/*
 * Describe writes one line for the record's own fields and one for each dialog line, and PrintTo
 * reuses that text.
 */
#include "tests/support/formatters/SearchDialogPrinter.h"

#include <sstream>

namespace testsupport {

std::string Describe(const SearchDialogData& data) {
    std::ostringstream out;
    // Texts are quoted so that an empty one still shows, as "".
    out << "regionMissing " << data.regionMissing << " heading \"" << data.heading.GetUtf8() << "\" noResults "
        << data.noResults << " flags " << data.flags[0] << data.flags[1] << data.flags[2] << data.flags[3]
        << " edition " << data.editionFlag << " state " << data.stateFlag << " focus " << data.focus << " button "
        << data.buttonState << "\n";
    for (int i = 0; i < SearchDialogData::kLineCount; ++i) {
        const SearchDialogLine& line = data.lines[i];
        out << "line " << i << " \"" << line.text.GetUtf8() << "\" / \"" << line.secondText.GetUtf8() << "\" input "
            << line.inputActive << " image " << line.imageId << " greyed " << line.greyed << " min "
            << line.minInputLength << " word " << line.reserved << "\n";
    }
    return out.str();
}

}  // namespace testsupport

// Stands outside the namespace so that gtest finds it by the argument's type; the leading newline
// starts the record on a line of its own.
void PrintTo(const SearchDialogData& data, std::ostream* out) { *out << "\n" << testsupport::Describe(data); }
