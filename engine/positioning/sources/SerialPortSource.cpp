/*
 * Supplies the reader loop from a serial line, opened with settings that the configuration service
 * can change at any time. Those settings are used only when the line is opened, while the read
 * mode goes straight to the line object. The mutex guards settings, opening and closing; reading
 * and waiting run without it, so a reader waiting for bytes does not hold up configuration calls
 * or Stop.
 */
#include "engine/positioning/sources/SerialPortSource.h"

#include <algorithm>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/ConnectionRecord.h"

SerialPortSource::~SerialPortSource() { (void)line_.Close(); }

// An open line keeps its old settings until it has been closed and opened again.
void SerialPortSource::SetSettings(const SerialSettings& settings) {
    std::lock_guard lock(moduleMutex_);
    settings_ = settings;
}

SerialSettings SerialPortSource::GetSettings() {
    std::lock_guard lock(moduleMutex_);
    return settings_;
}

void SerialPortSource::SetReadMode(int32_t mode) {
    std::lock_guard lock(moduleMutex_);
    line_.SetReadMode(mode);
}

void SerialPortSource::Stop() {
    // Signalled before the wait is cancelled, so that a reader released by the cancel finds the
    // stop already set. No mutex is taken, so a stop need not wait for an open in progress.
    SignalStop();
    // A read waiting for its time-out, or a receive wait, ends now.
    line_.CancelWait();
}

bool SerialPortSource::Open() {
    std::lock_guard lock(moduleMutex_);
    // A failed open leaves the flag false and the loop tries again after a second. On an open line
    // the call changes nothing, which matters because the loop calls it on every pass.
    if (!open_) open_ = line_.OpenAndConfigure(settings_);
    return open_;
}

bool SerialPortSource::Close() {
    std::lock_guard lock(moduleMutex_);
    if (!open_) return false;
    (void)line_.Close();
    open_ = false;
    return true;
}

int SerialPortSource::Read(uint8_t* buffer, int capacity) {
    if (!open_) return -1;
    const int n = line_.Read(buffer, std::min(capacity, 32));
    // Every negative result becomes -1. Zero passes through unchanged: detection keeps reading on
    // it, while Run reconnects.
    return n < 0 ? -1 : n;
}

bool SerialPortSource::WaitForData() {
    // Only the receive-event mode waits before reading; the other modes go straight to the read. A
    // false result sends the loop back to its stop check.
    if (line_.GetReadMode() != SerialLine::kReceiveEvent) return true;
    return line_.WaitForReceive();
}

bool SerialPortSource::QueryConfig(ConfigRecord& record) {
    if (!IsSerialConnectionRecord(record)) {
        return ParserSource::QueryConfig(record);
    }
    auto& connection = static_cast<ConnectionRecord&>(record);
    // The section and type test ignores the connection kind, so a record of another kind gets this
    // far and is refused with error 2.
    if (connection.GetConnectionKind() != kConnectionSerial) {
        RecordWrongRecord();
        return false;
    }
    std::lock_guard lock(moduleMutex_);
    (void)connection.port.Accept(settings_.port);
    (void)connection.timeOut.Accept(settings_.timeOut);
    (void)connection.baudRate.Accept(settings_.baudRate);
    (void)connection.portPrefix.Set(settings_.portPrefix);
    (void)connection.readMode.Accept(line_.GetReadMode());
    return true;
}

bool SerialPortSource::ApplyConfig(const ConfigRecord& record) {
    if (!IsSerialConnectionRecord(record)) {
        return ParserSource::ApplyConfig(record);
    }
    const auto& connection = static_cast<const ConnectionRecord&>(record);
    if (connection.GetConnectionKind() != kConnectionSerial) {
        RecordWrongRecord();
        return false;
    }
    std::lock_guard lock(moduleMutex_);
    // Inactive fields keep their setting: a record with only the baud rate active changes the
    // speed of the next open and leaves port, prefix and time-out as they were.
    if (connection.port.active) settings_.port = connection.port.value;
    if (connection.timeOut.active) settings_.timeOut = connection.timeOut.value;
    if (connection.baudRate.active) settings_.baudRate = connection.baudRate.value;
    if (connection.portPrefix.IsActive()) settings_.portPrefix = connection.portPrefix.GetValue();
    // Needs no reopening, since WaitForData asks the line for its mode on every pass.
    if (connection.readMode.active) line_.SetReadMode(connection.readMode.value);
    return true;
}

std::vector<ParserSource::ConfigPair> SerialPortSource::ConfigPairs() const {
    // Starts from the base list, so that the parser record stays registered beside the serial one.
    auto pairs = ParserSource::ConfigPairs();
    pairs.push_back({kSerialConnectionSection, kConfigRecordConnection, kConnectionSerial});
    return pairs;
}
