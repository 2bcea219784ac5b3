#include "foundation/files/FileOpenDialog.h"

#include <cwchar>

#include "platform/dialogs/OpenFileDialog.h"

namespace {
// Description and pattern, each zero-terminated, and the empty text that ends the list.
constexpr wchar_t kFilter[] = L"All files\0*.*\0";
}  // namespace

FileOpenDialog::FileOpenDialog(void* owner, const wchar_t* prompt, Callback callback)
    : owner_(owner), callback_(callback) {
    if (prompt) std::wcsncpy(prompt_, prompt, kMaxPath - 1);
}

bool FileOpenDialog::Show() {
    platform::OpenFileName record;
    record.structSize = platform::kOpenFileNameSize;
    record.filter = kFilter;
    record.file = path_;
    record.maxFile = kMaxPath;
    return platform::GetOpenFileName(&record);
}
