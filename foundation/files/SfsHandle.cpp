/*
 * Keeps one read-only file open at a time by lending its handle to the static functions of
 * SfsFile.
 */
#include "foundation/files/SfsHandle.h"

#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveRegistry.h"

std::unique_ptr<SfsHandle> SfsHandle::Create() { return std::make_unique<SfsHandle>(); }

SfsHandle::~SfsHandle() { Close(); }

bool SfsHandle::Open(const std::wstring& path) {
    // OpenHandle makes the same test, but only after Close would have dropped the current file;
    // testing here first keeps that file open.
    if (!SfsArchiveRegistry::Instance()) return false;
    Close();
    return SfsFile::OpenHandle(handle_, path, kSelRead, kSelShareRead, kSelOpenExisting, 0);
}

bool SfsHandle::IsOpen() const { return handle_ != kSfsInvalidHandle; }

bool SfsHandle::Close() { return SfsFile::CloseHandle(handle_); }

uint32_t SfsHandle::Read(void* buffer, uint32_t length) { return SfsFile::ReadHandle(handle_, buffer, length); }

// Origin 0 makes the offset absolute, so calls do not add up.
uint32_t SfsHandle::Seek(int32_t offset) { return SfsFile::SeekHandle(handle_, offset, 0); }

uint32_t SfsHandle::GetSize() const { return SfsFile::GetSize(handle_); }
