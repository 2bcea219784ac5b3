#include "foundation/files/DataFileSelectors.h"

#include <iterator>

#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"

namespace {

using platform::Creation;
constexpr uint32_t kRead = platform::kGenericRead;
constexpr uint32_t kWrite = platform::kGenericWrite;
constexpr uint32_t kShareRW = platform::kShareRead | platform::kShareWrite;

constexpr uint32_t kAccess[] = {kRead, kWrite, kRead | kWrite};
constexpr uint32_t kSharePlain[] = {0, platform::kShareRead, kShareRW, kShareRW};
constexpr uint32_t kShareArchive[] = {0, platform::kShareRead, kShareRW, kShareRW | platform::kShareDelete};
constexpr uint32_t kCreation[] = {static_cast<uint32_t>(Creation::CreateNew), static_cast<uint32_t>(Creation::CreateAlways),
                                  static_cast<uint32_t>(Creation::OpenExisting),
                                  static_cast<uint32_t>(Creation::OpenAlways)};
constexpr uint32_t kAttributes[] = {0, kSfsFlagSequentialScan, kSfsFlagRandomAccess};
static_assert(std::size(kSharePlain) == std::size(kShareArchive));

}  // namespace

bool TranslateDataFileSelectors(DataFileKind kind, uint32_t access, uint32_t share, uint32_t creation,
                                uint32_t attributes, DataFileOpenFlags& out) {
    const uint32_t* shares = kind == DataFileKind::Plain ? kSharePlain : kShareArchive;
    if (access >= std::size(kAccess) || share >= std::size(kSharePlain) || creation >= std::size(kCreation) ||
        attributes >= std::size(kAttributes)) {
        return false;
    }
    out.access = kAccess[access];
    out.share = shares[share];
    out.creation = kCreation[creation];
    out.attributes = kAttributes[attributes];
    return true;
}
