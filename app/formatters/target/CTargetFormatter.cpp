/*
 * Describes a target in at most a given number of text lines, from the most specific to the
 * country. GetEntries stores the caller's list and the limit in the object, and the steps after it
 * append through Add, whose result says whether there is room for another line. The current
 * position has its own short form; other targets get a heading followed by the address lines. The
 * line builders only compose text from the target's ancestors and return an empty string when
 * there is nothing to show, which the callers skip.
 */
#include "app/formatters/target/CTargetFormatter.h"

#include "app/formatters/target/FixedNumberText.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/lists/StringList.h"
#include "foundation/localisation/CGUILocalisationHandler.h"

namespace {

constexpr int kHomeKind = 1;
constexpr int kCurrentPositionKind = 2;

// Element kinds of a result chain.
constexpr int kCountry = 0;
constexpr int kFederalState = 2;
constexpr int kPostalCode = 5;
constexpr int kPlaceLevel6 = 6;
constexpr int kPlaceLevel7 = 7;
constexpr int kPlace8 = 8;
constexpr int kPlace9 = 9;
constexpr int kKind10 = 10;
constexpr int kKind11 = 11;
constexpr int kKind12 = 12;
constexpr int kPoi = 15;
constexpr int kBelowPlace16 = 16;
constexpr int kBelowPlace17 = 17;

// For this country id the postal code or number part comes before the name; for any other id, 0
// for unknown included, it comes after.
constexpr int kNumberFirstCountry = 49;

constexpr int kCurrentPositionTextId = 340;
constexpr int kNoPositionTextId = 341;
constexpr int kHomeTextId = 342;

// The line that held the coordinates had room for 32 characters with its terminator.
constexpr size_t kCoordinateBuffer = 32;

constexpr char kNonEmptyList[] = "CTargetFormatter::GetEntries: Got a non-empty list to be filled.\n";

// A null pointer becomes an empty view, so the code below has to test for emptiness only.
std::wstring_view Text(const wchar_t* text) { return text == nullptr ? std::wstring_view() : std::wstring_view(text); }

// first, then the separator and second when second is not empty.
std::wstring Joined(std::wstring_view first, std::wstring_view separator, std::wstring_view second) {
    std::wstring line;
    line.reserve(first.size() + separator.size() + second.size());
    line.append(first);
    if (!second.empty()) line.append(separator).append(second);
    return line;
}

// "Long: %f, Lat: %f", cut to the line's buffer.
std::wstring CoordinateText(const GeoPoint& position) {
    std::wstring text = L"Long: " + FixedNumberText(position.x, 6, 0, 400) + L", Lat: " +
                        FixedNumberText(position.y, 6, 0, 400);
    // One place is kept for the terminator, which leaves 31 characters. Longitude 113.404000 with
    // latitude 52.520000 makes 32, so the last digit is dropped.
    if (text.size() > kCoordinateBuffer - 1) text.resize(kCoordinateBuffer - 1);
    return text;
}

// The blank follows a non-empty first part even when the second is empty.
std::wstring BlankAfterFirst(std::wstring_view first, std::wstring_view second) {
    std::wstring line;
    line.reserve(first.size() + 1 + second.size());
    line.append(first);
    if (!first.empty()) line += L' ';
    line.append(second);
    return line;
}

}  // namespace

CTargetFormatter::CTargetFormatter(ITargetPtr target) : target_(std::move(target)) {}

CTargetFormatter::~CTargetFormatter() = default;

// Gives 0 when the target, its country element, the attributes or the code is missing.
int CTargetFormatter::CountryId() const {
    if (!target_) return 0;
    const GeoResultPtr country = GeoResult::FindAncestor(target_->GetSearchResult(false), kCountry);
    ResultAttributes* attributes = country ? country->GetAttributes() : nullptr;
    int32_t id = 0;
    if (attributes == nullptr || !attributes->GetInt(ResultAttributes::kCountryCode, id)) return 0;
    return id;
}

// Appends first and compares afterwards, so there must be room on entry. False means that the list
// is now full, not that the line was refused: with a limit of 3, the third call adds its line and
// returns false.
bool CTargetFormatter::Add(const std::wstring& line) {
    current_->PushBack(WStringToGUIString(line));
    return current_->GetCount() < maxLines_;
}

// Uses target_ unchecked, relying on GetEntries having returned early for a null target. The view
// borrows the target's characters and copies nothing.
std::wstring_view CTargetFormatter::Name(int kind) const { return Text(target_->GetAncestorName(kind)); }

void CTargetFormatter::GetEntries(StringList& list, int maxLines) {
    // The list has to start empty because its count serves both as the number of lines written and
    // as the sign that no heading exists yet.
    if (list.GetCount() != 0) throw CGUITrace::GetInstance().LogError("ERROR: ", kNonEmptyList);
    current_ = &list;
    maxLines_ = maxLines;
    if (!target_ || maxLines <= 0) return;
    const int kind = target_->GetKind();
    if (kind == kCurrentPositionKind) {
        AddCurrentPosition();
        return;
    }
    // Set before any address line is built, since PlaceLine and StreetLine choose their word order
    // by it.
    countryId_ = CountryId();
    if (kind == kHomeKind && !Add(LocalisedText(kHomeTextId))) return;
    const std::wstring_view name = Text(target_->GetName());
    // A home target already has its heading in the list, so its own name is left out.
    if (list.GetCount() == 0 && !name.empty()) {
        // A target with a comment is marked with a star: "Office" becomes "*Office".
        const bool favourite = !Text(target_->GetComment()).empty();
        if (!Add(favourite ? Joined(L"*", L"", name) : std::wstring(name))) return;
    }
    AddAddress();
}

void CTargetFormatter::AddCurrentPosition() {
    if (!Add(LocalisedText(kCurrentPositionTextId))) return;
    GeoPoint position;
    // The result of Add is not needed, as this is the last line of the form.
    Add(target_->GetPosition(&position) ? CoordinateText(position) : LocalisedText(kNoPositionTextId));
}

bool CTargetFormatter::AddAddress() {
    // The first kind present decides, even if its text is empty: a target with a kPoi ancestor
    // that has no name gets no place line instead.
    if (target_->HasAncestor(kPoi)) {
        const std::wstring_view poi = Name(kPoi);
        if (!poi.empty() && !Add(std::wstring(poi))) return false;
    } else if (target_->HasAncestor(kPlace8) || target_->HasAncestor(kPlace9)) {
        const std::wstring place = PlaceLine();
        if (!place.empty() && !Add(place)) return false;
    } else if (target_->HasAncestor(kKind10)) {
        const std::wstring_view name = Name(kKind10);
        if (!name.empty() && !Add(std::wstring(name))) return false;
    }
    const std::wstring street = StreetLine();
    if (!street.empty() && !Add(street)) return false;
    const int lines = current_->GetCount();
    if (lines >= maxLines_) return false;
    // The state needs two free lines, so that the country still gets one. With a limit of 3, one
    // line used leaves room for state and country; two lines used leave only the country.
    if (maxLines_ - lines >= 2) {
        const std::wstring state = StateLine();
        if (!state.empty() && !Add(state)) return false;
    }
    const std::wstring country = CountryLine();
    return country.empty() || Add(country);
}

std::wstring CTargetFormatter::PlaceLine() const {
    std::wstring_view p = Name(kPlace8);
    if (p.empty() && target_->HasAncestor(kPlace9)) {
        // Within kPlace9 the name of kBelowPlace17 is preferred, and that of kPlace9 itself is the
        // fallback.
        p = Name(kBelowPlace17);
        if (p.empty()) p = Name(kPlace9);
    }
    if (p.empty()) return {};
    const std::wstring_view q = Name(kBelowPlace16);
    // With p "A" and a kKind11 name "B" this gives "A - B", or just "A" when that name is empty.
    if (q.empty()) return Joined(p, L" - ", Name(kKind11));
    // With p "A" and q "7" the line is "7 A" for country id 49 and "A 7" otherwise.
    return countryId_ == kNumberFirstCountry ? Joined(q, L" ", p) : Joined(p, L" ", q);
}

std::wstring CTargetFormatter::StreetLine() const {
    static constexpr int kStreetOrder[] = {kBelowPlace17, kBelowPlace16, kKind11,      kPlace8,      kPlace9,
                                           kPoi,          kKind12,       kPostalCode, kPlaceLevel7, kPlaceLevel6};
    std::wstring_view p;
    // Stops at the first kind the target has, even if its second text is empty; later kinds are
    // then not tried.
    for (int kind : kStreetOrder) {
        if (target_->HasAncestor(kind)) {
            p = Text(target_->GetAncestorSecondText(kind));
            break;
        }
    }
    std::wstring_view q = Name(kPostalCode);
    if (q.empty()) q = Name(kPlaceLevel6);
    // With p "Main" and q "12345" this gives "12345 Main" for country id 49 and "Main 12345"
    // otherwise. If both are empty the result is empty and the caller adds no line.
    return countryId_ == kNumberFirstCountry ? BlankAfterFirst(q, p) : BlankAfterFirst(p, q);
}

std::wstring CTargetFormatter::StateLine() const {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // Without a controller, or when the core is not organised by federal states, the line is empty
    // and the caller goes straight on to the country.
    if (!controller || !controller->Core().IsOrganisedByFederalStates()) return {};
    return std::wstring(Name(kFederalState));
}

std::wstring CTargetFormatter::CountryLine() const {
    const std::wstring_view name = Name(kCountry);
    // Only this exact spelling is replaced; other names pass through unchanged.
    return name == L"Usa" ? std::wstring(L"USA") : std::wstring(name);
}
