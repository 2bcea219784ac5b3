/*
 * Turns a share selector into a bit mask: selector 2 gives 3, read (1) plus write (2). On false,
 * flags is left untouched.
 */
#include "engine/mapdb/cache/OpenSelectors.h"

bool SelectShareFlags(uint32_t selector, uint32_t& flags) {
    static constexpr uint32_t kShare[] = {0, 1, 3, 7};
    if (selector >= sizeof kShare / sizeof kShare[0]) return false;
    flags = kShare[selector];
    return true;
}
