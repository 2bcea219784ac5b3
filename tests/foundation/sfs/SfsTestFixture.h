#pragma once
// Shared by the archive, handle, mount and file-interface tests: a temporary device root,
// an archive module guard, and the file system reset before and after every case so
// that no case sees another's mounts, handles or cached blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

class SfsFixture : public ::testing::Test {
protected:
    SfsFixture() {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    ~SfsFixture() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }

    // The code of the calling thread's error record, 0 when there is none.
    static int LastError() { return testsupport::LastErrorCode(); }

    void Write(const std::wstring& devicePath, const std::vector<uint8_t>& bytes) const {
        root_.WriteFile(devicePath, bytes);
    }

    static bool MountAt(const std::wstring& archive, const std::wstring& point,
                        uint32_t access = platform::kGenericRead, uint32_t readMode = kSfsReadBuffered) {
        return SFS_Mount(archive.c_str(), point.c_str(), access, platform::kShareRead, readMode);
    }

    // Writes the archive and mounts it.
    bool WriteAndMount(const std::wstring& archive, const std::vector<uint8_t>& bytes, const std::wstring& point,
                       uint32_t access = platform::kGenericRead, uint32_t readMode = kSfsReadBuffered) const {
        Write(archive, bytes);
        return MountAt(archive, point, access, readMode);
    }

    static platform::Handle OpenRead(const std::wstring& path, uint32_t share = platform::kShareRead) {
        return SFS_OpenFile(path.c_str(), platform::kGenericRead, share, nullptr,
                            static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
    }

    // The whole rest of an open handle, read in pieces of the given size.
    static std::vector<uint8_t> ReadRest(platform::Handle h, uint32_t piece = 50000) {
        std::vector<uint8_t> all;
        std::vector<uint8_t> buffer(piece);
        for (;;) {
            uint32_t got = 0;
            if (!SFS_Read(h, buffer.data(), piece, &got, nullptr)) {
                ADD_FAILURE() << "read failed with " << LastError();
                break;
            }
            all.insert(all.end(), buffer.begin(), buffer.begin() + got);
            if (got == 0) break;
        }
        return all;
    }

    // Opens, reads whole and closes; empty with a test failure when it cannot be opened.
    static std::vector<uint8_t> ReadFile(const std::wstring& path) {
        platform::Handle h = OpenRead(path);
        if (h == kSfsInvalidHandle) {
            ADD_FAILURE() << "cannot open, error " << LastError();
            return {};
        }
        std::vector<uint8_t> bytes = ReadRest(h);
        EXPECT_TRUE(SFS_Close(h));
        return bytes;
    }

    // Members in this order: the guard closes its files before the root goes.
    TempDeviceRoot root_;
    SfsModuleInit guard_;
};

inline void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}
inline void PutU64(std::vector<uint8_t>& bytes, size_t at, uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}
