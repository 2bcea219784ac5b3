/*
 * Builds the country information page from the formatter's data and puts it into the dialog's page
 * view. Do checks the dialog's objects, then creates a content object and stacks heading, speed
 * signs, texts and pictures in it through a shared Page cursor. Each Add method starts where the
 * one before it stopped, so their order is the order on the page. Class 2 gives the compact
 * layout, with fewer gaps and without the second text; other classes give the full one. The
 * finished content then replaces that of the previous run.
 */
#include "app/dialogs/fillers/CZorvatCountryInfoFillerCmd.h"

#include <string>
#include <utility>

#include "app/controls/lists/CNavPageView.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/info/CCountryInfoFormatter.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr int32_t CountryPx(int32_t pixels) { return pixels << 16; }

constexpr int32_t kCountryWithOwnFlag = 83;
constexpr int32_t kOwnFlagImage = 670;
constexpr int32_t kFlagImageBase = 598;
constexpr int32_t kCompactLayout = 2;
constexpr int32_t kContentHeight = 270;

constexpr int32_t kHeadingText = 233;
constexpr int32_t kRequirementsText = 234;
constexpr int32_t kTopGap = 4;
constexpr int32_t kHeadingGap = 5;

constexpr int32_t kCitySign = 512;
constexpr int32_t kOpenRoadSign = 510;
constexpr int32_t kHighwaySign = 511;
constexpr int32_t kSignWidth = 36;
constexpr int32_t kSignHeight = 75;
constexpr int32_t kSignTextY = 44;
constexpr int32_t kSignTextHeight = 22;
constexpr int32_t kSignFont = 25;
constexpr float kSignFontSize = 16.0f;
// From one sign's left edge to the next: 36 pixels of sign and 20 of space.
constexpr int32_t kSignStep = 56;
constexpr int32_t kSignsGap = 7;

constexpr int32_t kTextALines = 6;
constexpr int32_t kTextAStepLines = 3;
constexpr int32_t kTextAGap = 5;
constexpr int32_t kRequirementsGap = 8;

constexpr int32_t kAlcoholImage = 513;
constexpr int32_t kPictureSize = 32;
// Likewise for the pictures: 32 pixels of picture and 10 of space.
constexpr int32_t kPictureStep = 42;
constexpr int32_t kPicturesGapFull = 48;
constexpr int32_t kAlcoholTextY = 19;
constexpr int32_t kAlcoholTextHeight = 15;
constexpr int32_t kAlcoholFont = 21;
constexpr float kAlcoholFontSize = 11.0f;
constexpr uint32_t kAlcoholColour = 0x2F2F2F;

constexpr int32_t kTextBLines = 7;

constexpr const char* kMissingObject = "CZorvatCountryInfoFillerCmd::Do: The dialog lacks object ";

void SetColours(CGUIText& text, uint32_t colour) { text.SetTextColors(colour, colour, colour, colour); }

// Centred in a small box, as on the signs and the alcohol picture.
void StyleBoxText(CGUITextField& field, int32_t font, float size, uint32_t colour) {
    CGUIText* label = field.GetLabel();
    if (label == nullptr) return;
    label->SetFont(font);
    label->SetFontSize(size);
    SetColours(*label, colour);
    label->SetAlignment(1, 1);
}

// Gives 0 for a field without a label, so such a field takes up no room on the page.
int32_t MeasuredHeight(CGUITextField& field) {
    int32_t width = 0;
    int32_t height = 0;
    if (CGUIText* label = field.GetLabel()) label->GetTextExtent(width, height);
    return height;
}

}  // namespace

// The page being stacked: positions in the content object, 16.16.
struct CZorvatCountryInfoFillerCmd::Page {
    CGUICompositeObject* content;
    // The template's label, used for font and colours. It may be null, and new fields then keep
    // their own defaults.
    const CGUIText* style;
    bool full;  // layout variant 1
    // Start position, field width and line height, all taken from the template field. The start
    // values stay fixed, so that a row of signs or pictures can return to x0.
    int32_t x0, y0, width, height;
    // Where the next object goes.
    int32_t x, y;
    int32_t contentHeight = 0;

    // Moves the cursor and the content height by the same amount. Changing y directly would leave
    // the space out of the height that Do sets at the end.
    void Down(int32_t amount) {
        y += amount;
        contentHeight += amount;
    }
    // A text field in the template's style.
    CGUITextField& Text(int32_t textId, int32_t fieldHeight) {
        // Text ID 0 means an empty field whose text the caller sets afterwards. The field is tied
        // to the page through its parent argument, and no other pointer to it is kept.
        auto* field = textId != 0 ? new CGUITextField(x, y, width, fieldHeight, textId, content, 0, 0)
                                  : new CGUITextField(x, y, width, fieldHeight, CGUIString(""), content, 0, 0);
        if (CGUIText* label = field->GetLabel(); label && style) {
            label->SetFont(style->GetFont());
            label->SetFontSize(style->GetFontSize());
            uint32_t standard = 0, highlighted = 0, grayed = 0, pressed = 0;
            style->GetTextColors(standard, highlighted, grayed, pressed);
            label->SetTextColors(standard, highlighted, grayed, pressed);
        }
        return *field;
    }
};

CZorvatCountryInfoFillerCmd::CZorvatCountryInfoFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

// Most flags lie at 598 plus the country ID, so ID 1 gives image 599. ID 83 has image 670 in place
// of the 681 that the sum would give.
int32_t CZorvatCountryInfoFillerCmd::FlagImage(int32_t countryId) {
    return countryId == kCountryWithOwnFlag ? kOwnFlagImage : countryId + kFlagImageBase;
}

void CZorvatCountryInfoFillerCmd::Do() {
    CBaseFillerCmd::Do();
    CGUIObject* dialog = GetTarget();
    if (dialog == nullptr) return;
    CountryInfoData data;
    // The result is ignored: without a formatter, or when it fails, the page is built from
    // whatever data then holds.
    if (GetFormatter() != nullptr) static_cast<void>(GetFormatter()->GetData(data));

    auto* flag = dynamic_cast<CGUIImage*>(dialog->GetObjectByID(kFlag));
    auto* name = dynamic_cast<CGUITextField*>(dialog->GetObjectByID(kName));
    auto* pageView = dynamic_cast<CNavPageView*>(dialog->GetObjectByID(kPageView));
    auto* style = dynamic_cast<CGUITextField*>(dialog->GetObjectByID(kTemplate));
    // All four are tested before anything is changed. An object of the wrong type counts as
    // lacking too, because the casts above turn it into null.
    const std::pair<const void*, int32_t> needed[] = {{flag, kFlag}, {name, kName}, {pageView, kPageView}, {style, kTemplate}};
    for (const auto& [object, id] : needed) {
        if (object == nullptr) {
            // Nothing changes, but a dialog file without it should not go unnoticed.
            static_cast<void>(CGUITrace::GetInstance().LogError(
                "ERROR: ", CGUIString(kMissingObject) + std::to_string(id).c_str() + ".\n"));
            return;
        }
    }
    flag->SetImage(FlagImage(data.countryId), false);
    name->SetLabelText(data.countryName);

    const bool full = data.countryClass != kCompactLayout;
    // Held by the unique_ptr until the page view takes it, so an exception while stacking does not
    // leak it. The height is provisional and is replaced once the page is stacked.
    auto content = std::make_unique<CGUICompositeObject>(0, 0, style->GetWidth(), CountryPx(kContentHeight), nullptr,
                                                         kContent);
    Page page{content.get(), style->GetLabel(), full, style->GetRelativeX(), style->GetRelativeY(),
              style->GetWidth(), style->GetHeight(), style->GetRelativeX(), style->GetRelativeY()};
    if (full) page.Down(CountryPx(kTopGap));
    // Matters only in the compact layout, which drops the heading when there is no speed limit and
    // no first text to stand under it.
    const bool nothingToHead = data.cityLimit.IsEmpty() && data.countryText1.IsEmpty() &&
                               data.highwayLimit.IsEmpty() && data.openRoadLimit.IsEmpty();
    if (full || !nothingToHead) AddHeading(page);
    AddSpeedSigns(page, data);
    AddTextA(page, data);
    AddRequirements(page, data);
    if (full) AddTextB(page, data);
    // Possible only now, since the height is the sum of all the moves made by the Add methods.
    content->SetHeight(page.contentHeight);

    // Every run builds the page anew.
    if (CGUIObject* earlier = pageView->GetContent(); earlier && earlier->GetID() == kContent) delete earlier;
    if (full) {
        // Ownership passes with release(), so content must not be used after this point.
        pageView->ExchangeContentObject(content.release(), 1.0);
    } else {
        pageView->ExchangeContentObject(content.release());
    }
    if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
    if (CGUICompositeObject* parent = dialog->GetParent()) parent->BringObjectToFront(dialog);
}

void CZorvatCountryInfoFillerCmd::AddHeading(Page& page) {
    page.Text(kHeadingText, page.height);
    page.Down(page.height);
    if (page.full) page.Down(CountryPx(kHeadingGap));
}

// Draws the signs for the known limits in one row. A limit without text takes no place: with only
// city and highway limits, the city sign stands at x0 and the highway sign 56 pixels to its right.
void CZorvatCountryInfoFillerCmd::AddSpeedSigns(Page& page, const CountryInfoData& data) {
    const std::pair<const CGUIString*, int32_t> signs[] = {
        {&data.cityLimit, kCitySign}, {&data.openRoadLimit, kOpenRoadSign}, {&data.highwayLimit, kHighwaySign}};
    bool shown = false;
    for (const auto& [limit, image] : signs) {
        if (limit->IsEmpty()) continue;
        shown = true;
        new CGUIImage(page.x, page.y, CountryPx(kSignWidth), CountryPx(kSignHeight), image, page.content, 0, false);
        auto* text = new CGUITextField(page.x, page.y + CountryPx(kSignTextY), CountryPx(kSignWidth),
                                       CountryPx(kSignTextHeight), *limit, page.content, 0, 0);
        StyleBoxText(*text, kSignFont, kSignFontSize, 0);
        // The highway sign is last in the list, so nothing needs room after it.
        if (image != kHighwaySign) page.x += CountryPx(kSignStep);
    }
    page.x = page.x0;
    // The row's height is added once, however many signs it has, and not at all when it is empty.
    // The gap below belongs to the full layout and is added even without signs.
    if (shown) page.Down(CountryPx(kSignHeight));
    if (page.full) page.Down(CountryPx(kSignsGap));
}

// The full layout moves by fixed amounts, whatever the text's length: with lines of 20 pixels, 60
// + 5 down to the requirements heading, then 8 + 20 past it, 93 in all. The compact layout has no
// such heading and moves by the text's measured height.
void CZorvatCountryInfoFillerCmd::AddTextA(Page& page, const CountryInfoData& data) {
    CGUITextField& text = page.Text(0, kTextALines * page.height);
    if (CGUIText* label = text.GetLabel()) label->SetSingleLine(false);
    text.SetLabelText(data.countryText1);
    int32_t step = page.height;
    if (page.full) {
        page.Down(kTextAStepLines * page.height + CountryPx(kTextAGap));
        CGUITextField& requirements = page.Text(kRequirementsText, page.height);
        if (CGUIText* label = requirements.GetLabel()) label->SetSingleLine(true);
        page.Down(CountryPx(kRequirementsGap));
    } else {
        // Measured after wrapping was allowed and the text was set, as both decide the height.
        step = MeasuredHeight(text);
        text.SetHeight(step);
    }
    page.Down(step);
}

// Places the pictures in one row without wrapping, so the third one starts 84 pixels right of x0.
// The icon values are used directly as image IDs. The space below is added even when the list is
// empty: 48 pixels in the full layout, 32 in the compact one.
void CZorvatCountryInfoFillerCmd::AddRequirements(Page& page, const CountryInfoData& data) {
    for (auto icon = data.equipmentIcons.Begin(); icon.IsValid(); icon.Next()) {
        const auto image = static_cast<int32_t>(icon.Get());
        new CGUIImage(page.x, page.y, CountryPx(kPictureSize), CountryPx(kPictureSize), image, page.content, 0, false);
        // This picture alone carries a text, the country's alcohol limit, in a small field laid
        // over its lower part.
        if (image == kAlcoholImage) {
            auto* limit = new CGUITextField(page.x, page.y + CountryPx(kAlcoholTextY), CountryPx(kPictureSize),
                                            CountryPx(kAlcoholTextHeight), data.alcoholLimit, page.content, 0, 0);
            StyleBoxText(*limit, kAlcoholFont, kAlcoholFontSize, kAlcoholColour);
            if (CGUIText* label = limit->GetLabel()) label->SetYOffset(CountryPx(1));
        }
        page.x += CountryPx(kPictureStep);
    }
    page.x = page.x0;
    page.Down(CountryPx(page.full ? kPicturesGapFull : kPictureSize));
}

// The field starts seven lines high and is then cut to the measured text. With lines of 20 pixels
// it starts at 140; a text measuring 60 leaves both the field and the move down at 60.
void CZorvatCountryInfoFillerCmd::AddTextB(Page& page, const CountryInfoData& data) {
    CGUITextField& text = page.Text(0, kTextBLines * page.height);
    if (CGUIText* label = text.GetLabel()) label->SetSingleLine(false);
    text.SetLabelText(data.countryText2);
    const int32_t height = MeasuredHeight(text);
    text.SetHeight(height);
    page.Down(height);
}
