#pragma once
// The junction view component: keeps the junction picture record of the current advice
// (from the onboard server's advice lists) and composes its picture on request, in the
// map control's day or night variant, into a bitmap of the size the GUI asked for.
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/schematic/PictureDrawerBase.h"
#include "engine/routing/component/Forward.h"
#include "engine/routing/component/JunctionViewRecord.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"

class IAdviceList;
class IViewDrawerCore;

class JunctionViewDrawerImpl final : public IJunctionViewDrawer, public RariDidComponent, public PictureDrawerBase {
public:
    using PictureListeners = IJunctionViewDrawer::PictureListeners;

    explicit JunctionViewDrawerImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~JunctionViewDrawerImpl() override;

    static IJunctionViewDrawerPtr Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink);

    bool SetPictureSize(int32_t width, int32_t height) override;
    IBitmapContextFPtr GetPicture() override;
    bool SetLayout(const JunctionLayout& layout) override;
    bool Open(bool force) override;
    void Close() override;
    PictureListeners& GetPictureListeners() override { return Listeners(); }

    // The onboard server's listener.
    void OnAdvices(std::shared_ptr<IAdviceList> list);

    bool IsOpen() const { return open_; }

private:
    int NotificationValue() const;

    IViewDrawerCore* link_ = nullptr;
    std::unique_ptr<JunctionPicturePainter> painter_;
    // Read on the server's thread, set on the GUI's and the core's.
    std::atomic<bool> open_{false};
    IBitmapContextFPtr bitmap_;
    RecursiveLock lock_;
    JunctionViewRecord current_;
    bool dirty_ = false;
    bool night_ = false;
    // The last composition failed: its half-drawn bitmap is never handed out.
    bool failed_ = false;
};
