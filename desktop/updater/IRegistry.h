#pragma once
// The PC's registry as the worker asks it: whether a key opens for reading.
#include <string>

class IRegistry {
public:
    virtual ~IRegistry() = default;
    // Below HKEY_LOCAL_MACHINE ("SOFTWARE\...").
    virtual bool LocalMachineKeyOpens(const std::wstring& key) = 0;
};

// Over the platform's key store; a store that cannot be read holds no keys.
class PlatformRegistry : public IRegistry {
public:
    bool LocalMachineKeyOpens(const std::wstring& key) override;
};
