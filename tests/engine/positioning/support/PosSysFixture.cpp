/*
 * Duplicates configuration records by their dynamic class and logs what a listener is told. Each
 * logged query or apply keeps its own copy of the record, so a test can still inspect the values
 * after the caller has changed or destroyed the original.
 */
#include "tests/engine/positioning/support/PosSysFixture.h"

namespace {

template <class R>
std::unique_ptr<ConfigRecord> CopyAs(const ConfigRecord& record) {
    // The cast also succeeds for classes derived from R, and the copy would then lose their extra
    // fields; the order in CopyRecord prevents that.
    const auto* typed = dynamic_cast<const R*>(&record);
    return typed ? std::make_unique<R>(*typed) : nullptr;
}

}  // namespace

std::unique_ptr<ConfigRecord> CopyRecord(const ConfigRecord& record) {
    // Most derived classes first.
    for (auto copy : {&CopyAs<CanConnectionRecord>, &CopyAs<SerialConnectionRecord>, &CopyAs<MostConnectionRecord>,
                      &CopyAs<GalaConnectionRecord>, &CopyAs<PositionerRecord>, &CopyAs<MapMatcherRecord>,
                      &CopyAs<SimulationRecord>, &CopyAs<SensorRecord>, &CopyAs<ParserRecord>}) {
        if (std::unique_ptr<ConfigRecord> result = copy(record)) return result;
    }
    return nullptr;
}

bool RecordingListener::QueryConfig(ConfigRecord& record) {
    // The mode is written before the copy below, so the log holds the record as the caller gets it
    // back.
    if (auto* matcher = dynamic_cast<MapMatcherRecord*>(&record); matcher && queryGpsMode != 0) {
        (void)matcher->gpsMode.Accept(queryGpsMode);
    }
    calls.push_back({"Query", record.GetSectionName(), record.GetRecordType(), CopyRecord(record)});
    return true;
}

bool RecordingListener::ApplyConfig(const ConfigRecord& record) {
    calls.push_back({"Apply", record.GetSectionName(), record.GetRecordType(), CopyRecord(record)});
    // Runs after the push, so the hook finds its own call already logged.
    if (onApply) onApply(record);
    return true;
}

bool RecordingListener::ConfigLoaded(const std::wstring& file, const std::wstring& mainSection) {
    calls.push_back({"Loaded", file + L"|" + mainSection, 1, nullptr});
    return true;
}

std::vector<const RecordingListener::Call*> RecordingListener::Of(const std::string& op) const {
    std::vector<const Call*> result;
    // The pointers lead into calls; a call logged later may reallocate it and leave them dangling.
    for (const Call& call : calls) {
        if (call.op == op) result.push_back(&call);
    }
    return result;
}
