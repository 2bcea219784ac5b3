#include "navcore/logbook/SignedRecordFile.h"

#include "foundation/crypto/Blowfish.h"
#include "foundation/crypto/Sha1.h"
#include "foundation/paths/PathHelpers.h"
#include "platform/files/File.h"

namespace {

constexpr size_t kRecordBlock = 8;
constexpr size_t kCipherKeyBytes = 8;
constexpr size_t kMaxRecordLength = 0xFFFF;

bool WriteWhole(platform::File& file, const uint8_t* bytes, size_t count) {
    uint32_t written = 0;
    return file.Write(bytes, static_cast<uint32_t>(count), &written) && written == count;
}

}  // namespace

bool BuildSignatureBlock(const uint8_t* digest, uint16_t length, uint8_t* signature, const RsaKey& key) {
    if (digest == nullptr || signature == nullptr) return false;
    uint8_t block[kSignatureBlockSize] = {};
    for (size_t i = 0; i < 8; ++i) block[2 + i] = digest[i];
    block[10] = static_cast<uint8_t>(length);
    block[11] = static_cast<uint8_t>(length >> 8);
    return RsaTransformBlock(block, key, signature, kSignatureBlockSize);
}

bool SignRecord(uint8_t* record, size_t length, uint8_t* signature, const RsaKey& key) {
    if (record == nullptr || length == 0 || length % kRecordBlock != 0 || length > kMaxRecordLength) return false;
    uint8_t digest[Sha1::kDigestSize];
    Sha1 sha;
    if (!sha.Update(record, static_cast<int64_t>(length)) || !sha.Final(digest)) return false;
    Blowfish cipher;
    cipher.SetKey(digest, kCipherKeyBytes, nullptr);
    cipher.Encrypt(record, length, Blowfish::kEcb);
    return BuildSignatureBlock(digest, static_cast<uint16_t>(length), signature, key);
}

std::wstring SignedRecordBackupPath(const std::wstring& signedPath) { return StripExtension(signedPath) + L".bak"; }

bool AppendSignedRecord(const std::wstring& signedPath, const uint8_t* record, size_t length,
                        const uint8_t* signature, const SignedFileWrite& write) {
    if (signedPath.empty() || record == nullptr || signature == nullptr || length == 0) return false;
    const std::wstring backup = SignedRecordBackupPath(signedPath);
    bool haveBackup = false;
    if (platform::FileExists(backup)) {
        // The last append did not finish: start again from the file as it was before it.
        if (!platform::CopyFile(backup, signedPath, false)) return false;
        haveBackup = true;
    } else if (platform::FileExists(signedPath)) {
        if (!platform::CopyFile(signedPath, backup, false)) return false;
        haveBackup = true;
    }

    bool complete = false;
    {
        std::unique_ptr<platform::File> file = platform::File::Open(
            signedPath, platform::kGenericWrite, platform::kShareRead, platform::Creation::OpenAlways);
        if (file && file->Seek(0, platform::SeekOrigin::End) >= 0) {
            const SignedFileWrite& put = write ? write : SignedFileWrite(WriteWhole);
            complete = put(*file, signature, kSignatureBlockSize) && put(*file, record, length);
        }
    }
    if (!complete) return false;
    if (haveBackup) (void)platform::DeleteFile(backup);
    return true;
}

bool SignAndAppendRecord(const std::wstring& signedPath, uint8_t* record, size_t length, const RsaKey& key,
                         const SignedFileWrite& write) {
    if (signedPath.empty() || record == nullptr || length == 0) return false;
    uint8_t signature[kSignatureBlockSize];
    if (!SignRecord(record, length, signature, key)) return false;
    return AppendSignedRecord(signedPath, record, length, signature, write);
}
