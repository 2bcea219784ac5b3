/*
 * Shares one GDI handle among references through a heap record of the handle and its count.
 */
#include "engine/render/canvas/GdiObjectRef.h"

#include <new>
#include <utility>

#include "platform/gdi/Gdi.h"

GdiObjectRef::GdiObjectRef(platform::gdi::HGDIOBJ object) {
    if (object == nullptr) return;
    record_ = new (std::nothrow) Record{1, object};
    // Ownership has already passed to this object, so without a record the handle would leak; the
    // reference stays empty.
    if (record_ == nullptr) platform::gdi::DeleteObject(object);
}

GdiObjectRef::GdiObjectRef(const GdiObjectRef& other) : record_(other.record_) {
    if (record_ != nullptr) ++record_->count;
}

GdiObjectRef::GdiObjectRef(GdiObjectRef&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}

// The by-value parameter brings its own count, which makes self-assignment harmless, and its
// destructor releases the record swapped out.
GdiObjectRef& GdiObjectRef::operator=(GdiObjectRef other) noexcept {
    std::swap(record_, other.record_);
    return *this;
}

GdiObjectRef::~GdiObjectRef() { Reset(); }

platform::gdi::HGDIOBJ GdiObjectRef::Get() const { return record_ ? record_->object : nullptr; }

int32_t GdiObjectRef::UseCount() const { return record_ ? record_->count : 0; }

void GdiObjectRef::Reset() {
    Record* record = std::exchange(record_, nullptr);
    if (record == nullptr || --record->count > 0) return;
    platform::gdi::DeleteObject(record->object);
    delete record;
}
