/*
 * Holds the ranges of the connection items and passes Reset, SetDefaults and MergeFrom on to each
 * of them. A new item must be added to the constructor and to all three methods, or it is silently
 * left out.
 */
#include "engine/positioning/config/ConnectionRecord.h"

#include "engine/positioning/config/PosSysVocabulary.h"

// Numbers are given as default, marker, maximum, minimum. The marker is refused even inside the
// range: readMode has marker 0 and bounds 0 to 3, so it accepts 1 to 3. baudRate starts at 1201,
// so 1200 is refused.
ConnectionRecord::ConnectionRecord(const std::wstring& sectionName, ConnectionKind kind)
    : ConfigRecord(sectionName, kConfigRecordConnection), port(1, -2, 101, 0, true, possys::kKeyPort),
      baudRate(4800, -2, 9216001, 1201, true, possys::kKeyBaudRate),
      timeOut(1, -2, 10001, -1, true, possys::kKeyTimeOut), readMode(1, 0, 3, 0, true, possys::kKeyReadMode),
      portPrefix(possys::kDefaultPortPrefix, L"", 10, 1, false),
      parserName(possys::kDefaultParserName, L"", 256, 1, false), connectionKind_(kind) {
    Reset();
}

void ConnectionRecord::Reset() {
    port.Reset();
    baudRate.Reset();
    timeOut.Reset();
    readMode.Reset();
    portPrefix.Reset();
    parserName.Reset();
}

void ConnectionRecord::SetDefaults() {
    port.SetDefault();
    baudRate.SetDefault();
    timeOut.SetDefault();
    readMode.SetDefault();
    portPrefix.SetDefault();
    parserName.SetDefault();
}

void ConnectionRecord::MergeFrom(const ConnectionRecord& other) {
    port.MergeFrom(other.port);
    baudRate.MergeFrom(other.baudRate);
    timeOut.MergeFrom(other.timeOut);
    readMode.MergeFrom(other.readMode);
    portPrefix.MergeFrom(other.portPrefix);
    parserName.MergeFrom(other.parserName);
}
