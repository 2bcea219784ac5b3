/*
 * Checks the page that the country filler builds from a record: the flag picture, the name and a
 * content object with signs, pictures and texts. CountryFormatter delivers a fixed Info, Build
 * creates the dialog with its page view and template field, and Fill runs the filler. Parts then
 * turns the content's children into short strings that tests compare by kind and position. Country
 * class 1 is tested as the full layout and class 2 as the compact one.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavPageView.h"
#include "app/dialogs/fillers/CZorvatCountryInfoFillerCmd.h"
#include "app/formatters/info/CCountryInfoFormatter.h"
#include "gui/framework/CGUIImage.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"

namespace {

using fillertest::Strings;
using Country = CZorvatCountryInfoFillerCmd;

// The template field's position. Expected coordinates are built on it because the filler starts
// its content at the template's place.
constexpr int32_t kX0 = 12;
constexpr int32_t kY0 = 8;

// What the formatter hands over (the record cannot be copied).
struct Info {
    int32_t country;
    int32_t variant;
    const char* openRoad = "";
    const char* highway = "";
    std::vector<uint32_t> icons{};
    const char* alcohol = "";
    const char* textB = "";
};

class CountryFormatter : public CFormatter {
public:
    explicit CountryFormatter(Info info) : info_(std::move(info)) {}
    bool GetData(FormatterRecord& record) override {
        // A record of another type is refused with false. The stored Info is not used up, so
        // repeated calls deliver the same data.
        auto* data = dynamic_cast<CountryInfoData*>(&record);
        if (data == nullptr) return false;
        data->countryId = info_.country;
        data->countryClass = info_.variant;
        data->countryName = CGUIString("Landia");
        data->openRoadLimit = CGUIString(info_.openRoad);
        data->highwayLimit = CGUIString(info_.highway);
        for (uint32_t icon : info_.icons) data->equipmentIcons.PushBack(icon);
        data->alcoholLimit = CGUIString(info_.alcohol);
        data->countryText2 = CGUIString(info_.textB);
        return true;
    }

private:
    Info info_;
};

// Dialog 1117 under dialog 106 with the flag, the name, the page view and the template.
class CountryInfoFillerTest : public fillertest::FillerTest {
protected:
    void Build(bool withTemplate = true) {
        dialog = Dialog(Country::kDialog, Dialog(106));
        flag = new CGUIImage(0, 0, Px(40), Px(30), dialog, Country::kFlag, false);
        name = Field(dialog, Country::kName);
        pageView = new CNavPageView(0, Px(40), Px(300), Px(200), dialog, Country::kPageView);
        // The template supplies position and text style for the generated parts. Without it the
        // filler has to give up, which the last test checks.
        if (withTemplate) {
            auto* style = new CGUITextField(Px(kX0), Px(kY0), Px(250), Px(20), CGUIString(""), dialog, Country::kTemplate, 0);
            style->GetLabel()->SetFont(7);
            style->GetLabel()->SetTextColors(0x111111, 0x222222, 0x333333, 0x444444);
        }
    }
    void Fill(Info info) { Run(new Country(Country::kDialog, std::make_unique<CountryFormatter>(std::move(info)))); }
    CGUICompositeObject* Content() { return dynamic_cast<CGUICompositeObject*>(pageView->GetContent()); }
    // "image@x,y" and "text@x,y" of the content's children, in whole pixels.
    Strings Parts() {
        Strings parts;
        CGUICompositeObject* content = Content();
        // No content yet gives an empty list, so tests can tell a missing page from a filled one.
        if (content == nullptr) return parts;
        for (int32_t i = 0; i < content->GetNumberOfChildren(); ++i) {
            CGUIObject* child = content->GetChild(i);
            // Coordinates are fixed-point with 16 fraction bits, so the shift leaves whole pixels:
            // 786432 becomes 12.
            const std::string at = "@" + std::to_string(child->GetRelativeX() >> 16) + "," +
                                   std::to_string(child->GetRelativeY() >> 16);
            if (auto* image = dynamic_cast<CGUIImage*>(child)) {
                parts.push_back(std::to_string(image->GetImage()) + at);
            } else if (auto* text = dynamic_cast<CGUITextField*>(child)) {
                const CGUIText* label = text->GetLabel();
                // A label with a text ID is written as "#233", a literal text in quotes as
                // "'100'", so the two cannot be confused. Children that are neither image nor text
                // field are left out.
                parts.push_back((label && label->HasTextID() ? "#" + std::to_string(label->GetTextID())
                                                             : "'" + LabelOf(label) + "'") + at);
            }
        }
        return parts;
    }
    int Count1158() {
        int count = 0;
        for (int32_t i = 0; i < pageView->GetNumberOfChildren(); ++i) {
            // Counts direct children of the page view with the content's ID, so a leftover from an
            // earlier run would show up as 2.
            count += pageView->GetChild(i)->GetID() == Country::kContent ? 1 : 0;
        }
        return count;
    }

    CGUICompositeObject* dialog = nullptr;
    CGUIImage* flag = nullptr;
    CGUITextField* name = nullptr;
    CNavPageView* pageView = nullptr;
};

TEST_F(CountryInfoFillerTest, TheFlagIsTheCountrysOwnPicture) {
    Build();
    Fill({83, 1});
    EXPECT_EQ(flag->GetImage(), 670);
    EXPECT_EQ(LabelOf(name), "Landia");
    Fill({1, 1});
    // The two pictures are 71 apart while the country IDs are 82 apart, so the picture is not the
    // ID plus a fixed offset.
    EXPECT_EQ(flag->GetImage(), 599);
}

TEST_F(CountryInfoFillerTest, TheCompactLayoutWithNothingSetStartsWithTheEmptyTextA) {
    Build();
    Fill({49, 2});
    const Strings parts = Parts();
    ASSERT_FALSE(parts.empty());
    // With no limits there is neither heading nor signs, and the first text moves up to the
    // template's own position, 12,8.
    EXPECT_EQ(parts[0], "''@" + std::to_string(kX0) + "," + std::to_string(kY0));
    for (const std::string& part : parts) {
        EXPECT_EQ(part.find("#233"), std::string::npos);
        EXPECT_EQ(part.find("512@"), std::string::npos);
    }
}

TEST_F(CountryInfoFillerTest, SignsAndPicturesStandSideBySide) {
    Build();
    Fill({49, 2, "100", "130", {513, 518}, "0.5"});
    const int32_t signsY = kY0 + 20;  // below the heading
    // Signs start at 8 + 20 = 28, so the pictures cannot start above 28 + 75 = 103. This is a
    // lower bound, because the height of the text between them is measured at run time.
    const int32_t picturesY = signsY + 75 + 0;
    const Strings parts = Parts();
    auto has = [&](const std::string& part) {
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    EXPECT_TRUE(has("#233@12," + std::to_string(kY0))) << testing::PrintToString(parts);
    EXPECT_TRUE(has("510@12," + std::to_string(signsY)));
    // Each limit is a text 44 pixels below the top of its sign, at 28 + 44 = 72. The second sign
    // stands 56 pixels to the right of the first, at 68.
    EXPECT_TRUE(has("'100'@12," + std::to_string(signsY + 44)));
    EXPECT_TRUE(has("511@68," + std::to_string(signsY)));
    EXPECT_TRUE(has("'130'@68," + std::to_string(signsY + 44)));
    // The pictures follow the (measured) text A.
    int32_t alcoholY = -1;
    for (const std::string& part : parts) {
        // A match at position 0 makes this a prefix test. The prefix "513@12," has seven
        // characters, so the rest of the string is the y value. If nothing matches, -1 remains and
        // the assertion below stops the test.
        if (part.rfind("513@12,", 0) == 0) alcoholY = std::stoi(part.substr(7));
    }
    ASSERT_GE(alcoholY, picturesY);
    EXPECT_TRUE(has("'0.5'@12," + std::to_string(alcoholY + 19)));
    // The second picture shares the first one's row, 42 pixels to its right, while the alcohol
    // limit is drawn 19 pixels down on the first.
    EXPECT_TRUE(has("518@54," + std::to_string(alcoholY)));
}

TEST_F(CountryInfoFillerTest, TheFullLayoutAlwaysHasHeadingRequirementsTitleAndTextB) {
    Build();
    Fill({1, 1, "", "", {}, "", "Lights on"});
    const Strings parts = Parts();
    EXPECT_EQ(parts.front(), "#233@12," + std::to_string(kY0 + 4));
    // The sum is written out by vertical step and gives 109. The title's place is fixed even
    // though no limits or pictures were supplied.
    EXPECT_NE(std::find(parts.begin(), parts.end(), "#234@12," + std::to_string(kY0 + 4 + 20 + 5 + 7 + 60 + 5)),
              parts.end())
        << testing::PrintToString(parts);
    // Eleven characters cover the text with its quotes. The position behind them is cut off
    // because it depends on measured heights.
    EXPECT_EQ(parts.back().substr(0, 11), "'Lights on'");
    EXPECT_DOUBLE_EQ(pageView->GetScrollFraction(), 1.0);
}

TEST_F(CountryInfoFillerTest, TwoRunsLeaveOneContent) {
    Build();
    Fill({1, 1});
    // The second run uses the other layout, so the old content must be replaced, not extended or
    // kept beside the new one.
    Fill({1, 2});
    EXPECT_EQ(Count1158(), 1);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CountryInfoFillerTest, AMissingTemplateIsLoggedAndChangesNothing) {
    Build(false);
    Fill({83, 1});
    EXPECT_EQ(errors.Last(), "CZorvatCountryInfoFillerCmd::Do: The dialog lacks object 1122.\n");
    EXPECT_EQ(Count1158(), 0);
    // Country 83 would give picture 670, so another value shows that the template is looked for
    // before the flag is touched.
    EXPECT_NE(flag->GetImage(), 670);
}

}  // namespace
