#pragma once
// The map data sets that come with the map back-end: the positioning service's
// configuration text and the value with which the engine opens a map. The navigation core
// implements them and passes them to the server's factory; tests give a fake.
#include <cstdint>
#include <string>

#include "foundation/pointers/RefCntPtr.h"

class IDatasets {
public:
    virtual ~IDatasets() = default;
    virtual std::wstring GetPositioningText() = 0;
    virtual int32_t GetOpenValue() = 0;
};

using IDatasetsPtr = quor::RefCntPtr<IDatasets>;
