#pragma once
// The map part of the onboard server: the configured maps, opening and closing one, and the
// engine that reads it. The whole server comes with route calculation; tests give a fake.
#include <string>
#include <vector>

#include "engine/mapdb/database/IRetrievalEngine.h"

class IOnboardServer {
public:
    virtual ~IOnboardServer() = default;
    // null: the configured database directory.
    [[nodiscard]] virtual bool OpenMap(const wchar_t* databaseDirectory) = 0;
    virtual bool CloseMap() = 0;
    // A new handle on the server's engine; empty when it has none.
    virtual RetrievalEnginePtr GetRetrievalEngine() = 0;
    // Paths of the configured maps in configuration order, rescanned on request.
    virtual void GetMapList(std::vector<std::wstring>& paths, bool rescan) = 0;
};
