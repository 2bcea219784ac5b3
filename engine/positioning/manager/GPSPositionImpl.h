#pragma once
// The position object of the GPS manager: an immutable snapshot of one position record.
// The compact data is worked out on first use under the object's lock. The street, the
// target and the time zone need the map and the search side; a factory registered from
// above (SetGpsPositionFactory) makes objects that answer them, the plain object answers
// them empty or false.
#include <cstdint>
#include <memory>

#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"

class GPSPositionImpl : public IGPSPosition {
public:
    // The extra value is handed out with the data (the manager gives the road gradient).
    GPSPositionImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind, const PositionInfo& record,
                    int32_t extraValue);
    ~GPSPositionImpl() override;
    GPSPositionImpl(const GPSPositionImpl&) = delete;
    GPSPositionImpl& operator=(const GPSPositionImpl&) = delete;

    int GetFixKind() const override { return fixKind_; }
    // Null only when memory ran out.
    const GPSPositionData* GetData() override;
    uint8_t GetRecordFlag() const override { return record_.onRoute; }
    bool IsMatchedToRoad() const override { return matchedToRoad_; }
    int16_t GetFixQuality() const override { return record_.fixQuality; }

    void CopyPositionInfo(PositionInfo& out);

protected:
    const quor::IntfPtr<IRariDidCoreLink>& CoreLink() const { return coreLink_; }
    const PositionInfo& Record() const { return record_; }
    // Held around every first-use computation; derived objects fill their caches under it.
    RecursiveLock& CacheLock() { return lock_; }

private:
    const int fixKind_;
    std::unique_ptr<GPSPositionData> data_;
    const bool matchedToRoad_;
    const int32_t extraValue_;
    const quor::IntfPtr<IRariDidCoreLink> coreLink_;
    const PositionInfo record_;
    RecursiveLock lock_;
};

using GPSPositionPtr = quor::RefCntPtr<GPSPositionImpl>;
using GpsPositionFactory = GPSPositionPtr (*)(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                                               const PositionInfo& record, int32_t extraValue);

// Installs the maker of position objects (null: the plain object).
void SetGpsPositionFactory(GpsPositionFactory factory);
// A position object from the registered maker, else a plain one; null when memory ran out.
GPSPositionPtr MakeGpsPosition(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                               const PositionInfo& record, int32_t extraValue);
