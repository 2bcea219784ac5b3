// Dotted map version comparison.
#include "engine/mapdb/functionality/MapVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(MapVersionTest, ComparesPartByPart) {
    struct Case {
        const wchar_t* map;
        bool above;
    };
    const Case cases[] = {
        {L"6.2.13", true}, {L"6.3", true},   {L"6.2", false}, {L"6.2.12a", false}, {L"10.0", true},
        {L"6.2.12", false}, {L"", false},    {L"x.9", false}, {L"7", true},        {L"6.2.12.1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsVersionAbove(c.map, L"6.2.12"), c.above) << c.map;
}

}  // namespace
