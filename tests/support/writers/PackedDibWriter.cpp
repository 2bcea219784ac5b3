/*
 * Checks the header size, has WriteBmp encode the image, and returns a copy that starts at byte
 * 14.
 */
#include "tests/support/writers/PackedDibWriter.h"

#include <stdexcept>

namespace testsupport {

std::vector<uint8_t> WritePackedDib(const BmpImage& image) {
    if (image.headerSize != 40) throw std::invalid_argument("packed DIBs have a 40-byte header");
    std::vector<uint8_t> file = WriteBmp(image);
    return std::vector<uint8_t>(file.begin() + 14, file.end());
}

}  // namespace testsupport
