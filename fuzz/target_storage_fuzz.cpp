// libFuzzer entry for storage files: the input is a storage file on disk. Every line that
// loads must give a target whose text form loads again to the same text, and no more
// targets than lines can come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetStorage.h"
#include "fuzz/FuzzInputFiles.h"
#include "tests/engine/routing/targets/TargetFixture.h"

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
    return 0;
}
