#pragma once
// What the positioning service sees of a source of raw positions: the operations it calls
// and the listeners it registers for every fix and every change of the source's state.
#include <memory>
#include <string>

#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/sources/SourceListeners.h"
#include "engine/routing/position/GpsFix.h"
#include "foundation/pointers/RefCntPtr.h"

class PositionSource {
public:
    using FixDelegate = ListenerDelegate<GpsFix>;
    using StatusDelegate = ListenerDelegate<int>;

    PositionSource() = default;
    virtual ~PositionSource();
    PositionSource(const PositionSource&) = delete;
    PositionSource& operator=(const PositionSource&) = delete;

    // Reads on the calling thread until Stop (or a failed detection).
    virtual void Run() = 0;
    // Ends Run; callable from any thread.
    virtual void Stop() = 0;
    // From then on every received byte is appended to the file at the path.
    [[nodiscard]] virtual bool StartRawLog(const wchar_t* path) = 0;
    virtual void StopRawLog() = 0;
    virtual void SetPaused(bool paused) = 0;
    [[nodiscard]] virtual bool AttachConfig(const quor::RefCntPtr<PosSysConfig>& config) = 0;
    [[nodiscard]] virtual bool DetachConfig() = 0;
    // The sentences describing the fix, in the source's format.
    virtual void WriteSentences(const GpsFix& fix, std::wstring& out) = 0;

    // Delegates receive each fix by value, or each status code; they run on the reader
    // thread. Add takes ownership and is false when memory is short.
    bool AddFixListener(std::unique_ptr<FixDelegate> delegate);
    void RemoveFixListener(const FixDelegate& listener);
    bool AddStatusListener(std::unique_ptr<StatusDelegate> delegate);
    void RemoveStatusListener(const StatusDelegate& listener);

protected:
    void NotifyFix(const GpsFix& fix) { fixListeners_.Notify(fix); }
    void NotifyStatus(int status) { statusListeners_.Notify(status); }

private:
    SourceListeners<GpsFix> fixListeners_;
    SourceListeners<int> statusListeners_;
};
