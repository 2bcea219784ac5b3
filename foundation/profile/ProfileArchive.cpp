#include "foundation/profile/ProfileArchive.h"

#include "foundation/sfs/SfsArchiveMount.h"

ProfileArchive::ProfileArchive(const std::wstring& archivePath)
    : path_(archivePath), mount_(std::make_unique<SfsArchiveMount>(archivePath.c_str())) {}

ProfileArchive::~ProfileArchive() = default;

bool ProfileArchive::IsMounted() const { return mount_->IsMounted(std::wstring()); }
