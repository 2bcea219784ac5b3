// Receiver bytes of any value through sentence framing and fix decoding: the built-in
// formats, an IFOS format and one with multi-character delimiters, fed whole and in pieces
// whose sizes the input chooses, then decoded and written back.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/positioning/nmea/ParserFormat.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "engine/routing/position/GpsFix.h"

namespace {

CountedPtr<ParserFormat> Format(const std::map<std::wstring, std::wstring>& keys, ParserFormatType type) {
    CountedPtr<ParserFormat> format(new ParserFormat());
    format->LoadFromKeyMap(keys, {L"a", L"b", L"c"});
    format->SetType(type);
    return format;
}

std::vector<CountedPtr<ParserFormat>> Formats() {
    FormatDetector detector;
    detector.BuildDefaultFormats();
    std::vector<CountedPtr<ParserFormat>> formats;
    for (const FormatCandidate& c : detector.GetCandidates()) formats.push_back(c.format);
    formats.push_back(Format({{L"Input1a", L"IFOS,utctime,latitude,longitude,quality,altitude,speed,course"}},
                             ParserFormatType::Ifos));
    formats.push_back(Format({{L"StartDelimiter", L"<<"},
                              {L"EndDelimiter", L"^0D^0A>"},
                              {L"ChecksumDelimiter", L"**"},
                              {L"FieldDelimiter", L";;"},
                              {L"Input1a", L"A,utctime,latitude,ns,longitude,ew,utcdate"},
                              {L"Input2b", L"B,speed,course,hdop,quality,satellites,altitude"},
                              {L"speedMultiplierb", L"0"},
                              {L"courseOffsetb", L"-999999999999999999999999999999999999999999"}},
                             ParserFormatType::Nmea));
    return formats;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<CountedPtr<ParserFormat>> formats = Formats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    if (!parser) return 0;
    parser->SetFormat(formats[data[0] % formats.size()]);
    // The first byte also sets the piece size: 1 to 64 bytes, or everything at once.
    const size_t piece = data[0] / 4 == 0 ? size : data[0] / 4;
    ++data;
    --size;
    GpsFix fix;
    std::wstring out;
    FormatDetector detector;
    detector.BuildDefaultFormats();
    for (size_t pos = 0; pos < size; pos += piece) {
        const size_t n = size - pos < piece ? size - pos : piece;
        // Feed stops after a completed fix: take it, then feed the rest of the piece.
        for (size_t done = 0; done < n;) {
            const size_t used = parser->Feed(data + pos + done, n - done);
            done += used;
            if (parser->IsComplete()) {
                parser->ParseFix(fix);
                parser->Reset();
                parser->WriteSentences(fix, out);
                if (out.size() > 4096) out.clear();
            } else if (used == 0) {
                break;
            }
        }
        if (detector.Feed(data + pos, n)) {
            CountedPtr<ParserFormat> detected;
            if (detector.GetDetected(detected)) detected->ResetProgress();
        }
    }
    parser->ParseFix(fix);
    parser->WriteSentences(fix, out);
    return 0;
}
