#pragma once
// Writes advices in the advice transfer form, byte-exact: u8 code; per text an i16 LE byte
// count and the Windows-1252 bytes; i32 LE manoeuvre code; the destination and minor-road
// flags as one byte each; i32 LE element and next element. Deterministic, no GoogleTest.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

struct TransferAdvice {
    uint8_t code = 255;
    std::wstring fromStreet;
    std::wstring toStreet;
    int32_t manoeuvreCode = -1;
    std::wstring roadNumber;
    std::wstring analyserText;
    std::wstring nextDirection;
    std::wstring streetType;
    bool destination = false;
    bool minorRoad = false;
    int32_t element = -1;
    int32_t nextElement = -1;
};

class AdviceTransferWriter {
public:
    // Appends one advice. False (nothing appended, Error() says why) when a text has a
    // character outside Windows-1252 or more bytes than an i16 count holds.
    bool Add(const TransferAdvice& advice);

    const std::vector<uint8_t>& Bytes() const { return out_.Data(); }
    const std::string& Error() const { return error_; }

private:
    std::string error_;
    ByteWriter out_;
};

}  // namespace testsupport
