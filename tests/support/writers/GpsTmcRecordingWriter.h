#pragma once
// Writes recordings of the combined GPS and TMC receiver's byte stream: NMEA sentences
// ("$" ... "*HH" CR LF) mixed with RDS group lines ("%04X%04X%04X%04X\n") and any raw text.
// It keeps what each of the receiver's two queues should deliver from it.
#include <string>
#include <string_view>

#include "tests/support/writers/RdsGroupWriter.h"

namespace testsupport {

class GpsTmcRecordingWriter {
public:
    // A framed sentence from its body (between "$" and "*").
    GpsTmcRecordingWriter& Sentence(std::string_view body);
    GpsTmcRecordingWriter& Group(const RdsBlocks& group);
    // Bytes that neither queue takes (damaged lines, noise).
    GpsTmcRecordingWriter& Noise(std::string_view bytes);

    const std::string& Str() const { return all_; }
    // What the GPS side and the RDS side should read from one pass.
    const std::string& Sentences() const { return sentences_; }
    const std::string& Groups() const { return groups_; }

private:
    std::string all_;
    std::string sentences_;
    std::string groups_;
};

}  // namespace testsupport
