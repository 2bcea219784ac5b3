#pragma once
// A counted GDI handle: the last reference deletes the object. Counts are plain integers:
// the map's GDI objects are used by the drawing thread only.
#include <cstdint>

#include "platform/gdi/GdiTypes.h"

class GdiObjectRef {
public:
    GdiObjectRef() = default;
    // Takes ownership of the handle; a null handle gives an empty reference.
    explicit GdiObjectRef(platform::gdi::HGDIOBJ object);
    GdiObjectRef(const GdiObjectRef& other);
    GdiObjectRef(GdiObjectRef&& other) noexcept;
    GdiObjectRef& operator=(GdiObjectRef other) noexcept;
    ~GdiObjectRef();

    bool IsEmpty() const { return record_ == nullptr; }
    explicit operator bool() const { return record_ != nullptr; }
    platform::gdi::HGDIOBJ Get() const;
    // The references held, 0 for an empty one.
    int32_t UseCount() const;
    void Reset();

private:
    struct Record {
        int32_t count;
        platform::gdi::HGDIOBJ object;
    };
    Record* record_ = nullptr;
};
