// libFuzzer entry for the trip text reader and the workbook export: any text either fails
// or gives a compound file that a desktop reader opens, with its "Workbook" stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/FuzzInputFiles.h"
#include "navcore/logbook/WorkbookExport.h"
#include "platform/files/File.h"
#include "tests/support/CompoundFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::MakeDeviceFolder("log");
    fuzzinput::WriteDeviceFile("log/trips.tmp", data, size);
    (void)platform::DeleteFile(L"\\log\\trips.xls");
    WorkbookExportStatus status = WorkbookExportStatus::kFailed;
    (void)ExportTextToWorkbook(L"\\log\\trips.tmp", L"\\log\\trips.xls", &status);
    if (status == WorkbookExportStatus::kFailed) return 0;
    std::unique_ptr<platform::File> file = platform::File::Open(L"\\log\\trips.xls", platform::kGenericRead,
                                                                platform::kShareRead, platform::Creation::OpenExisting);
    if (!file) std::abort();
    std::vector<uint8_t> bytes(static_cast<size_t>(file->Size()));
    uint32_t read = 0;
    if (!file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read) || read != bytes.size()) std::abort();
    testsupport::CompoundFileReader reader;
    if (!reader.Open(std::move(bytes)) || !reader.ReadStream(u"Workbook")) std::abort();
    return 0;
}
