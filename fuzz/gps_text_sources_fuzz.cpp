// Receiver text through the "GPS1:" driver source and the text feed source: whatever the
// driver or a caller hands over, a read never runs past its buffer and the parser takes it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/positioning/sources/GpsDriverSource.h"
#include "engine/positioning/sources/TextFeedSource.h"
#include "platform/drivers/GpsDriverSimulator.h"

namespace {

struct DriverProbe : GpsDriverSource {
    using GpsDriverSource::Open;
    using GpsDriverSource::Read;
};

struct FeedProbe : TextFeedSource {
    using TextFeedSource::Read;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static const auto driver = platform::GpsDriverSimulator::Install();
    // The first two bytes choose the driver's buffer size (up to 2048 and a little beyond).
    driver->SetBufferSize((static_cast<uint32_t>(data[0]) << 4 | data[1]) & 0xFFF);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    driver->ClearTexts();
    driver->PushText(text);
    uint8_t buffer[ParserSource::kReadBufferSize];
    DriverProbe source;
    if (source.Open()) {
        const int n = source.Read(buffer, sizeof buffer);
        if (n > 0) source.Parser().Feed(buffer, static_cast<size_t>(n));
    }
    FeedProbe feed;
    feed.PushText(std::wstring(text.begin(), text.end()).c_str());
    const int n = feed.Read(buffer, sizeof buffer);
    if (n > 0) feed.Parser().Feed(buffer, static_cast<size_t>(n));
    return 0;
}
