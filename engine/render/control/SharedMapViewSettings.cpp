#include "engine/render/control/SharedMapViewSettings.h"

SharedMapViewSettings::SharedMapViewSettings() : current_(std::make_shared<const MapViewSettings>()) {}

void SharedMapViewSettings::Store(const MapViewSettings& settings) {
    // The copy is made outside the lock: readers wait only for the pointer swap.
    auto copy = std::make_shared<const MapViewSettings>(settings);
    std::lock_guard<std::mutex> lock(mutex_);
    current_.swap(copy);
}

std::shared_ptr<const MapViewSettings> SharedMapViewSettings::Snapshot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return current_;
}
