// libFuzzer entry for the logbook's signature key: the input is the core's configuration
// file, whose "Logbook" section may give the exponent and modulus. The key read signs
// blocks of the modulus's size as the logbook does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzInputFiles.h"
#include "navcore/logbook/RecordSignatureKey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("RariDid.ini", data, size);
    const RsaKey key = RecordSignatureKey::Load(L"\\RariDid.ini");
    constexpr size_t kBlock = RecordSignatureKey::kModulusDigits / 2;
    for (uint8_t fill : {0x00, 0x01, 0x7F, 0xFF}) {
        std::vector<uint8_t> block(kBlock, fill);
        std::vector<uint8_t> signature(kBlock);
        static_cast<void>(RsaTransformBlock(block.data(), key, signature.data(), kBlock));
    }
    return 0;
}
