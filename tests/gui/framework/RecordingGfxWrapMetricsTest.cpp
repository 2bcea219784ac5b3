// The recording wrapper's text metrics per font.
#include <gtest/gtest.h>

#include "foundation/strings/CGUIString.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

TEST(RecordingGfxWrapMetricsTest, AFontWithMetricsMeasuresByThemAndOthersByTheCell) {
    testsupport::RecordingGfxWrap gfx(480, 272);
    ASSERT_TRUE(gfx.RegisterFont(3, "Sans", 12, 0));
    ASSERT_TRUE(gfx.RegisterFont(4, "Sans", 12, 0));
    gfx.SetFontMetrics(3, 7, 19);
    int32_t width = 0, height = 0;
    gfx.SetFont(3);
    gfx.GetTextDimensions(CGUIString("abc"), width, height);
    EXPECT_EQ(width, 21 << 16);
    EXPECT_EQ(height, 19 << 16);
    gfx.SetFont(4);
    gfx.GetTextDimensions(CGUIString("abc"), width, height);
    EXPECT_EQ(width, 3 * gfx.CellWidth() << 16);
    EXPECT_NE(height, 19 << 16);
}

}  // namespace
