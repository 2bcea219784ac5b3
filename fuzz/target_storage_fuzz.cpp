// libFuzzer entry for storage files: the input is a storage file on disk. Every line that
// loads must give a target whose text form loads again to the same text, and no more
// targets than lines can come out. The same file then loads as an extended storage, whose
// pinned targets keep their place numbers in their extra texts: every place is moved,
// unpinned and pinned again, and the list must keep every target it loaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/routing/targets/ExtendedTargetStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetStorage.h"
#include "fuzz/FuzzInputFiles.h"
#include "tests/engine/routing/targets/TargetFixture.h"

namespace {

// Pinned places loaded from the file: every place number is moved both ways, unpinned and
// pinned again; none of it may lose or add a target.
void ShufflePinnedPlaces(const std::wstring& path, const quor::IntfPtr<IRariDidCoreLink>& link) {
    ExtendedTargetStorage storage(path.c_str(), nullptr, link);
    if (!storage.Load()) return;
    const int count = storage.GetCount();
    for (int i = 0; i < count; ++i) {
        const ITargetPtr target = storage.GetAt(static_cast<unsigned>(i));
        if (!target) std::abort();
        (void)ExtendedTargetStorage::GetNumber(target);
        (void)storage.IsPinned(target);
    }
    for (unsigned place = 0; place < static_cast<unsigned>(count) + 2; ++place) {
        (void)storage.MoveUpAt(place);
        (void)storage.MoveDownAt(place);
        if (storage.UnpinAt(place)) (void)storage.PinAt(place);
        if (storage.GetCount() != count) std::abort();
    }
    (void)storage.RemoveAt(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzinput::DeviceRoot() + "/fuzz.storage";
    fuzzinput::WriteHostFile(path, data, size);
    static targettest::LinkHolder link;
    TargetStorage storage(L"\\fuzz.storage", nullptr, link.link);
    if (!storage.Load()) std::abort();
    size_t lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    if (static_cast<size_t>(storage.GetCount()) > lines) std::abort();
    for (int i = 0; i < storage.GetCount(); ++i) {
        std::wstring text;
        storage.GetAt(static_cast<unsigned>(i))->ToString(&text);
        Target again(link.link);
        std::wstring back;
        if (!again.FromString(text) || *again.ToString(&back) != text) std::abort();
    }
    ShufflePinnedPlaces(L"\\fuzz.storage", link.link);
    return 0;
}
