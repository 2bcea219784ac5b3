#include "platform/text/FontEngine.h"

namespace platform::text {

int32_t RequestedCharHeight(const FontRequest& request) {
    constexpr int32_t kDefaultCharHeight = 12;
    constexpr int32_t kLargest = 2048;
    if (request.height == 0) return kDefaultCharHeight;
    if (request.height < 0) return request.height < -kLargest ? kLargest : -request.height;
    // A cell height: a fifth of it is leading above the characters.
    const int32_t cell = request.height > kLargest ? kLargest : request.height;
    const int32_t h = cell - cell / 5;
    return h < 1 ? 1 : h;
}

}  // namespace platform::text
