#pragma once
// The map's own copy of its view settings, written by the GUI thread while the drawing
// thread reads it: every write replaces the whole record, and a reader holds an immutable
// snapshot, so no reader ever sees a half-written record.
#include <memory>
#include <mutex>

#include "engine/render/control/MapViewSettings.h"

class SharedMapViewSettings {
public:
    SharedMapViewSettings();

    void Store(const MapViewSettings& settings);
    std::shared_ptr<const MapViewSettings> Snapshot() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const MapViewSettings> current_;
};
