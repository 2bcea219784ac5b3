#pragma once
// The matched-position log: one line per position, written with the positioner's log
// templates as NMEA-style sentences about the matched point. Switched on and off at any
// time; the file is opened at the start of the service and closed at its stop.
#include <memory>
#include <string>

#include "engine/positioning/config/ParserRecord.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/threads/RecursiveLock.h"

class PositionerRecord;
class SentenceParser;
struct PositionInfo;

namespace platform {
class File;
}

class MatchedPositionLog {
public:
    MatchedPositionLog();
    ~MatchedPositionLog();
    MatchedPositionLog(const MatchedPositionLog&) = delete;
    MatchedPositionLog& operator=(const MatchedPositionLog&) = delete;

    // An empty or null name takes the dated default name; a bare name lies in the
    // program folder. The file opens at the next Open.
    void Enable(const wchar_t* fileName);
    // No further lines; an open file stays open until Close.
    void Disable();
    // Closes, then opens the file (emptied) when the log is on. False, with the log
    // switched off, when the file cannot be made.
    [[nodiscard]] bool Open();
    void Close();
    // The positioner record's active templates replace the kept ones when its first is
    // active.
    void TakeTemplates(const PositionerRecord& record);
    // The matched point in place of the raw one; only while on and open.
    void Write(const PositionInfo& position);

    bool IsEnabled();
    bool IsOpen();
    std::wstring GetFileName();

private:
    RecursiveLock lock_;
    bool enabled_ = false;
    std::wstring fileName_;
    std::unique_ptr<platform::File> file_;
    CountedPtr<SentenceParser> writer_;
    ParserRecord templates_;
};
