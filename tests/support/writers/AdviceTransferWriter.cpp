/*
 * Turns advices into transfer bytes in two passes: Add first converts the six texts into local
 * buffers, then writes the fields in their fixed order. A text that can't be converted therefore
 * ends the call before out_ is touched, and earlier advices stay whole.
 */
#include "tests/support/writers/AdviceTransferWriter.h"

#include "platform/text/TextConvert.h"

namespace testsupport {

namespace {

constexpr size_t kMaxTransferTextBytes = 32767;

bool ToTransferText(const std::wstring& text, std::string& bytes, std::string& error) {
    bytes.clear();
    for (wchar_t c : text) {
        uint8_t b = 0;
        if (!platform::WideCharToCp1252(c, &b)) {
            error = "character outside Windows-1252";
            return false;
        }
        bytes.push_back(static_cast<char>(b));
    }
    // Each character gives one byte, so 32767 characters still pass and 32768 fail. This limit
    // also keeps the uint16_t cast in Add lossless.
    if (bytes.size() > kMaxTransferTextBytes) {
        error = "text longer than an i16 byte count";
        return false;
    }
    return true;
}

}  // namespace

bool AdviceTransferWriter::Add(const TransferAdvice& advice) {
    // This order is the order on the wire, with the manoeuvre code going between the second and
    // third text.
    const std::wstring* texts[] = {&advice.fromStreet,   &advice.toStreet,      &advice.roadNumber,
                                   &advice.analyserText, &advice.nextDirection, &advice.streetType};
    std::string bytes[6];
    for (size_t i = 0; i < 6; ++i) {
        if (!ToTransferText(*texts[i], bytes[i], error_)) return false;
    }
    auto text = [this](const std::string& b) { out_.U16(static_cast<uint16_t>(b.size())).Str(b); };
    out_.U8(advice.code);
    text(bytes[0]);
    text(bytes[1]);
    out_.I32(advice.manoeuvreCode);
    for (size_t i = 2; i < 6; ++i) text(bytes[i]);
    out_.U8(advice.destination ? 1 : 0).U8(advice.minorRoad ? 1 : 0);
    out_.I32(advice.element).I32(advice.nextElement);
    return true;
}

}  // namespace testsupport
