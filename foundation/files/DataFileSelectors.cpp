#include "foundation/files/DataFileSelectors.h"

#include <iterator>

namespace {

constexpr uint32_t kAccess[] = {0x80000000u, 0x40000000u, 0xC0000000u};
constexpr uint32_t kSharePlain[] = {0, 1, 3, 3};
constexpr uint32_t kShareArchive[] = {0, 1, 3, 7};
constexpr uint32_t kCreation[] = {1, 2, 3, 4};
constexpr uint32_t kAttributes[] = {0, 0x08000000u, 0x10000000u};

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
