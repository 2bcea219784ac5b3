#pragma once
// A sensor's connection section. The kind is fixed by the class that builds the record;
// assignment from another connection record takes its kind along.
#include "engine/positioning/config/ConfigNumberParam.h"
#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/ConfigStringParam.h"

class ConnectionRecord : public ConfigRecord {
public:
    ConnectionRecord(const ConnectionRecord&) = default;
    ConnectionRecord& operator=(const ConnectionRecord&) = default;

    int32_t GetConnectionKind() const { return connectionKind_; }

    // The items of this class only.
    void Reset();
    void SetDefaults();
    void MergeFrom(const ConnectionRecord& other);

    ConfigIntParam port;
    ConfigIntParam baudRate;
    ConfigIntParam timeOut;
    ConfigIntParam readMode;
    ConfigStringParam portPrefix;  // "COM"
    ConfigStringParam parserName;

protected:
    ConnectionRecord(const std::wstring& sectionName, ConnectionKind kind);

private:
    int32_t connectionKind_;
};

class SerialConnectionRecord : public ConnectionRecord {
public:
    explicit SerialConnectionRecord(const std::wstring& sectionName)
        : ConnectionRecord(sectionName, kConnectionSerial) {}
};

class MostConnectionRecord : public ConnectionRecord {
public:
    explicit MostConnectionRecord(const std::wstring& sectionName) : ConnectionRecord(sectionName, kConnectionMost) {}
};

class GalaConnectionRecord : public ConnectionRecord {
public:
    explicit GalaConnectionRecord(const std::wstring& sectionName) : ConnectionRecord(sectionName, kConnectionGala) {}
};
