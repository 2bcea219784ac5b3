/*
 * Passes the corridor queries on to the open map database; the corridor search runs under its
 * shared lock, while the element lookup takes no lock here.
 */
#include "search/alongroute/MapDatabaseCorridorMap.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "foundation/threads/ReadWriteLock.h"

IMapElementPtr MapDatabaseCorridorMap::GetElement(int32_t id) { return map_.GetElement(id); }

bool MapDatabaseCorridorMap::FindPoisInCorridor(const std::vector<std::vector<GeoPoint>>& polylines, int width,
                                                int sideMode, const IntKeyMap& types, std::vector<CorridorHit>& out) {
    // Held until the search has returned, so out is filled under the lock.
    SharedLockScope shared(map_.GetLock());
    return map_.FindAlongRoute(polylines, width, sideMode, types, out);
}
