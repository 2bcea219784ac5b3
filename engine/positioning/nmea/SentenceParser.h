#pragma once
// The sentence parser of one position source: owns the current format, feeds it the
// received bytes, decodes complete fixes, writes fixes as sentences and keeps the raw-input
// log. Every format operation holds the format lock; the raw log has a lock of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/positioning/nmea/ISentenceParser.h"
#include "engine/positioning/nmea/ParserFormat.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/threads/RecursiveLock.h"

namespace platform {
class File;
}

class SentenceParser : public ISentenceParser {
public:
    SentenceParser();
    ~SentenceParser() override;

    void LoadFromProfile(const std::wstring& file, const std::wstring& section) override;
    void LoadFromRecord(const ParserRecord& record) override;
    void WriteSentences(const GpsFix& fix, std::wstring& out) override;

    // Shares the given format from now on, with its progress and receive buffer cleared.
    void SetFormat(const CountedPtr<ParserFormat>& format);
    CountedPtr<ParserFormat> GetFormat();
    // Restarts the sentence cycle; field texts and received bytes stay.
    void Reset();
    // The bytes consumed: fewer than count when a fix was just completed; the caller takes
    // it (ParseFix, Reset) and feeds the rest.
    size_t Feed(const uint8_t* bytes, size_t count);
    bool IsComplete();
    // Fills the fields the format names; the others keep their values.
    void ParseFix(GpsFix& fix);

    // Appends to the device file from now on (binary, flushed after every write); false
    // when it cannot be opened.
    [[nodiscard]] bool OpenRawLog(const wchar_t* path);
    void CloseRawLog();
    void WriteRawLog(const uint8_t* bytes, size_t count);

private:
    RecursiveLock formatLock_;
    CountedPtr<ParserFormat> format_;
    RecursiveLock rawLogLock_;
    std::unique_ptr<platform::File> rawLog_;
};

// A new parser with the default delimiters and no templates; null when memory runs out.
CountedPtr<SentenceParser> CreateSentenceParser();
