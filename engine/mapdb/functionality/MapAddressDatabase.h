#pragma once
// The address database of the open map, as far as the map functionality uses it. It comes
// with the search services; tests give a fake.
#include <cstdint>

class MapAddressDatabase {
public:
    static constexpr int kNoOvermap = 0xFFFF;

    virtual ~MapAddressDatabase() = default;
    virtual bool IsMapOpen() = 0;
    virtual void CloseMap() = 0;
    // The 16-bit overmap id, kNoOvermap when it cannot be added.
    virtual int AddOvermap(const wchar_t* overmapPath) = 0;
    virtual void RemoveOvermap(const wchar_t* overmapPath) = 0;
    virtual void RemoveAllOvermaps() = 0;
};
