#pragma once
// The five values that the erase commands of the destination and route lists carry, in
// their dialog-file order after the class version.
#include <cstdint>

struct EraseCommandValues {
    int32_t action = 0;
    int32_t second = 0;
    int32_t third = 0;
    int32_t listId = 0;
    int32_t fifth = 0;
};

// The class version (above 1 logs "<where>: Incompatible class version! ..." and throws),
// then the five ints.
EraseCommandValues ReadEraseCommandValues(const char* where);
