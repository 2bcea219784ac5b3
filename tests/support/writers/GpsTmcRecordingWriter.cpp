#include "tests/support/writers/GpsTmcRecordingWriter.h"

#include "tests/support/writers/NmeaLogWriter.h"

namespace testsupport {

GpsTmcRecordingWriter& GpsTmcRecordingWriter::Sentence(std::string_view body) {
    const std::string framed = FrameNmea(body);
    all_ += framed;
    sentences_ += framed;
    return *this;
}

GpsTmcRecordingWriter& GpsTmcRecordingWriter::Group(const RdsBlocks& group) {
    const std::string line = RdsGroupWriter::Line(group);
    all_ += line;
    groups_ += line;
    return *this;
}

GpsTmcRecordingWriter& GpsTmcRecordingWriter::Noise(std::string_view bytes) {
    all_ += bytes;
    return *this;
}

}  // namespace testsupport
