#pragma once
// The demo-file replay: its speed factor, the byte position in the file and the file.
#include "engine/positioning/config/ConfigNumberParam.h"
#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/config/ConfigStringParam.h"

class SimulationRecord : public ConfigRecord {
public:
    explicit SimulationRecord(const std::wstring& sectionName);

    void Reset();
    void SetDefaults();
    void MergeFrom(const SimulationRecord& other);

    ConfigFloatParam speed;
    ConfigIntParam replayPosition;
    ConfigStringParam demoFileName;
};
