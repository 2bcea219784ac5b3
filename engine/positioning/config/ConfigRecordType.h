#pragma once
// The record types of the positioning configuration and the kinds of connection record.
#include <cstdint>

enum ConfigRecordType : int32_t {
    kConfigRecordIni = 1,  // the file itself; no record
    kConfigRecordPositioner = 2,
    kConfigRecordMapMatcher = 3,
    kConfigRecordSimulation = 4,
    kConfigRecordSensor = 5,
    kConfigRecordParser = 6,
    kConfigRecordConnection = 7,
};

enum ConnectionKind : int32_t {
    kConnectionSerial = 1,
    kConnectionCan = 2,
    kConnectionMost = 3,
    kConnectionGala = 4,
};

constexpr bool IsConnectionKind(int32_t kind) { return kind >= kConnectionSerial && kind <= kConnectionGala; }
