#pragma once
// The watch, installed once the disclaimer is confirmed, that offers the settings popup the
// first time a fix lies outside the loaded map. The positions arrive on the positioning
// thread: there the listener only tests the fix against the map's rectangle and, for the
// first one outside, hands over to a GUI command of its own, which looks at the dialogs,
// shows the box and frees the listener.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routing/position/IGPSPosition.h"
#include "foundation/pointers/IntfPtr.h"
#include "gui/framework/CGUICommand.h"

// Where the watch gets its positions; the program's feed is the GPS manager's listener list.
class MapCoveragePositionFeed {
public:
    using Callback = std::function<void(const quor::IntfPtr<IGPSPosition>&)>;
    virtual ~MapCoveragePositionFeed() = default;
    virtual bool Add(const void* owner, Callback callback) = 0;
    // Returns once no call to the owner's callback runs any more.
    virtual void Remove(const void* owner) = 0;
    // True while the map set is being switched.
    virtual bool IsMapChanging() = 0;
};
// Tests: the feed the next watches use (null: the GPS manager's).
void SetMapCoveragePositionFeed(std::shared_ptr<MapCoveragePositionFeed> feed);

class CNavMapCoverageListener {
public:
    explicit CNavMapCoverageListener(std::shared_ptr<MapCoveragePositionFeed> feed);
    ~CNavMapCoverageListener();
    CNavMapCoverageListener(const CNavMapCoverageListener&) = delete;
    CNavMapCoverageListener& operator=(const CNavMapCoverageListener&) = delete;

    bool IsRegistered() const { return registered_; }
    // Positioning thread.
    void OnPositionUpdate(const quor::IntfPtr<IGPSPosition>& position);
    // GUI thread: the position that was handed over is looked at again (a map change
    // started since); false when the watch goes on.
    bool TakeHandOver();
    void Unregister();
    bool IsMapChanging();
    bool IsFixValid() const { return fixValid_.load(); }
    bool IsOutsideMap() const { return outsideMap_.load(); }

private:
    std::shared_ptr<MapCoveragePositionFeed> feed_;
    bool registered_ = false;
    std::atomic<bool> fixValid_{false};
    std::atomic<bool> outsideMap_{false};
    // Set on the positioning thread once a notice is queued; cleared by the notice when the
    // watch goes on.
    std::atomic<bool> handedOver_{false};
};

// Installs the watch (unless one is installed), then queues the follow-up, which it owns.
class CNavMapCoverageCheckCmd final : public CGUICommand {
public:
    explicit CNavMapCoverageCheckCmd(CGUICommand* followUp) : CGUICommand(0), followUp_(followUp) {}
    ~CNavMapCoverageCheckCmd() override;
    void Do() override;
    CGUICommand* GetFollowUp() const { return followUp_; }

    // GUI thread: the installed watch, null when none.
    static CNavMapCoverageListener* GetInstalledWatch();
    // Tests: frees the installed watch.
    static void RemoveInstalledWatch();

private:
    CGUICommand* followUp_;
};

// What the listener queues for the first fix outside the map: on the GUI thread, the watch
// ends (unless a map change has started) and the box is offered unless the demo runs.
class CNavMapCoverageNoticeCmd final : public CGUICommand {
public:
    static constexpr int32_t kMessageText = 861;
    static constexpr int32_t kLeftText = 358;
    static constexpr int32_t kRightText = 357;
    static constexpr int32_t kSettingsPopup = 119;
    static constexpr int32_t kDemoButton = 1019;

    explicit CNavMapCoverageNoticeCmd(CNavMapCoverageListener* listener) : CGUICommand(0), listener_(listener) {}
    void Do() override;

private:
    // The box, unless the demo runs or shows its button.
    void Offer();

    CNavMapCoverageListener* listener_;
};
