// libFuzzer entry for the logbook's record-pair journal read at the next open: whatever the
// journal says, only the signed file and a trip text are ever cut, never grown, and the
// journal is gone afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzInputFiles.h"
#include "navcore/logbook/RecordPairJournal.h"
#include "platform/files/File.h"

namespace {

constexpr size_t kJournalFuzzSignedSize = 20;
constexpr size_t kJournalFuzzTextSize = 30;
constexpr size_t kJournalFuzzOtherSize = 10;

void JournalFuzzWriteFilled(const std::string& name, size_t size, uint8_t fill) {
    const std::vector<uint8_t> bytes(size, fill);
    fuzzinput::WriteDeviceFile(name, bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::MakeDeviceFolder("log");
    JournalFuzzWriteFilled("log/signed.dat", kJournalFuzzSignedSize, 's');
    JournalFuzzWriteFilled("log/trips.tmp", kJournalFuzzTextSize, 't');
    JournalFuzzWriteFilled("log/other.dat", kJournalFuzzOtherSize, 'o');
    fuzzinput::WriteDeviceFile("log/signed.step", data, size);
    (void)RepairInterruptedRecordPair(L"\\log\\signed.dat");
    if (platform::FileExists(L"\\log\\signed.step")) std::abort();
    if (platform::GetFileSize(L"\\log\\signed.dat") > static_cast<int64_t>(kJournalFuzzSignedSize)) std::abort();
    if (platform::GetFileSize(L"\\log\\trips.tmp") > static_cast<int64_t>(kJournalFuzzTextSize)) std::abort();
    if (platform::GetFileSize(L"\\log\\other.dat") != static_cast<int64_t>(kJournalFuzzOtherSize)) std::abort();
    return 0;
}
