/*
 * Chooses the holder class for a section from its record type and, for connections, from the
 * connection kind. The overload taking a record works out these values and passes them to the
 * other two, which end in Make. A null result means that no class fits or memory ran out.
 */
#include "engine/positioning/configservice/SectionHolderFactory.h"

#include <new>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/configservice/ConnectionSections.h"
#include "engine/positioning/configservice/MapMatcherSection.h"
#include "engine/positioning/configservice/ParserSection.h"
#include "engine/positioning/configservice/PositionerSection.h"
#include "engine/positioning/configservice/SensorSection.h"
#include "engine/positioning/configservice/SimulationSection.h"

namespace {

template <class Holder>
quor::RefCntPtr<SectionHolder> Make(const std::wstring& sectionName) {
    // The non-throwing new turns a failed allocation into a null pointer, which callers test for
    // like an unknown type.
    return quor::RefCntPtr<SectionHolder>(new (std::nothrow) Holder(sectionName));
}

}  // namespace

SectionHolderFactory& SectionHolderFactory::Instance() {
    // Created on first use; the language makes this initialization run once even if several
    // threads arrive together.
    static SectionHolderFactory factory;
    return factory;
}

quor::RefCntPtr<SectionHolder> SectionHolderFactory::Create(const ConfigRecord& record) const {
    if (record.GetRecordType() == kConfigRecordConnection) {
        const auto* connection = dynamic_cast<const ConnectionRecord*>(&record);
        // A record that claims the connection type without being a ConnectionRecord has no kind to
        // choose by.
        if (connection == nullptr) return nullptr;
        return CreateConnection(record.GetSectionName(), connection->GetConnectionKind());
    }
    return Create(record.GetSectionName(), record.GetRecordType());
}

quor::RefCntPtr<SectionHolder> SectionHolderFactory::Create(const std::wstring& sectionName, int32_t type) const {
    switch (type) {
    case kConfigRecordPositioner: return Make<PositionerSection>(sectionName);
    case kConfigRecordMapMatcher: return Make<MapMatcherSection>(sectionName);
    case kConfigRecordSimulation: return Make<SimulationSection>(sectionName);
    case kConfigRecordSensor: return Make<SensorSection>(sectionName);
    case kConfigRecordParser: return Make<ParserSection>(sectionName);
    // Connections end here too, as a name and type do not tell the kind; they need
    // CreateConnection.
    default: return nullptr;
    }
}

quor::RefCntPtr<SectionHolder> SectionHolderFactory::CreateConnection(const std::wstring& sectionName,
                                                                      int32_t connectionKind) const {
    switch (connectionKind) {
    case kConnectionSerial: return Make<SerialSection>(sectionName);
    case kConnectionCan: return Make<CanSection>(sectionName);
    case kConnectionMost: return Make<MostSection>(sectionName);
    case kConnectionGala: return Make<GalaSection>(sectionName);
    default: return nullptr;
    }
}
