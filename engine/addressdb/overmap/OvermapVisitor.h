#pragma once
// Wraps the visitor of a drawing pass over the main map: when the main map's items end it
// draws every overmap into the same source, passing on only the items the overmaps add
// and their codes in overmap form.
#include <cstdint>

#include "engine/mapdb/overlay/IMapDrawer.h"

class OvermapRegistry;

class OvermapVisitor : public MapDrawer::IDrawVisitor {
public:
    static constexpr int32_t kOvermapItem = 10;
    static constexpr uint32_t kWantsItems = 4;

    // inner may be null; value is handed to the overmaps' drawing passes.
    OvermapVisitor(MapDrawer::IDrawVisitor* inner, OvermapRegistry& registry, int32_t value);

    uint32_t Begin(int32_t value) override;
    int32_t OnItem(MapDrawer::IDrawTarget* source, int32_t code, int32_t value) override;
    int32_t OnCode(int32_t value, int32_t code) override;
    // The rest reach the inner visitor unchanged, during the overmaps' passes too.
    int32_t OnElement(MapDrawer::IDrawTarget* source, const IMapElementPtr& element) override {
        return inner_->OnElement(source, element);
    }
    MapDrawer::IDrawVisitor* OnEndClass(MapDrawer::IDrawTarget* source, int32_t code) override {
        return inner_->OnEndClass(source, code);
    }
    MapDrawer::IDrawVisitor* OnEndDraw(MapDrawer::IDrawTarget* source) override { return inner_->OnEndDraw(source); }
    bool IsCancelled() override { return inner_->IsCancelled(); }

private:
    // Stands in for a missing visitor: answers 0 and hands out itself.
    class NullVisitor : public MapDrawer::IDrawVisitor {
    public:
        uint32_t Begin(int32_t) override { return 0; }
        int32_t OnItem(MapDrawer::IDrawTarget*, int32_t, int32_t) override { return 0; }
        int32_t OnCode(int32_t, int32_t) override { return 0; }
        int32_t OnElement(MapDrawer::IDrawTarget*, const IMapElementPtr&) override { return 0; }
        IDrawVisitor* OnEndClass(MapDrawer::IDrawTarget*, int32_t) override { return this; }
        IDrawVisitor* OnEndDraw(MapDrawer::IDrawTarget*) override { return this; }
        bool IsCancelled() override { return false; }
    };
    static constexpr int kMainMap = 255;

    NullVisitor null_;
    MapDrawer::IDrawVisitor* inner_;
    OvermapRegistry& registry_;
    int32_t value_;
    uint32_t mask_ = 0;
    int index_ = kMainMap;
};
