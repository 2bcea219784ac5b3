/*
 * Feeds the shared reader loop from a private clone of a combined receiver's byte source. Opening
 * only checks that the clone exists and closing leaves it alone, so a reconnect resets the parser
 * and waits without touching the receiver. Port and baud rate are plain values exchanged with the
 * configuration service under the module mutex.
 */
#include "engine/positioning/sources/ConnectionSource.h"

#include <algorithm>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/ConnectionRecord.h"

ConnectionSource::ConnectionSource(const GpsTmcByteSource* source) : source_(source ? source->Clone() : nullptr) {}

ConnectionSource::~ConnectionSource() = default;

// Hands over at most 32 bytes a call, even though the loop offers 2048, so fixes are parsed in
// small steps.
int ConnectionSource::Read(uint8_t* buffer, int capacity) {
    if (!source_) return 0;
    return source_->Read(buffer, std::min(capacity, 32));
}

bool ConnectionSource::QueryConfig(ConfigRecord& record) {
    if (!IsSerialConnectionRecord(record)) return ParserSource::QueryConfig(record);
    auto& connection = static_cast<ConnectionRecord&>(record);
    if (connection.GetConnectionKind() != kConnectionSerial) {
        RecordWrongRecord();
        return false;
    }
    std::lock_guard lock(moduleMutex_);
    (void)connection.baudRate.Accept(baudRate_);
    (void)connection.port.Accept(port_);
    return true;
}

bool ConnectionSource::ApplyConfig(const ConfigRecord& record) {
    if (!IsSerialConnectionRecord(record)) return ParserSource::ApplyConfig(record);
    const auto& connection = static_cast<const ConnectionRecord&>(record);
    if (connection.GetConnectionKind() != kConnectionSerial) {
        RecordWrongRecord();
        return false;
    }
    std::lock_guard lock(moduleMutex_);
    // Inactive fields keep their value: a record with only the baud rate active, at 9600, leaves
    // the port at 1.
    if (connection.baudRate.active) baudRate_ = connection.baudRate.value;
    if (connection.port.active) port_ = connection.port.value;
    return true;
}

std::vector<ParserSource::ConfigPair> ConnectionSource::ConfigPairs() const {
    auto pairs = ParserSource::ConfigPairs();
    pairs.push_back({kSerialConnectionSection, kConfigRecordConnection, kConnectionSerial});
    return pairs;
}
