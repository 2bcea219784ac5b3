/*
 * Checks that a zoom level moves the marker of an indicator bar. Bars are read from a written
 * stream and hung into the root, then a filler command with a scripted zoom record is run on the
 * bar's ID and the position is read back. The last test makes the filler through its slot instead
 * of its constructor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/controls/device/CZorvatindicatorBar.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/writers/DeviceControlWriter.h"

namespace indicatorbarfillertest {

using fillertest::FillerTest;

class IndicatorBarFillerTest : public FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        // The factories in place are removed first, so that the Device edition's are the ones used
        // when Bar reads its stream.
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
    }
    // A bar of the direction with the segments, read from its stream into the root.
    CZorvatindicatorBar* Bar(int32_t id, int32_t direction, int16_t segments) {
        testsupport::ZorvatIndicatorBarDesc desc;
        desc.segmentCount = segments;
        desc.direction = direction;
        desc.composite = testsupport::GuiComposite(20, 30, 70, 48, id);
        std::unique_ptr<CZorvatindicatorBar> bar =
            LoadAs<CZorvatindicatorBar>(desc, &testsupport::WriteZorvatIndicatorBarElement);
        if (!bar) return nullptr;
        // The root takes the bar over. Until release the local pointer still owns it, and a stream
        // that yields no bar returns null, which the tests assert against.
        root->AddObject(bar.get());
        return bar.release();
    }
    static std::unique_ptr<CFormatter> Zoom(int16_t index) {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<ZoomLevelData>>();
        ZoomLevelData data;
        data.index = index;
        formatter->Push(data);
        return formatter;
    }
};

// Direction 1 takes the index as it is, so 3 stays 3. Direction 0 counts from the other end: with
// 10 segments, 10 - 1 - 3 = 6.
TEST_F(IndicatorBarFillerTest, ZoomStepMovesTheMarkerCountedByTheBarsDirection) {
    CZorvatindicatorBar* fromLast = Bar(662, 1, 10);
    CZorvatindicatorBar* fromFirst = Bar(665, 0, 10);
    ASSERT_NE(fromLast, nullptr);
    ASSERT_NE(fromFirst, nullptr);
    Run(new CZorvatIndicatorBarFillerCmd(662, Zoom(3)));
    Run(new CZorvatIndicatorBarFillerCmd(665, Zoom(3)));
    EXPECT_EQ(fromLast->GetPosition(), 3);
    EXPECT_EQ(fromFirst->GetPosition(), 6);
    // Without data the marker stays.
    Run(new CZorvatIndicatorBarFillerCmd(662, std::make_unique<testsupport::ScriptedFormatter<ZoomLevelData>>()));
    EXPECT_EQ(fromLast->GetPosition(), 3);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(IndicatorBarFillerTest, TheMapInterfacesSlotMakesTheBarFiller) {
    CBaseFillerCmd* made = upper::zorvatIndicatorBarFillerCmd.Create(665, Zoom(1));
    auto* filler = dynamic_cast<CZorvatIndicatorBarFillerCmd*>(made);
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->GetTargetID(), 665);
    CGUICommand* command = made;
    // The filler is not run here, so the test itself takes it out of the handler.
    Handler().RemoveCommand(command);
}

}  // namespace indicatorbarfillertest
