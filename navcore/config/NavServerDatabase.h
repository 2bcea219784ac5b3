#pragma once
// One selectable map database of the configuration's list: a database folder or a map
// archive. An entry refers back to its configuration and must not outlive it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/pointers/RefCntPtr.h"
#include "navcore/Forward.h"

class NavServerDatabase {
public:
    NavServerDatabase(std::wstring location, NavServerConfigImpl* config)
        : location_(std::move(location)), config_(config) {}

    const std::wstring& GetPath() const { return location_; }
    // Nothing fills it; it holds zeros.
    const std::array<uint8_t, 16>& GetAuxiliaryBlock() const { return auxiliary_; }
    // The location is the configuration's current one, letter for letter.
    bool IsCurrent() const;
    // Asks the configuration to switch to this location; true when it did.
    bool Select() const;

private:
    std::wstring location_;
    NavServerConfigImpl* config_;
    std::array<uint8_t, 16> auxiliary_{};
};

using NavServerDatabaseList = std::vector<NavServerDatabase>;
using NavServerDatabaseListPtr = quor::RefCntPtr<NavServerDatabaseList>;
