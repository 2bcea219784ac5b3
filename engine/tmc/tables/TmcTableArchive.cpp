#include "engine/tmc/tables/TmcTableArchive.h"

#include "engine/tmc/TmcConstants.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"

namespace {

SfsModuleInit s_sfsModuleInit;

constexpr uint32_t kReadPiece = 65536;

}  // namespace

TmcTableArchive::~TmcTableArchive() {
    if (!mountPoint_.empty()) (void)SFS_Unmount(mountPoint_.c_str());
}

std::wstring TmcTableArchive::JoinPath(const std::wstring& folder, const std::wstring& name) {
    if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/') return folder + name;
    return folder + L"\\" + name;
}

bool TmcTableArchive::Open(const std::wstring& archivePath) {
    if (!mountPoint_.empty()) {
        (void)SFS_Unmount(mountPoint_.c_str());
        mountPoint_.clear();
    }
    const std::wstring point = archivePath + L"\\";
    if (!SFS_Mount(archivePath.c_str(), point.c_str(), platform::kGenericRead, platform::kShareRead,
                   kSfsReadBuffered)) {
        return false;
    }
    mountPoint_ = point;
    return true;
}

bool TmcTableArchive::ReadEntry(const std::wstring& name, std::string& out) const {
    out.clear();
    if (mountPoint_.empty()) return false;
    const std::wstring path = mountPoint_ + name;
    platform::Handle handle = SFS_OpenFile(path.c_str(), platform::kGenericRead, platform::kShareRead, nullptr,
                                           static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
    if (handle == kSfsInvalidHandle) return false;
    bool ok = true;
    for (;;) {
        const size_t at = out.size();
        if (at >= tmc::kMaxTableEntryBytes) {
            ok = false;
            break;
        }
        out.resize(at + kReadPiece);
        uint32_t got = 0;
        if (!SFS_Read(handle, out.data() + at, kReadPiece, &got, nullptr)) {
            ok = false;
            break;
        }
        out.resize(at + got);
        if (got == 0) break;
    }
    (void)SFS_Close(handle);
    if (!ok) out.clear();
    return ok;
}
