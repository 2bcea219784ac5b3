#pragma once
// Positioning configuration tests: a temporary device root with the program in "\Prog",
// "spgps.ini" texts written as CR LF lines, and a listener that logs every call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/positioning/config/CanConnectionRecord.h"
#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/MapMatcherRecord.h"
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/config/SensorRecord.h"
#include "engine/positioning/config/SimulationRecord.h"
#include "engine/positioning/configservice/ConfigListener.h"
#include "tests/foundation/profile/ProfileTestFixture.h"

inline const std::wstring kProgramIni = L"\\Prog\\spgps.ini";

class PosSysFixture : public ProfileFixture {
protected:
    // Joins the lines with CR LF (and ends the last one).
    void WriteIni(const std::wstring& path, const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteText(path, text);
    }
    static int LastComponent() {
        const IErrorInfo* info = GetThreadErrorInfo();
        return info ? info->GetComponent() : 0;
    }
};

// A duplicate of any configuration record, by its class.
std::unique_ptr<ConfigRecord> CopyRecord(const ConfigRecord& record);

// Logs every call with a duplicate of the record it saw; QueryConfig can write a GpsMode
// into map matcher records, and a hook runs inside ApplyConfig.
class RecordingListener : public ConfigListener {
public:
    struct Call {
        std::string op;  // "Query", "Apply", "Loaded"
        std::wstring section;
        int32_t type = 0;
        std::shared_ptr<ConfigRecord> record;  // null for "Loaded"
    };

    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;
    bool ConfigLoaded(const std::wstring& file, const std::wstring& mainSection) override;

    // The calls of one operation, in order.
    std::vector<const Call*> Of(const std::string& op) const;

    std::vector<Call> calls;
    int32_t queryGpsMode = 0;  // 0: QueryConfig writes nothing
    std::function<void(const ConfigRecord&)> onApply;
};
