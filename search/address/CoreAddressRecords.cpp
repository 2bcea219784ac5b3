/*
 * Finds the record link behind a core link and installs the function that builds one. The
 * registered creator wraps the address database in a record source and gives it two callbacks, for
 * the current language and for the category table. Both callbacks go back through the service link
 * when they are called, so the source follows what the service answers at that moment.
 */
#include "search/address/CoreAddressRecords.h"

#include <memory>
#include <new>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "navcore/core/CoreCreators.h"
#include "search/address/AddressRecordSource.h"
#include "search/categories/PoiCategoryTableImpl.h"

AddressRecordLink* AddressRecordsOf(IRariDidCoreLink* link) {
    if (link == nullptr) return nullptr;
    if (auto* records = dynamic_cast<AddressRecordLink*>(link)) return records;
    // A failed cast here and a service without records both end in null, since casting a null
    // pointer gives null. The result is borrowed and must not be deleted.
    auto* service = dynamic_cast<IRariDidServiceLink*>(link);
    return service != nullptr ? dynamic_cast<AddressRecordLink*>(service->GetAddressRecords()) : nullptr;
}

void RegisterAddressRecords() {
    SetAddressRecordsCreator([](IRariDidServiceLink& link, const quor::RefCntPtr<IAddressDatabase>& database) {
        auto* records = dynamic_cast<AddressDatabaseImpl*>(database.Get());
        if (records == nullptr) return std::shared_ptr<IRariDidCoreLink>();
        // The callbacks keep this plain pointer and run after the creator has returned, so the
        // service link has to outlive the source.
        IRariDidServiceLink* service = &link;
        auto* source = new (std::nothrow) AddressRecordSource(records, [service] {
            auto* app = dynamic_cast<AppFunctionality*>(service->GetAppFunctionality());
            return app != nullptr ? static_cast<int32_t>(app->GetCurrentLanguage()) : -1;
        });
        if (source == nullptr) return std::shared_ptr<IRariDidCoreLink>();
        source->SetPoiCategories([service]() -> PoiCategoryTableImpl* {
            MapFunctionality* map = service->GetMapFunctionality();
            return map != nullptr ? dynamic_cast<PoiCategoryTableImpl*>(map->GetPoiCategories()) : nullptr;
        });
        // The source reads the database through a plain pointer: its count stays with it.
        return std::shared_ptr<IRariDidCoreLink>(source, [keep = database](IRariDidCoreLink* made) { delete made; });
    });
}
