/*
 * Packs two sizes and a path into one byte vector. The path has neither length nor terminator
 * added here, so it runs to the end.
 */
#include "tests/support/writers/RecordPairJournalWriter.h"

#include "platform/text/TextConvert.h"

namespace testsupport {

std::vector<uint8_t> RecordPairJournalBytes(uint64_t signedSize, uint64_t textSize, const std::wstring& textPath) {
    std::vector<uint8_t> bytes;
    for (uint64_t value : {signedSize, textSize}) {
        // Low byte first: 258 becomes 02 01 and six zeros.
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    const std::vector<uint8_t> path = platform::WideToUtf16Le(textPath);
    bytes.insert(bytes.end(), path.begin(), path.end());
    return bytes;
}

}  // namespace testsupport
