/*
 * Gives a map control the collaborators it needs without a live navigation core or any transfer of
 * ownership. ClosedCore answers each request with false or null, while Borrow and SceneMap wrap
 * raw pointers in the shapes the control expects. The objects pointed to must outlive the
 * wrappers.
 */
#pragma once
// The map control's peers in the benchmarks: a closed navigation core, a borrowed interface
// holder and the scene's render map.
#include <memory>

#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/pointers/IntfPtr.h"

class IRenderMap;

namespace benchmapcontrol {

class ClosedCore final : public IMapControlCore {
public:
    bool IsCoreOpen() const override { return false; }
    quor::RefCntPtr<TmcMessageService> GetTrafficService() override { return nullptr; }
    bool GetGpsPosition(PositionInfo&) override { return false; }
    IElementSearchMap* GetElementQuery() override { return nullptr; }
    ITargetPtr MakeTarget(const GeoResultPtr&) override { return nullptr; }
    bool GetElementBounds(int32_t, GeoRect&) override { return false; }
    std::shared_ptr<IResultObject> FindObjectOfElement(int32_t) override { return nullptr; }
};

template <class I>
class BorrowedCore final : public quor::IntfHolder<I> {
public:
    // Keeps the raw pointer only; no release is added here.
    explicit BorrowedCore(I* intf) : quor::IntfHolder<I>(intf) {}
    // A clone is a new holder over the same object, so copies share it and none of them extends
    // its lifetime.
    std::unique_ptr<quor::IntfHolder<I>> Clone() const override {
        return std::make_unique<BorrowedCore>(this->GetInterface());
    }
};

struct SceneMap {
    IRenderMap* map;
    // Get and the bool conversion let this struct be used like a smart pointer, without reference
    // counting.
    IRenderMap* Get() const { return map; }
    explicit operator bool() const { return map != nullptr; }
};

template <class I>
quor::IntfPtr<I> Borrow(I* intf) {
    return quor::IntfPtr<I>(std::make_unique<BorrowedCore<I>>(intf));
}

}  // namespace benchmapcontrol
