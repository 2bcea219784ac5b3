/*
 * Maps a level to its mask, with 1 for levels outside 1 to 4.
 */
#include "engine/mapdb/namematch/SearchLevelMask.h"

int SearchLevelMask(int level) {
    switch (level) {
        case 1: return 7;
        // 7 + 32, so bit 5 joins bits 0 to 2; the next levels add bits 8 and 11.
        case 2: return 39;
        case 3: return 295;
        case 4: return 2343;
        default: return 1;
    }
}
