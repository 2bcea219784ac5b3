/*
 * Narrows a result set to the elements that match. The constructors and Advance() end in Seek(),
 * which searches forward from index_. Between calls index_ therefore either stands on the match
 * held in current_ or has reached the set's count, which IsValid() takes as the end.
 */
#include "engine/mapdb/database/ElementCursor.h"

#include <new>

#include "engine/mapdb/database/MapShapeView.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"

ElementCursor::ElementCursor(const ElementResultSetPtr& set, const GeoRectMicro& rect) : set_(set), rect_(rect) {
    Seek();
}

ElementCursor::ElementCursor(const ElementResultSetPtr& set, const GeoRectMicro& rect, int32_t codeFrom,
                             int32_t codeTo)
    : set_(set), rect_(rect), filterCodes_(true), codeFrom_(codeFrom), codeTo_(codeTo) {
    Seek();
}

bool ElementCursor::IsValid() const {
    return set_ != nullptr && set_->GetCount() > 0 && index_ < set_->GetCount();
}

bool ElementCursor::Meets(const GeoRectMicro& box, const GeoRectMicro& rect) {
    // Touching edges count: 0..10 meets 10..20, while 0..9 does not.
    return box.x0 <= rect.x1 && box.x1 >= rect.x0 && box.y0 <= rect.y1 && box.y1 >= rect.y0;
}

IMapShapePtr ElementCursor::CurrentView() const {
    if (!IsValid()) return nullptr;
    // If the allocation fails view_ stays null, and the next request tries again.
    if (view_ == nullptr) view_ = IMapShapePtr(new (std::nothrow) MapShapeView(current_));
    return view_;
}

int32_t ElementCursor::CurrentId() const {
    const ElementShape* shape = CurrentShape();
    return shape != nullptr ? shape->GetId() : -1;
}

void ElementCursor::Advance() {
    // At the end index_ stays where it is, so further calls change nothing.
    if (set_ == nullptr || index_ >= set_->GetCount()) return;
    ++index_;
    Seek();
}

void ElementCursor::Seek() {
    // Cleared before the search, so that a walk that runs out leaves no old shape or view behind.
    current_ = nullptr;
    view_ = nullptr;
    if (set_ == nullptr) return;
    const int32_t count = set_->GetCount();
    // With a code range the record decides first: elements of other codes are only checked
    // to be readable (recording the errors a decode would) and never decoded. An element the
    // set cannot read is passed over.
    for (; index_ < count; ++index_) {
        if (filterCodes_) {
            const uint8_t* record = set_->GetElementType(index_);
            if (record == nullptr) continue;
            const ElementType type = ElementType::FromBytes(record);
            // With the range 100 to 200, code 199 goes on to the box test and 200 is skipped.
            if (type.typeCode < codeFrom_ || type.typeCode >= codeTo_) {
                static_cast<void>(set_->GetElementBox(type, nullptr));
                continue;
            }
        }
        const ElementShape* shape = set_->GetElement(index_);
        if (shape == nullptr || !Meets(shape->GetRect(), rect_)) continue;
        // index_ remains on the match, which is why Advance() steps past it before it searches
        // again.
        current_ = shape;
        return;
    }
}
