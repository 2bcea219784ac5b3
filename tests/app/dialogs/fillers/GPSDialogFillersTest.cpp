/*
 * Runs the two GPS popup fillers against a popup built in code and compares the labels they leave.
 * A scripted formatter stands between test and filler: the test describes a record, the formatter
 * copies it into the filler's GPSInfoData, and the filler writes it into the fields of popup 357.
 * CGPSDialogFillerCmd spreads the address over fields 364 to 366, while CZorvatGPSDialogFillerCmd
 * joins it in field 1046 and also grays object 100 when the position is unusable. Fields start
 * with the label "-", so a field that still shows it was not written.
 */
#include "app/dialogs/fillers/CGPSDialogFillerCmd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/status/CGPSInfoFormatter.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"

namespace {

// What a scripted record holds besides the fixed values.
struct GpsScript {
    // The pointers are not copied by the script, so they have to outlive it; the tests use string
    // literals.
    std::vector<const char*> lines;
    bool unusable = false;
};

GpsScript Record(std::vector<const char*> lines, bool unusable = false) { return GpsScript{std::move(lines), unusable}; }

// Hands out the scripted record (or nothing) with the address line count of the popups.
class ScriptedGPSFormatter : public CGPSInfoFormatter {
public:
    // The script is borrowed and must live until the filler has run. A null script stands for a
    // service without data.
    ScriptedGPSFormatter(int32_t lines, const GpsScript* script) : CGPSInfoFormatter(lines), script_(script) {}
    bool GetData(FormatterRecord& record) override {
        // A record of another type is refused in the same way as a missing script, with false and
        // nothing written.
        auto* data = dynamic_cast<GPSInfoData*>(&record);
        if (data == nullptr || script_ == nullptr) return false;
        data->positionUnusable = script_->unusable;
        data->fixState = 2;
        data->gpsTimeText = CGUIString("12:34:56");
        data->latitudeText = CGUIString("N 48.1");
        data->longitudeText = CGUIString("E 11.5");
        data->heightText = CGUIString("520 m");
        data->headingText = CGUIString("90");
        data->countText = CGUIString("7");
        data->qualityText = CGUIString("1.2");
        data->speedText = CGUIString("50 km/h");
        // Every scripted line is handed over whatever the line count given to the constructor, so
        // limiting the lines is left to the filler. With count 1 and lines A, B, C the record
        // still holds three.
        for (const char* line : script_->lines) data->addressLines.PushBack(CGUIString(line));
        return true;
    }

private:
    const GpsScript* script_;
};

class GPSDialogFillersTest : public fillertest::FillerTest {
protected:
    static constexpr int32_t kPopup = 357;

    // The popup gets the fields of both fillers, so either one can run on the same screen. Object
    // 100 hangs on the root instead of the popup and therefore survives the deletion of the popup.
    // Messages logged during the set-up are dropped at the end.
    void SetUp() override {
        FillerTest::SetUp();
        popup = Dialog(kPopup);
        for (int32_t id = 359; id <= 369; ++id) Field(popup, id);
        Field(popup, 1046);
        positioned = Button(root.get(), 100);
        errors.Clear();
    }
    template <class Filler>
    void RunFiller(int32_t lines, const GpsScript* record) {
        // The filler takes ownership of the formatter, so each run needs a new one.
        Run(new Filler(kPopup, std::make_unique<ScriptedGPSFormatter>(lines, record)));
    }
    std::string Label(int32_t id) { return LabelOf(dynamic_cast<CGUITextField*>(popup->GetObjectByID(id))); }
    std::vector<std::string> Labels(std::initializer_list<int32_t> ids) {
        std::vector<std::string> labels;
        for (int32_t id : ids) labels.push_back(Label(id));
        return labels;
    }

    CGUICompositeObject* popup = nullptr;
    CGUIObject* positioned = nullptr;
};

TEST_F(GPSDialogFillersTest, BothPopupsShowTheRecordsValues) {
    const GpsScript data = Record({"Main Street 1", "Munich", "Germany"});
    const std::vector<std::string> values = {"520 m", "90", "1.2", "E 11.5", "12:34:56",
                                             "N 48.1", "7", "50 km/h"};
    RunFiller<CGPSDialogFillerCmd>(3, &data);
    // 359 height, 360 course, 362 precision, 363 longitude, 361 time, 367 latitude, 368 count, 369 speed.
    EXPECT_EQ(Labels({359, 360, 362, 363, 361, 367, 368, 369}), values);
    EXPECT_EQ(Labels({364, 365, 366}), (std::vector<std::string>{"Main Street 1", "Munich", "Germany"}));
    EXPECT_EQ(Label(1046), "-");
    EXPECT_FALSE(positioned->IsGrayedOut());

    // Back to "-", so that the second filler cannot pass on the values the first one left.
    for (int32_t id : {359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369}) {
        dynamic_cast<CGUITextField*>(popup->GetObjectByID(id))->SetLabelText(CGUIString("-"));
    }
    RunFiller<CZorvatGPSDialogFillerCmd>(3, &data);
    EXPECT_EQ(Labels({359, 360, 362, 363, 361, 367, 368, 369}), values);
    // The joined address goes to 1046 only; the three single fields keep their "-".
    EXPECT_EQ(Labels({364, 365, 366}), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(Label(1046), "Main Street 1, Munich, Germany.");
    EXPECT_TRUE(errors.Errors().empty());
}

// A formatter that returns false leaves labels and graying alone, and this counts as a normal
// case: no error is logged.
TEST_F(GPSDialogFillersTest, NoRecordChangesNothing) {
    RunFiller<CGPSDialogFillerCmd>(3, nullptr);
    RunFiller<CZorvatGPSDialogFillerCmd>(3, nullptr);
    EXPECT_EQ(Labels({359, 361, 364, 369, 1046}), (std::vector<std::string>(5, "-")));
    EXPECT_FALSE(positioned->IsGrayedOut());
    EXPECT_TRUE(errors.Errors().empty());
}

// Empty lines are skipped, the others are joined with ", " and closed by a full stop: A, "", C
// gives "A, C.". With a line count of 1 the line stands without the stop, and lines beyond the
// count are dropped, so A, B, C with count 2 gives "A, B.". Count 0 leaves the field as it was,
// unlike an empty address, which clears it.
TEST_F(GPSDialogFillersTest, DeviceJoinsTheAddressLines) {
    const struct {
        int32_t count;
        std::vector<const char*> lines;
        std::string joined;
    } cases[] = {
        {3, {"A", "", "C"}, "A, C."},
        {3, {"A"}, "A."},
        {1, {"A", "B", "C"}, "A"},
        {2, {"A", "B", "C"}, "A, B."},
        {3, {}, ""},
        {3, {"", "", ""}, ""},
        {0, {"A"}, "-"},
    };
    for (const auto& c : cases) {
        // Each case starts from a visible field labelled "-", whatever the previous case did to
        // it.
        popup->GetObjectByID(1046)->SetInvisible(false);
        dynamic_cast<CGUITextField*>(popup->GetObjectByID(1046))->SetLabelText(CGUIString("-"));
        const GpsScript data = Record(c.lines);
        RunFiller<CZorvatGPSDialogFillerCmd>(c.count, &data);
        EXPECT_EQ(Label(1046), c.joined) << c.count << " " << c.lines.size();
    }
}

// Fields within the line count but without a line are cleared, and fields beyond the count are not
// touched. Without field 365 the line B moves on to 366, whereas without 364 the two remaining
// fields end up empty.
TEST_F(GPSDialogFillersTest, StandardAddressFieldsTakeTheLinesOfTheFieldsThatExist) {
    const struct {
        int32_t count;
        std::vector<const char*> lines;
        int32_t missing;
        std::vector<std::string> fields;  // 364, 365, 366
    } cases[] = {
        {3, {"A"}, 0, {"A", "", ""}},
        {1, {"A", "B", "C"}, 0, {"A", "-", "-"}},
        {2, {"A", "B", "C"}, 0, {"A", "B", "-"}},
        {3, {"A", "B", "C"}, 364, {"<none>", "", ""}},
        {3, {"A", "B", "C"}, 365, {"A", "<none>", "B"}},
    };
    for (const auto& c : cases) {
        // The fields are built anew for each case, leaving out the missing one; an id of 0 lies
        // outside the range, so nothing is left out.
        popup->Exit();
        for (int32_t id = 359; id <= 369; ++id) {
            if (id != c.missing) Field(popup, id);
        }
        const GpsScript data = Record(c.lines);
        RunFiller<CGPSDialogFillerCmd>(c.count, &data);
        EXPECT_EQ(Labels({364, 365, 366}), c.fields) << c.count << " " << c.missing;
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(GPSDialogFillersTest, DeviceGraysObject100WithoutAPosition) {
    // True comes first, so the second round shows that a usable position takes the graying off
    // again.
    for (bool unusable : {true, false}) {
        const GpsScript data = Record({"A"}, unusable);
        RunFiller<CZorvatGPSDialogFillerCmd>(3, &data);
        EXPECT_EQ(positioned->IsGrayedOut(), unusable);
    }
    // Without object 100 the rest is filled.
    delete positioned;
    const GpsScript data = Record({"B"}, true);
    RunFiller<CZorvatGPSDialogFillerCmd>(3, &data);
    EXPECT_EQ(Label(1046), "B.");
}

// A formatter that throws, as a failing service would.
class ThrowingGPSFormatter : public CGPSInfoFormatter {
public:
    ThrowingGPSFormatter() : CGPSInfoFormatter(3) {}
    // An int is thrown, not a std::exception, so a handler for std::exception alone would let it
    // through.
    bool GetData(FormatterRecord&) override { throw 1; }
};

// Each filler catches what its formatter throws and logs one text with its own class name. A popup
// that is gone is no error, and since object 100 stays ungrayed despite the unusable position, the
// device filler stops before it gets to the graying.
TEST_F(GPSDialogFillersTest, FailuresEndInTheCatchTextsAndAMissingPopupIsQuiet) {
    Run(new CGPSDialogFillerCmd(kPopup, std::make_unique<ThrowingGPSFormatter>()));
    Run(new CZorvatGPSDialogFillerCmd(kPopup, std::make_unique<ThrowingGPSFormatter>()));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"An Exception is caught in CGPSDialogFillerCmd::Do: Something bad happened.\n",
                                        "An Exception is caught in CZorvatGPSDialogFillerCmd::Do: Something bad "
                                        "happened.\n"}));
    errors.Clear();
    const GpsScript data = Record({"A"}, true);
    delete popup;
    RunFiller<CGPSDialogFillerCmd>(3, &data);
    RunFiller<CZorvatGPSDialogFillerCmd>(3, &data);
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_FALSE(positioned->IsGrayedOut());
}

}  // namespace
