#pragma once
// A sensor's section: what it delivers and which parser and connection sections it uses.
#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/config/ConfigStringParam.h"

class SensorRecord : public ConfigRecord {
public:
    explicit SensorRecord(const std::wstring& sectionName);

    void Reset();
    void SetDefaults();
    void MergeFrom(const SensorRecord& other);

    ConfigStringParam dataType;
    ConfigStringParam connection;
    ConfigStringParam parser;
};
