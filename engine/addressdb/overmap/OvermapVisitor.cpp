#include "engine/addressdb/overmap/OvermapVisitor.h"

#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/overmap/OvermapRegistry.h"

OvermapVisitor::OvermapVisitor(MapDrawer::IDrawVisitor* inner, OvermapRegistry& registry, int32_t value)
    : inner_(inner != nullptr ? inner : &null_), registry_(registry), value_(value) {}

uint32_t OvermapVisitor::Begin(int32_t value) {
    mask_ = inner_->Begin(value);
    return mask_ | kWantsItems;
}

int32_t OvermapVisitor::OnItem(MapDrawer::IDrawTarget* source, int32_t code, int32_t value) {
    if (index_ != kMainMap && code != kOvermapItem) return 1;
    if (index_ == kMainMap && code == kEndOfMap && source != nullptr) {
        source->Reset(0);
        for (const auto& entry : registry_.Entries()) {
            if (entry->GetDrawer() == nullptr) continue;
            index_ = entry->GetIndex();
            static_cast<void>(entry->GetDrawer()->Draw(source, value_, this));
            index_ = kMainMap;
        }
    }
    return (mask_ & kWantsItems) != 0 ? inner_->OnItem(source, code, value) : 0;
}

int32_t OvermapVisitor::OnCode(int32_t value, int32_t code) {
    return inner_->OnCode(value, index_ != kMainMap ? overmap::TagCode(code, index_) : code);
}
