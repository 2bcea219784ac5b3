#pragma once
// The map engine as the onboard server and its services hold it: a clonable handle that
// opens and closes the map and gives the services the map database they read. The map
// drawer carries one of its own.
#include <cstdint>

#include "engine/mapdb/database/Forward.h"
#include "foundation/pointers/IntfPtr.h"

namespace RetrievalEngine {

class IRetrievalEngine {
public:
    virtual ~IRetrievalEngine() = default;
    // value: the data set's open value (the level file's profile kind).
    [[nodiscard]] virtual bool OpenMap(const wchar_t* mapPath, int32_t value) = 0;
    virtual bool IsMapOpen() = 0;
    virtual void CloseMap() = 0;
    // The map the services read; the same object for the engine's whole life.
    virtual MapDatabasePtr GetMapDatabase() = 0;
};

}  // namespace RetrievalEngine

using RetrievalEnginePtr = quor::IntfPtr<RetrievalEngine::IRetrievalEngine>;

// A handle on an engine over the database; each clone keeps one more count on both.
// Empty for an empty database or when memory is short.
RetrievalEnginePtr CreateRetrievalEngine(const MapDatabasePtr& database);
