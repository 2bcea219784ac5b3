/*
 * Builds a new body for the info popup and hands it to the page view. Do runs Fill under a logging
 * guard; Fill reads the shared record, clears the page view and picks a builder by search mode and
 * then by the record's kind. Each builder first finds its parts, then fills, measures and places
 * them from top to bottom, sets the height of the content and ends in Hand. Until Hand the content
 * belongs to the builder, so a failure on the way frees it.
 */
#include "app/dialogs/fillers/CInfoPopupBodyFillerCmd.h"

#include <utility>

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/lists/CNavPageView.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/info/CInfoPopupBodyFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

// Whole pixels to the 16.16 fixed-point numbers the controls take: Px(3) is 196608. Sums of such
// values go through FixAdd.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

// Search modes of the body.
constexpr int32_t kSearchResultsMode = 2;
constexpr int32_t kPlainTextMode = 7;

// The plain text body, built in code.
constexpr int32_t kInfoBodyId = 524;
constexpr int32_t kInfoBodyWidth = 215;
constexpr int32_t kInfoBodyHeight = 1000;
constexpr int32_t kInfoTextX = 3;
constexpr int32_t kInfoTextY = 4;
constexpr int32_t kInfoTextFont = 7;

// The POI body (dialog 130).
constexpr int32_t kButtonStack = 388;
constexpr int32_t kSelectButton = 389;
constexpr int32_t kPhoneButton = 390;
constexpr int32_t kWebButton = 391;
constexpr int32_t kTextStack = 392;
constexpr int32_t kSelectText = 393;
constexpr int32_t kPhoneText = 394;
constexpr int32_t kWebText = 395;
constexpr int32_t kLongInfoText = 396;
constexpr int32_t kLongInfoGap = 3;

// The country body (dialog 131).
constexpr int32_t kSpeedLimitTitle = 398;
constexpr int32_t kSpeedLimitStack = 400;
constexpr int32_t kExtendedSpeedText = 403;
constexpr int32_t kRequirementTitle = 404;
constexpr int32_t kRequirementStack = 405;
constexpr int32_t kExtendedRequirementText = 406;
constexpr int32_t kSpeedLimitTitleText = 233;
constexpr int32_t kRequirementTitleText = 234;
constexpr int32_t kCountryGap = 3;
constexpr int32_t kRequirementTitleGap = 5;
constexpr int32_t kSpeedGroupOpenRoad = 1;
constexpr int32_t kSpeedGroupCity = 2;
constexpr int32_t kOpenRoadBoxShift = 43;
constexpr int32_t kCityBoxShift = 53;
constexpr int32_t kSpeedBoxWidth = 35;
constexpr int32_t kSpeedBoxHeight = 67;
constexpr int32_t kSpeedBoxFont = 8;
constexpr int32_t kAlcoholBoxSize = 35;
constexpr int32_t kAlcoholBoxFont = 2;
constexpr int32_t kAlcoholTextShift = 23;
constexpr uint32_t kAlcoholTextColour = 0xFFFFFF;
constexpr int32_t kAlcoholEntry = 0;

constexpr const char* kCaught = "CInfoPopupBodyFillerCmd::Do: An exception was raised.\n";
constexpr const char* kCountryCaught = "CInfoPopupBodyFillerCmd::ShowCountryInfo: An exception occurred.\n";

// An object of the wrong type counts as missing, because the cast then gives null. Fail must not
// return, since the pointer is dereferenced right after it.
template <class Object>
Object& Find(CGUIObject& in, int32_t id, const char* message) {
    auto* found = dynamic_cast<Object*>(in.GetObjectByID(id));
    if (found == nullptr) fillers::Fail(message);
    return *found;
}

// The body dialog's file; a file that cannot be read counts as missing.
std::unique_ptr<CGUIObject> LoadBody(int32_t dialogId, const char* message) {
    std::unique_ptr<CGUIObject> body;
    try {
        body.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() +
                                                                  CMyGUI::GetDialogFilename(dialogId)));
    } catch (...) {
        body.reset();
    }
    if (!body) fillers::Fail(message);
    return body;
}

// The tallest text area a field may take: the lines are split within it before they are
// measured, so a field of the dialog file never cuts a long text.
constexpr int32_t kTallestText = 32767;

// The extent is that of the text as the label has it now, so text, font and line mode must be set
// before. A field without a label measures 0.
int32_t TextHeight(CGUITextField& field) {
    int32_t width = 0;
    int32_t height = 0;
    if (CGUIText* label = field.GetLabel()) label->GetTextExtent(width, height);
    return height;
}

// The height of the field's whole text, the field still where it was.
int32_t WholeTextHeight(CGUITextField& field) {
    // The field keeps this height afterwards; callers must follow with SetHeight on the result, or
    // the field would stay 32767 pixels tall. Px(32767) still fits in 32 bits, while one pixel
    // more would not.
    field.SetHeight(Px(kTallestText));
    return TextHeight(field);
}

void SetTextColours(CGUIText& text, uint32_t colour) { text.SetTextColors(colour, colour, colour, colour); }

}  // namespace

// The parts of the POI dialog. Only content owns anything; the other pointers lead into its tree.
// Once Hand has moved content to the page view they must not be relied on any longer.
struct CInfoPopupBodyFillerCmd::PoiBody {
    std::unique_ptr<CGUIObject> content;
    CNavRepositionCompositeObject* buttons = nullptr;
    CGUIObject* selectButton = nullptr;
    CGUIObject* phoneButton = nullptr;
    CGUIObject* webButton = nullptr;
    CNavRepositionCompositeObject* texts = nullptr;
    CGUITextField* selectText = nullptr;
    CGUITextField* phoneText = nullptr;
    CGUITextField* webText = nullptr;
    CGUITextField* longInfo = nullptr;
};

// The parts of the country dialog, owned through content as in PoiBody. They are listed in the
// order in which ShowCountryInfo places them from top to bottom.
struct CInfoPopupBodyFillerCmd::CountryBody {
    std::unique_ptr<CGUIObject> content;
    CGUITextField* speedTitle = nullptr;
    CNavRepositionCompositeObject* speedLimits = nullptr;
    CGUITextField* extendedSpeed = nullptr;
    CGUITextField* requirementTitle = nullptr;
    CNavRepositionCompositeObject* requirements = nullptr;
    CGUITextField* extendedRequirements = nullptr;
};

// The static cast in the body holds because this constructor takes no other formatter type.
// Without a formatter the mode stays 0, which does no harm: Fill returns before it looks at the
// mode.
CInfoPopupBodyFillerCmd::CInfoPopupBodyFillerCmd(int32_t itemKey, int32_t objectId,
                                                 std::unique_ptr<CInfoPopupBodyFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)), itemKey_(itemKey) {
    // The formatter resolved its mode when it was made.
    if (CFormatter* own = GetFormatter()) searchMode_ = static_cast<CInfoPopupBodyFormatter*>(own)->GetMode();
}

CInfoPopupBodyFillerCmd::~CInfoPopupBodyFillerCmd() = default;

// One record for all body fillers, made at the first call. Its contents last until the next
// GetData, so texts that are needed longer have to be copied.
InfoPopupBodyData& CInfoPopupBodyFillerCmd::SharedData() {
    static InfoPopupBodyData data;
    return data;
}

void CInfoPopupBodyFillerCmd::Do() {
    fillers::RunLogged(kCaught, [this] { Fill(); });
    // RunLogged has dealt with any failure by now, so both pointers are cleared after a failed run
    // too and cannot outlive the popup they lead into.
    popup_ = nullptr;
    pageView_ = nullptr;
}

void CInfoPopupBodyFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetFormatter() == nullptr) return;
    InfoPopupBodyData& data = SharedData();
    // Without data the run ends here and the body shown so far stays in place.
    if (!GetFormatter()->GetData(data)) return;
    popup_ = fillers::FindInRoot(kPopupId);
    if (popup_ == nullptr) fillers::Fail("CInfoPopupBodyFillerCmd::Do: Pointer to pop-up is NULL.\n");
    pageView_ = &Find<CNavPageView>(*popup_, kPageViewId, "CInfoPopupBodyFillerCmd::Do: Pointer to page view is NULL.\n");
    // Comes after the record and the page view are known, so that a run which ends earlier does
    // not remove the old body.
    ClearPageView();
    switch (searchMode_) {
        case kPlainTextMode:
            ShowPlainText(data.title);
            return;
        // These modes share their bodies: the record's kind decides, not the mode. A name chain in
        // mode 2 and one in mode 5 both go to ShowPoiBody, and only the select button differs
        // there.
        case 2:
        case 3:
        case 5:
        case 6:
            switch (data.kind) {
                case InfoPopupBodyData::kPoiDetails:
                case InfoPopupBodyData::kNameChain:
                    ShowPoiBody(data);
                    return;
                case InfoPopupBodyData::kCountryRules:
                    ShowCountryBody(data);
                    return;
                default:
                    fillers::LogCaught("CInfoPopupBodyFillerCmd::Do: Invalid info type.\n");
                    return;
            }
        default:
            fillers::Fail("CInfoPopupBodyFillerCmd::Do: Unexpected search mode.\n");
    }
}

void CInfoPopupBodyFillerCmd::ClearPageView() {
    // Child 0 is the scroll bar; the content is the one after it.
    delete pageView_->GetChild(1);
    // The scroll bar may be missing, and so may its up button. The button is grayed because the
    // old content, with its scroll position, has just been removed.
    CNavScrollBar* bar = pageView_->GetScrollBar();
    if (CGUIImageButton* up = bar != nullptr ? bar->GetUpButton() : nullptr) up->SetGrayedOut(true);
}

void CInfoPopupBodyFillerCmd::Hand(std::unique_ptr<CGUIObject> content) {
    // The pointer is released only after the exchange. If the exchange throws, the unique_ptr
    // still owns the content and frees it. Callers set the content's final height before they come
    // here.
    pageView_->ExchangeContentObject(content.get());
    static_cast<void>(content.release());
}

void CInfoPopupBodyFillerCmd::ShowPlainText(const CGUIString& text) {
    std::unique_ptr<CGUICompositeObject> body(
        new CGUICompositeObject(0, 0, Px(kInfoBodyWidth), Px(kInfoBodyHeight), nullptr, kInfoBodyId));
    // The field starts with the body's full 1000 pixels, which gives the text room to wrap before
    // it is measured.
    auto* field = new CGUITextField(Px(kInfoTextX), Px(kInfoTextY), Px(kInfoBodyWidth), body->GetHeight(),
                                    CGUIString(), body.get(), 0, 0);
    CGUIText* label = field->GetLabel();
    if (label == nullptr) fillers::Fail("CInfoPopupBodyFillerCmd::Do: Pointer to info body is NULL.\n");
    label->SetFont(kInfoTextFont);
    label->SetText(text);
    label->SetSingleLine(false);
    // Measured after SetSingleLine(false), so that the wrapped lines count and not just one long
    // line.
    const int32_t height = TextHeight(*field);
    field->SetHeight(height);
    // The field starts 4 pixels below the top of the body, so the body needs that much more: a
    // text of 60 pixels gives a field of 60 and a body of 64.
    body->SetHeight(FixAdd(height, Px(kInfoTextY)));
    Hand(std::move(body));
}

// All parts are found before anything is shown or filled. A dialog file that lacks one of them
// therefore fails the run as a whole, and the local body frees the loaded content.
void CInfoPopupBodyFillerCmd::ShowPoiBody(const InfoPopupBodyData& data) {
    PoiBody body;
    body.content = LoadBody(kPoiBodyDialog, "CInfoPopupBodyFillerCmd::Do: Pointer to POI body content is NULL.\n");
    CGUIObject& content = *body.content;
    body.buttons = &Find<CNavRepositionCompositeObject>(
        content, kButtonStack, "CInfoPopupBodyFillerCmd::Do: Pointer to button reposition object is NULL.\n");
    constexpr const char* kMissingButton =
        "CInfoPopupBodyFillerCmd::Do: At least one pointer to a button of the body is NULL.\n";
    // The buttons are searched for inside their stack, not in the whole dialog, so one placed
    // outside the stack counts as missing. The text fields below follow the same rule.
    body.selectButton = &Find<CGUIObject>(*body.buttons, kSelectButton, kMissingButton);
    body.phoneButton = &Find<CGUIObject>(*body.buttons, kPhoneButton, kMissingButton);
    body.webButton = &Find<CGUIObject>(*body.buttons, kWebButton, kMissingButton);
    body.texts = &Find<CNavRepositionCompositeObject>(
        content, kTextStack, "CInfoPopupBodyFillerCmd::Do: Pointer to text reposition object is NULL.\n");
    constexpr const char* kMissingText =
        "CInfoPopupBodyFillerCmd::Do: At least one pointer to the associated text of a button of the body is NULL.\n";
    body.selectText = &Find<CGUITextField>(*body.texts, kSelectText, kMissingText);
    body.phoneText = &Find<CGUITextField>(*body.texts, kPhoneText, kMissingText);
    body.webText = &Find<CGUITextField>(*body.texts, kWebText, kMissingText);
    body.longInfo = &Find<CGUITextField>(content, kLongInfoText,
                                         "CInfoPopupBodyFillerCmd::Do: Pointer to long info text is NULL.\n");
    // A name chain needs nothing from the header, so it leaves before the cyclic control is looked
    // up and does not fail when that control is missing.
    if (data.kind == InfoPopupBodyData::kNameChain) {
        ShowTextLines(body, data.names);
        return;
    }
    auto& cyclic = Find<CNavHorizontalCyclicControl>(
        *popup_, kCyclicControlId, "CInfoPopupBodyFillerCmd::Do: Pointer to horizontal cyclic control is NULL.\n");
    CGUIString infoText;
    // The body repeats the detail text only if the header had to shorten it; otherwise infoText
    // stays empty. The line break goes in only when something follows: "Open daily" with the spare
    // text "Ring twice" gives two lines, and without it one line with no break at its end.
    if (cyclic.IsDetailTextShortened(itemKey_)) {
        infoText = cyclic.GetEntryDetailText(itemKey_);
        if (!data.spareText.IsEmpty()) infoText += "\n";
        infoText += data.spareText;
    }
    ShowPOIDetails(body, data.phone, data.webAddress, infoText);
}

void CInfoPopupBodyFillerCmd::ShowStacks(PoiBody& body) {
    body.buttons->SetInvisible(false, true);
    body.texts->SetInvisible(false, true);
}

void CInfoPopupBodyFillerCmd::StackPoiParts(PoiBody& body) {
    // A button and its text sit in two separate stacks, so both must be shown together or the rows
    // would no longer match. Stacking comes last, once it is settled which children are visible.
    if (searchMode_ == kSearchResultsMode) {
        body.selectButton->SetInvisible(false);
        body.selectText->SetInvisible(false);
    }
    body.buttons->RepositionElements();
    body.texts->RepositionElements();
}

void CInfoPopupBodyFillerCmd::ShowPOIDetails(PoiBody& body, const CGUIString& phone, const CGUIString& webAddress,
                                             const CGUIString& infoText) {
    // Has to come first: it hides the children of both stacks, and the loop and StackPoiParts then
    // show the needed ones again.
    ShowStacks(body);
    // Ties each text to its button and field. With a phone number and no web address, the phone
    // pair is shown and filled while the web pair stays hidden. The texts are held by reference,
    // which is enough as the table does not outlive the call.
    const struct {
        const CGUIString& text;
        CGUIObject* button;
        CGUITextField* field;
    } contacts[] = {{phone, body.phoneButton, body.phoneText}, {webAddress, body.webButton, body.webText}};
    for (const auto& contact : contacts) {
        if (contact.text.IsEmpty()) continue;
        contact.button->SetInvisible(false);
        contact.field->SetInvisible(false);
        contact.field->SetLabelText(contact.text);
    }
    if (!infoText.IsEmpty()) body.longInfo->SetLabelText(infoText);
    StackPoiParts(body);
    // Needs the bottom of the button stack after stacking: with the stack ending at 80 the text
    // starts at 83. The content is cut to the end of this text afterwards, so position and height
    // must both be set by then.
    body.longInfo->SetRelativeY(FixAdd(body.buttons->GetAbsoluteBottom(), Px(kLongInfoGap)));
    body.longInfo->SetHeight(WholeTextHeight(*body.longInfo));
    body.content->SetHeight(body.longInfo->GetAbsoluteBottom());
    Hand(std::move(body.content));
}

void CInfoPopupBodyFillerCmd::ShowTextLines(PoiBody& body, const StringList& lines) {
    ShowStacks(body);
    CGUIString joined;
    // A flag rather than a test for an empty result, so that an empty first line keeps its place:
    // "" and "B" give a break and then "B", while "A" and "B" give "A", a break and "B".
    bool first = true;
    for (auto line = lines.Begin(); line.IsValid(); line.Next()) {
        if (!first) joined += "\n";
        joined += line.Get();
        first = false;
    }
    if (!joined.IsEmpty()) body.longInfo->SetLabelText(joined);
    StackPoiParts(body);
    body.longInfo->SetHeight(WholeTextHeight(*body.longInfo));
    // Directly below the buttons, without the gap that ShowPOIDetails leaves. No phone or web
    // button is shown here, only the select button in search mode 2.
    body.longInfo->SetRelativeY(body.buttons->GetAbsoluteBottom());
    body.content->SetHeight(body.longInfo->GetAbsoluteBottom());
    Hand(std::move(body.content));
}

void CInfoPopupBodyFillerCmd::ShowCountryBody(const InfoPopupBodyData& data) {
    CountryBody body;
    body.content = LoadBody(kCountryBodyDialog, "CInfoPopupBodyFillerCmd::Do: Pointer to country detail is NULL.\n");
    CGUIObject& content = *body.content;
    body.speedTitle = &Find<CGUITextField>(
        content, kSpeedLimitTitle, "CInfoPopupBodyFillerCmd::Do: Pointer to the country speed limit text is NULL.\n");
    body.speedLimits = &Find<CNavRepositionCompositeObject>(
        content, kSpeedLimitStack, "CInfoPopupBodyFillerCmd::Do: Pointer to speed limit object is NULL.\n");
    body.extendedSpeed = &Find<CGUITextField>(
        content, kExtendedSpeedText, "CInfoPopupBodyFillerCmd::Do: Pointer to the extended speed limit text is NULL.\n");
    body.requirementTitle = &Find<CGUITextField>(
        content, kRequirementTitle, "CInfoPopupBodyFillerCmd::Do: Pointer to the special requirement text is NULL.\n");
    body.requirements = &Find<CNavRepositionCompositeObject>(
        content, kRequirementStack, "CInfoPopupBodyFillerCmd::Do: Pointer to special requirements object is NULL.\n");
    body.extendedRequirements = &Find<CGUITextField>(
        content, kExtendedRequirementText,
        "CInfoPopupBodyFillerCmd::Do: Pointer to the country extended special requirements text is NULL.\n");
    ShowCountryInfo(body, data);
}

void CInfoPopupBodyFillerCmd::ShowCountryInfo(CountryBody& body, const InfoPopupBodyData& data) {
    // Has its own guard, so a failure in here is logged with this message and does not reach the
    // one in Do. The content is then not handed over and is freed by ShowCountryBody. Each part
    // below is placed from the bottom of the one above it, so the order of the steps matters.
    fillers::RunLogged(kCountryCaught, [&] {
        body.speedTitle->SetLabel(kSpeedLimitTitleText);
        const bool anyLimit =
            !data.cityLimit.IsEmpty() || !data.openRoadLimit.IsEmpty() || !data.highwayLimit.IsEmpty();
        // The class decides which boxes there are and how far down their text sits. With a city
        // limit of 50, an open road limit of 90 and no highway limit, class 2 gives two boxes with
        // a shift of 53, and class 1 only the 90 with a shift of 43.
        if (data.countryClass == kSpeedGroupOpenRoad || data.countryClass == kSpeedGroupCity) {
            const bool withCity = data.countryClass == kSpeedGroupCity;
            const int32_t shift = withCity ? kCityBoxShift : kOpenRoadBoxShift;
            if (withCity && !data.cityLimit.IsEmpty()) AddSpeedLimitBox(body, data.cityLimit, shift);
            if (!data.openRoadLimit.IsEmpty()) AddSpeedLimitBox(body, data.openRoadLimit, shift);
            if (!data.highwayLimit.IsEmpty()) AddSpeedLimitBox(body, data.highwayLimit, shift);
            body.speedLimits->SetInvisible(false, false);
            body.speedLimits->SetDisabled(false, false);
            body.speedLimits->RepositionElements();
        }
        // With no limits the stack takes up no height, and the text below moves up to 3 pixels
        // under the top of the stack.
        if (!anyLimit) body.speedLimits->SetHeight(0);

        CGUITextField& extendedSpeed = *body.extendedSpeed;
        // An empty text gets height 0 but is still placed below, because the next title is
        // positioned from it.
        if (data.countryText1.IsEmpty()) {
            extendedSpeed.SetHeight(0);
        } else {
            extendedSpeed.SetLabelText(data.countryText1);
            extendedSpeed.SetHeight(WholeTextHeight(extendedSpeed));
        }
        // For a stack at 20 with a height of 67 the text starts at 20 + 67 + 3 = 90.
        extendedSpeed.SetRelativeY(
            FixAdd(FixAdd(body.speedLimits->GetAbsoluteY(), body.speedLimits->GetHeight()), Px(kCountryGap)));
        body.requirementTitle->SetLabel(kRequirementTitleText);
        // Continues the sum: a text at 90 that is 30 high puts the title at 90 + 30 + 5 = 125. The
        // text's height must be final before this.
        body.requirementTitle->SetRelativeY(
            FixAdd(FixAdd(extendedSpeed.GetAbsoluteY(), extendedSpeed.GetHeight()), Px(kRequirementTitleGap)));

        CNavRepositionCompositeObject& requirements = *body.requirements;
        for (auto icon = data.rules.Begin(); icon.IsValid(); icon.Next()) {
            const auto id = static_cast<int32_t>(icon.Get());
            // Entry 0 is no picture but the box with the alcohol limit. It must be tested first,
            // since 0 also lies within the range of image IDs and would otherwise be taken for
            // one.
            if (id == kAlcoholEntry) {
                auto* box = new CGUITextField(0, 0, Px(kAlcoholBoxSize), Px(kAlcoholBoxSize), data.alcoholLimit,
                                              nullptr, 0, 0);
                // The box is made without a parent and becomes part of the stack here; its label
                // is styled afterwards.
                requirements.AddObject(box);
                if (CGUIText* label = box->GetLabel()) {
                    label->SetFont(kAlcoholBoxFont);
                    label->SetXOffset(0);
                    label->SetYOffset(Px(kAlcoholTextShift));
                    label->SetAlignment(CGUIText::kTop, CGUIText::kCentred);
                    SetTextColours(*label, kAlcoholTextColour);
                }
            } else if (id >= kLowestImageId && id <= kHighestImageId) {
                requirements.AddObject(new CGUIImage(0, 0, id, nullptr, 0, false));
            }
        }
        requirements.SetInvisible(false, false);
        requirements.SetDisabled(false, false);
        requirements.SetRelativeY(FixAdd(
            FixAdd(body.requirementTitle->GetAbsoluteY(), body.requirementTitle->GetHeight()), Px(kCountryGap)));
        // Marked for redraw before and after stacking, so that both the old and the new area are
        // covered.
        requirements.InvalidateArea();
        requirements.RepositionElements();
        requirements.InvalidateArea();
        // A stack without any entries is folded up. The text below then starts 6 pixels under the
        // title, as the gaps above and below the stack remain.
        if (requirements.GetNumberOfChildren() == 0) requirements.SetHeight(0);

        CGUITextField& extendedRequirements = *body.extendedRequirements;
        extendedRequirements.SetLabelText(data.countryText2);
        extendedRequirements.SetHeight(WholeTextHeight(extendedRequirements));
        extendedRequirements.SetRelativeY(
            FixAdd(FixAdd(requirements.GetAbsoluteY(), requirements.GetHeight()), Px(kCountryGap)));
        // The content ends exactly with its last text, with no margin added.
        body.content->SetHeight(
            FixAdd(extendedRequirements.GetAbsoluteY(), extendedRequirements.GetHeight()));
        // Reached only if all steps above went through, so the page view never gets a
        // half-laid-out country body.
        Hand(std::move(body.content));
    });
}

// yShift is in whole pixels and is converted here. The text hangs from the top of the 67 pixel
// box, so a shift of 53 leaves 14 pixels for it and 43 leaves 24. A box without a label stays in
// the stack unstyled.
void CInfoPopupBodyFillerCmd::AddSpeedLimitBox(CountryBody& body, const CGUIString& text, int32_t yShift) {
    auto* box = new CGUITextField(0, 0, Px(kSpeedBoxWidth), Px(kSpeedBoxHeight), text, nullptr, 0, 0);
    body.speedLimits->AddObject(box);
    CGUIText* label = box->GetLabel();
    if (label == nullptr) return;
    label->SetFont(kSpeedBoxFont);
    label->SetXOffset(0);
    label->SetYOffset(Px(yShift));
    label->SetAlignment(CGUIText::kTop, CGUIText::kCentred);
    SetTextColours(*label, 0);
}
