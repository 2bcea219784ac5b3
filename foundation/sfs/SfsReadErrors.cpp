/*
 * Carries read errors from the thread that met them to one process-wide callback. Codes collect in
 * a per-thread list, which needs no mutex, and are delivered later by the same thread. The
 * callback itself runs with the target's mutex released, and the list of calling threads lets a
 * change of callback wait for calls in progress.
 */
#include "foundation/sfs/SfsReadErrors.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sfs_internal {
namespace {

struct ReadErrorTarget {
    std::mutex mutex;
    std::condition_variable callEnded;
    SfsReadErrorCallback callback = nullptr;
    void* context = nullptr;
    // A thread appears once for every nested call, so the same id can be present several times.
    std::vector<std::thread::id> callers;  // threads inside a call of the callback
};

ReadErrorTarget& Target() {
    // Never destroyed: archives may be read while the process exits.
    static ReadErrorTarget* const target = new ReadErrorTarget();
    return *target;
}

thread_local std::vector<uint32_t> t_noted;

}  // namespace

void NoteReadError(uint32_t code) {
    t_noted.push_back(code);
    t_lockHolds.errorsNoted = true;
}

void DeliverNotedReadErrors() {
    std::vector<uint32_t> codes;
    // Taking the list and clearing the flag first means that errors noted while a callback reads
    // archives form a new batch, and this loop's codes are not delivered twice.
    codes.swap(t_noted);
    t_lockHolds.errorsNoted = false;
    ReadErrorTarget& target = Target();
    const std::thread::id self = std::this_thread::get_id();
    for (const uint32_t code : codes) {
        SfsReadErrorCallback callback = nullptr;
        void* context = nullptr;
        {
            std::lock_guard lock(target.mutex);
            callback = target.callback;
            context = target.context;
            // Without a callback the code is dropped. The target is read anew for each code, so a
            // callback replaced midway gets the remaining ones.
            if (!callback) continue;
            target.callers.push_back(self);
        }
        static_cast<void>(callback(context, code));
        {
            std::lock_guard lock(target.mutex);
            // Removes a single entry, leaving those of outer calls on this thread in place.
            target.callers.erase(std::find(target.callers.begin(), target.callers.end(), self));
        }
        target.callEnded.notify_all();
    }
}

void SetReadErrorCallback(SfsReadErrorCallback callback, void* context) {
    ReadErrorTarget& target = Target();
    std::unique_lock lock(target.mutex);
    target.callback = callback;
    target.context = context;
    // A call on this thread is the caller itself: waiting for it would never end.
    const std::thread::id self = std::this_thread::get_id();
    target.callEnded.wait(lock, [&] {
        return std::all_of(target.callers.begin(), target.callers.end(),
                           [&](std::thread::id caller) { return caller == self; });
    });
}

}  // namespace sfs_internal
