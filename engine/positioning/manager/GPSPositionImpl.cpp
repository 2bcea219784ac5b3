/*
 * Makes position objects and works out their compact data on demand. Each object owns a constant
 * copy of its record, so GetData gives the same values however late it is first called.
 * MakeGpsPosition is the way in and prefers an installed maker over the plain object.
 */
#include "engine/positioning/manager/GPSPositionImpl.h"

#include <atomic>
#include <new>

#include "engine/positioning/manager/WholeMetres.h"

namespace {

// Atomic because positions are made on the service's thread while a maker may be installed on
// another.
std::atomic<GpsPositionFactory> g_positionFactory{nullptr};

}  // namespace

GPSPositionImpl::GPSPositionImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                                 const PositionInfo& record, int32_t extraValue)
    : fixKind_(fixKind), matchedToRoad_(record.IsMatched()), extraValue_(extraValue), coreLink_(coreLink),
      record_(record) {}

GPSPositionImpl::~GPSPositionImpl() = default;

const GPSPositionData* GPSPositionImpl::GetData() {
    RecursiveLockGuard guard(lock_);
    // Filled once; the returned pointer stays valid as long as the object lives. After a failed
    // allocation data_ is still null, so the next call tries again.
    if (data_ == nullptr) {
        std::unique_ptr<GPSPositionData> data(new (std::nothrow) GPSPositionData);
        if (data == nullptr) return nullptr;
        data->longitude = record_.longitude;
        data->latitude = record_.latitude;
        data->count = record_.satellites;
        data->time = static_cast<int32_t>(record_.utcTime);
        data->timeBlock[0] = record_.utcYear;
        data->timeBlock[1] = record_.utcMonth;
        data->timeBlock[2] = record_.utcDay;
        data->timeBlock[3] = record_.utcHour;
        data->timeBlock[4] = record_.utcMinute;
        data->timeBlock[5] = record_.utcSecond;
        data->quality = record_.hdop;
        data->height = WholeMetres(record_.altitude);
        data->extra = extraValue_;
        data->speed = record_.speed;
        data->heading = record_.course;
        data_ = std::move(data);
    }
    return data_.get();
}

void GPSPositionImpl::CopyPositionInfo(PositionInfo& out) {
    RecursiveLockGuard guard(lock_);
    out = record_;
}

void SetGpsPositionFactory(GpsPositionFactory factory) { g_positionFactory.store(factory); }

GPSPositionPtr MakeGpsPosition(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                               const PositionInfo& record, int32_t extraValue) {
    // Loaded once, so the pointer tested is the pointer called even if the maker is exchanged
    // meanwhile.
    if (const GpsPositionFactory factory = g_positionFactory.load()) return factory(coreLink, fixKind, record, extraValue);
    return GPSPositionPtr(new (std::nothrow) GPSPositionImpl(coreLink, fixKind, record, extraValue));
}
