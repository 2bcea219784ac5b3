#pragma once
// The names of a map level as the map layer reads them for labels and shields.
#include <cstdint>
#include <string>

#include "foundation/pointers/RefCntPtr.h"

class NameFile;

class IMapDataAccess {
public:
    virtual ~IMapDataAccess() = default;
    // The display text of a name; false when it cannot be read.
    [[nodiscard]] virtual bool GetName(int32_t nameId, std::wstring& out, bool plain) = 0;
    // The whole text with every route number, separated by the route-name flag.
    [[nodiscard]] virtual bool GetFullName(int32_t nameId, std::wstring& out) = 0;
};

using IMapDataAccessPtr = quor::RefCntPtr<IMapDataAccess>;

// The names file of a level as a name source; the file must outlive it.
class NameFileAccess final : public IMapDataAccess {
public:
    explicit NameFileAccess(NameFile& names) : names_(names) {}
    bool GetName(int32_t nameId, std::wstring& out, bool plain) override;
    bool GetFullName(int32_t nameId, std::wstring& out) override;

private:
    NameFile& names_;
};
