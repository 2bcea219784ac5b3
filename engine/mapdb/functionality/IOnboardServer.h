#pragma once
// The map part of the onboard server. It comes with the navigation server; tests give a fake.
#include <string>
#include <vector>

class MapDatabase;

class IOnboardServer {
public:
    virtual ~IOnboardServer() = default;
    // Paths of the configured maps in configuration order, refreshed from the navigation
    // server configuration on request.
    virtual void GetConfiguredMaps(std::vector<std::wstring>& paths, bool refresh) = 0;
    [[nodiscard]] virtual bool OpenMap(const wchar_t* path) = 0;
    virtual void CloseMap() = 0;
    // The server's map database; null when it has none.
    virtual MapDatabase* GetMapDatabase() = 0;
};
