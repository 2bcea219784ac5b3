/*
 * Adapts a MapDatabase to the IRetrievalEngine interface by forwarding every call to it. The
 * engine shares the database with its creator, so a map opened or closed here changes state for
 * the other holders too.
 */
#include "engine/mapdb/database/IRetrievalEngine.h"

#include <memory>
#include <new>

#include "engine/mapdb/database/MapDatabase.h"

namespace {

class MapDatabaseEngine final : public RetrievalEngine::IRetrievalEngine {
public:
    explicit MapDatabaseEngine(MapDatabasePtr database) : database_(std::move(database)) {}

    bool OpenMap(const wchar_t* mapPath, int32_t value) override { return database_->Open(mapPath, value); }
    bool IsMapOpen() override { return database_->IsOpen(); }
    void CloseMap() override { database_->Close(); }
    MapDatabasePtr GetMapDatabase() override { return database_; }

private:
    MapDatabasePtr database_;
};

using EngineKeeper = quor::RefCntPtr<MapDatabaseEngine>;

}  // namespace

// Returns an empty pointer for a null database; the nothrow new turns an allocation failure into
// the same result.
RetrievalEnginePtr CreateRetrievalEngine(const MapDatabasePtr& database) {
    if (!database) return RetrievalEnginePtr();
    EngineKeeper engine(new (std::nothrow) MapDatabaseEngine(database));
    if (!engine) return RetrievalEnginePtr();
    return quor::MakeIntfPtr<RetrievalEngine::IRetrievalEngine>(engine);
}
