#pragma once
// The schematic view component: listens to the onboard server for route results and
// advice lists, redraws both pictures with its painter when the current advice changes and
// tells its listeners. Lock order: primary, secondary, then the process's map drawing lock.
#include <cstdint>
#include <memory>

#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/render/schematic/PictureDrawerBase.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/routing/component/Forward.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"

class IAdviceList;
class IViewDrawerCore;
class RouteResult;

class SchematicViewDrawerImpl final : public ISchematicViewDrawer, public RariDidComponent, public PictureDrawerBase {
public:
    using PictureListeners = ISchematicViewDrawer::PictureListeners;

    explicit SchematicViewDrawerImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~SchematicViewDrawerImpl() override;

    static ISchematicViewDrawerPtr Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink);

    bool CreateMainPicture(const PictureSize& size) override;
    bool CreateSecondaryPicture(const PictureSize& size) override;
    bool ResizeMainPicture(const PictureSize& size) override;
    bool ResizeSecondaryPicture(const PictureSize& size) override;
    IBitmapContextFPtr LockMainPicture() override;
    IBitmapContextFPtr LockSecondaryPicture() override;
    void UnlockMainPicture() override;
    void UnlockSecondaryPicture() override;
    void SetStyles(const SchematicStyle& primary, const SchematicStyle& secondary) override;
    bool Redraw() override;
    void ClearAdvice(bool drop) override;
    PictureListeners& GetPictureListeners() override { return Listeners(); }

    // The onboard server's listeners.
    void OnRouteResult(const RouteResult* result, bool isFinal);
    void OnAdvices(std::shared_ptr<IAdviceList> list);

private:
    // One of the two pictures with its lock.
    struct Picture {
        RecursiveLock lock;
        IBitmapContextFPtr bitmap;
        PictureSize size;
        bool valid = false;
    };
    // Both picture locks, in their order.
    class BothLocks;

    static bool CreatePicture(Picture& picture, const PictureSize& size, bool recreate);
    // Paints the current advice into both pictures; under both locks.
    void Paint();
    int NotificationValue() const;

    IViewDrawerCore* link_ = nullptr;
    std::unique_ptr<SchematicPainter> painter_;
    Picture primary_;
    Picture secondary_;
    bool routeAvailable_ = false;
    int32_t lastKey_ = -1;
    int32_t lastValue_ = -1;
    int32_t lastNext_ = -1;
    IAdvicePtr current_;
    bool firstIsType11_ = false;
};
