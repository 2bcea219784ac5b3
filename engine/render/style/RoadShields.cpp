/*
 * Works out what a road's shield shows: its number text, and the prefix and colours that belong to
 * its country and road class. PickShieldNumbers drives the work: for each class it tries, it takes
 * a prefix from the style table or the state list, copies the full name into scratch storage and
 * lets a RouteNumberTokenizer walk the copy. Begin must come before the first GetToken, and
 * HasToken has to be checked after Begin and after each Next. The style table is the only shared
 * state and does not change once built.
 */
#include "engine/render/style/RoadShields.h"

#include <map>

#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/render/style/LabelPlacer.h"
#include "platform/gdi/GdiTypes.h"

namespace {

using platform::gdi::Rgb;

constexpr uint32_t kBlue = Rgb(0, 0, 255);
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kGreen = Rgb(0, 128, 0);
constexpr uint32_t kYellow = Rgb(255, 200, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);

// Holds plain pointers so that the table can be constexpr; each row becomes two RoadShieldStyle
// entries under one key. A country may have only one row, since FindShieldStyle expects exactly
// its two entries side by side.
struct ShieldRow {
    int32_t country;
    const wchar_t* firstPrefix;
    uint32_t firstBackground, firstText;
    const wchar_t* secondPrefix;
    uint32_t secondBackground, secondText;
};

// Both shield kinds of each country, in the table's order.
constexpr ShieldRow kShieldRows[] = {
    {17, L"A", kBlue, kWhite, L"B", kYellow, kBlack},     {19, L"", kGreen, kWhite, L"", kBlue, kYellow},
    {4, L"A", kBlue, kWhite, L"S", kBlue, kWhite},        {45, L"A", kRed, kWhite, L"", kBlue, kWhite},
    {24, L"A", kGreen, kWhite, L"SS", kBlue, kWhite},     {16, L"A", kRed, kWhite, L"N", kRed, kWhite},
    {26, L"A", kBlue, kWhite, L"", kBlue, kWhite},        {32, L"A", kRed, kWhite, L"N", kRed, kWhite},
    {2, L"CG", kGreen, kWhite, L"CS", kGreen, kWhite},    {6, L"E", kBlue, kWhite, L"N", kWhite, kBlack},
    {12, L"", kYellow, kBlack, L"", kWhite, kBlack},      {48, L"M", kBlue, kWhite, L"A", kGreen, kYellow},
    {15, L"", kRed, kWhite, L"", kYellow, kBlack},        {23, L"M", kBlue, kWhite, L"N", kGreen, kYellow},
    {28, L"A", kBlue, kWhite, L"N", kRed, kWhite},        {33, L"A", kRed, kWhite, L"N", kYellow, kBlack},
    {34, L"E", kGreen, kWhite, L"", kWhite, kBlack},      {36, L"A", kBlue, kWhite, L"Ip", kRed, kWhite},
    {39, L"A", kGreen, kWhite, L"Ss", kBlue, kWhite},     {43, L"A", kBlue, kWhite, L"N", kRed, kWhite},
    {44, L"E", kGreen, kWhite, L"", kBlue, kWhite},       {20, L"", kBlack, kBlack, L"", kBlack, kBlack},
    {10, L"HWY", kWhite, kBlack, L"AUT", kWhite, kBlack}, {49, L"I", kBlue, kWhite, L"US", kWhite, kBlack},
    {62, L"A", kBlue, kWhite, L"C", kWhite, kBlack},      {63, L"", kBlue, kWhite, L"", kWhite, kBlack},
    {1, L"A", kBlue, kWhite, L"SH", kYellow, kBlack},     {7, L"A", kBlue, kWhite, L"M", kYellow, kBlack},
    {8, L"A", kBlue, kWhite, L"", kBlue, kWhite},         {9, L"A", kGreen, kWhite, L"", kBlue, kWhite},
    {11, L"D", kRed, kWhite, L"", kBlue, kWhite},         {13, L"", kRed, kWhite, L"", kYellow, kBlack},
    {21, L"M", kGreen, kWhite, L"", kGreen, kWhite},      {25, L"A", kRed, kWhite, L"P", kBlue, kWhite},
    {27, L"A", kRed, kWhite, L"", kYellow, kBlack},       {29, L"M", kBlue, kWhite, L"", kYellow, kBlack},
    {35, L"A", kRed, kWhite, L"S", kRed, kWhite},         {37, L"A", kGreen, kWhite, L"DN", kRed, kWhite},
    {65, L"", kBlue, kWhite, L"", kYellow, kBlack},       {41, L"D", kRed, kWhite, L"", kBlue, kWhite},
    {42, L"A", kBlue, kWhite, L"H", kBlue, kBlack},
};

// The order matters, because the first entry found wins: "CA 1 AZ" gives AZ, which stands before
// CA here.
constexpr const wchar_t* kStateAbbreviations[] = {
    L"AL", L"AK", L"AS", L"AZ", L"AR", L"CA", L"CO", L"CT", L"DE", L"DC", L"FM", L"FL", L"GA", L"GU", L"HI",
    L"ID", L"IL", L"IN", L"IA", L"KS", L"KY", L"LA", L"ME", L"MH", L"MD", L"MA", L"MI", L"MN", L"MS", L"MO",
    L"MT", L"NE", L"NV", L"NH", L"NJ", L"NM", L"NY", L"NC", L"ND", L"MP", L"OH", L"OK", L"OR", L"PW", L"PA",
    L"PR", L"RI", L"SC", L"SD", L"TN", L"TX", L"UT", L"VT", L"VI", L"VA", L"WA", L"WV", L"WI", L"WY",
};

using ShieldTable = std::multimap<int32_t, RoadShieldStyle>;

// Built on first use; read-only afterwards.
const ShieldTable& RoadShieldTable() {
    static const ShieldTable table = [] {
        ShieldTable t;
        for (const ShieldRow& row : kShieldRows) {
            // A multimap keeps equal keys in insertion order, so the first kind has to go in
            // before the second for std::next in FindShieldStyle to reach the second.
            t.emplace(row.country, RoadShieldStyle{row.firstPrefix, row.firstBackground, row.firstText});
            t.emplace(row.country, RoadShieldStyle{row.secondPrefix, row.secondBackground, row.secondText});
        }
        return t;
    }();
    return table;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

// The pointer refers into the static table, so it stays valid for later calls and the caller must
// not free it.
const RoadShieldStyle* FindShieldStyle(int32_t country, uint32_t roadClass) {
    const ShieldTable& table = RoadShieldTable();
    auto first = table.find(country);
    // The default country must keep its row in kShieldRows; without it this would still be the end
    // iterator and be dereferenced below.
    if (first == table.end()) first = table.find(kShieldDefaultCountry);
    if (roadClass == kShieldClassFirst) return &first->second;
    if (roadClass == kShieldClassSecond || roadClass == kShieldClassThird) return &std::next(first)->second;
    return nullptr;
}

std::wstring GetShieldPrefix(int32_t country, uint32_t roadClass) {
    const RoadShieldStyle* style = FindShieldStyle(country, roadClass);
    return style ? style->prefix : std::wstring();
}

ShieldColours GetShieldColours(int32_t country, uint32_t roadClass) {
    const RoadShieldStyle* style = FindShieldStyle(country, roadClass);
    return style ? ShieldColours{style->background, style->text} : ShieldColours{};
}

namespace {

// Matches capitals anywhere, even inside a word: "WALL" gives AL. The result points at a string
// literal, so PickShieldNumbers gets it without building a string.
const wchar_t* StateAbbreviationIn(const std::wstring& text) {
    if (text.size() < 2) return nullptr;
    for (const wchar_t* state : kStateAbbreviations)
        if (text.find(state) != std::wstring::npos) return state;
    return nullptr;
}

}  // namespace

std::wstring FindStateAbbreviation(const std::wstring& text) {
    const wchar_t* state = StateAbbreviationIn(text);
    return state != nullptr ? std::wstring(state) : std::wstring();
}

// Only a reference to the text is kept, so it must outlive the tokenizer. Begin may shorten it in
// place, which is why callers pass a copy they can spare.
RouteNumberTokenizer::RouteNumberTokenizer(std::wstring& text, int32_t country) : text_(text), country_(country) {}

void RouteNumberTokenizer::Begin(const std::wstring& prefix) {
    prefix_ = prefix;
    if (prefix_.empty()) {
        const wchar_t route = NameMarkers::RouteName();
        bool eRoute = false;
        // An E-route is a leading 'E' with a digit in the second or third place, so both "E45" and
        // "E 45" count.
        if (!text_.empty() && text_[0] == L'E')
            for (size_t i = 0; i < 3 && i < text_.size(); ++i) eRoute = eRoute || IsDigit(text_[i]);
        size_t from = 0;
        if (eRoute) {
            const size_t flag = text_.find(route);
            // An E-route with no route-name flag after it leaves nothing to show: the text becomes
            // empty and HasToken is false at once.
            from = flag == std::wstring::npos ? text_.size() : flag + 1;
        }
        size_t to = from;
        while (to < text_.size() && text_[to] != route && text_[to] != L'E') ++to;
        // The tail is erased first, while `from` and `to` still fit the text. Writing | for the
        // route-name flag, "E45|A7|B2" has from 4 and to 6, which leaves "A7".
        text_.erase(to);
        text_.erase(0, from);
    }
    start_ = end_ = 0;
    Next();
}

// Moves [start_, end_) to the next part that qualifies. When none is left, start_ becomes the
// text's length, which is what HasToken tests; further calls then return at once.
void RouteNumberTokenizer::Next() {
    const size_t length = text_.size();
    if (start_ == length) return;
    const wchar_t route = NameMarkers::RouteName();
    const wchar_t base = NameMarkers::BaseName();
    // end_ is on the flag that closed the last token, or 0 after Begin. The loop steps over one
    // flag before it searches, as it would otherwise find the same flag again.
    size_t a = end_;
    size_t c = 0;
    for (;;) {
        if (c == length) break;
        if (a < length && (text_[a] == route || text_[a] == base)) ++a;
        // npos is clamped to the length, so the last part, which has no closing flag, ends with
        // the text.
        c = std::min(text_.find(route, a), length);
        // The last base-name flag after a: what stands before it is not a route number.
        for (size_t f = c; f > a + 1;)
            if (text_[--f] == base) {
                // Writing | and ~ for the route-name and base-name flags, "A7|Main~A9" with prefix
                // "A" first gives "A7"; the second part starts at 3, moves to 8 behind the ~ and
                // gives "A9".
                a = f + 1;
                break;
            }
        if (prefix_.empty()) break;
        if (text_.compare(a, prefix_.size(), prefix_) == 0) {
            const size_t after = a + prefix_.size();
            if (after == length) break;
            const wchar_t next = text_[after];
            // The prefix must stand alone or lead into a number: "A" accepts "A7" and "A 7" but
            // not "Allee".
            if (next == L' ' || next == L'-' || next == L'_' || IsDigit(next)) break;
        }
        // This part did not match, so the search resumes at the flag that closed it.
        a = c;
        if (c == length) break;
    }
    start_ = a;
    end_ = c;
}

std::wstring RouteNumberTokenizer::GetToken() const {
    std::wstring token;
    GetToken(token);
    return token;
}

void RouteNumberTokenizer::GetToken(std::wstring& token) const {
    token.clear();
    if (start_ >= text_.size() || start_ == end_) return;
    token.assign(text_, start_, end_ - start_);
    // For the USA "I-80 N" loses everything through the dash, leaving "80 N", and the cut after
    // the last digit makes it "80". Canada skips the first step, so "HWY 401 E" becomes "HWY 401".
    if (country_ == kCountryUsa) {
        const size_t dash = token.find(L'-');
        if (dash != std::wstring::npos) token.erase(0, dash + 1);
    }
    if (country_ == kCountryUsa || country_ == kCountryCanada) {
        size_t last = token.size();
        while (last > 0 && !IsDigit(token[last - 1])) --last;
        // A token without a digit is kept whole instead of being cut to nothing.
        if (last > 0) token.resize(last);
    }
}

ShieldNumbers PickShieldNumbers(const std::wstring& fullName, int32_t country, uint32_t roadClass,
                                const std::function<bool(uint32_t)>& isShown) {
    ShieldScratch scratch;
    ShieldNumbers out;
    PickShieldNumbers(fullName, country, roadClass, isShown, scratch, out);
    return out;
}

void PickShieldNumbers(const std::wstring& fullName, int32_t country, uint32_t roadClass,
                       const std::function<bool(uint32_t)>& isShown, ShieldScratch& scratch, ShieldNumbers& out) {
    const bool northAmerica = country == kCountryUsa || country == kCountryCanada;
    const bool usa = country == kCountryUsa;
    const uint32_t northAmericaClasses[] = {kShieldClassFirst, kShieldClassSecond, kShieldClassThird};
    // `out` may be reused from an earlier road, so its old numbers have to go before anything is
    // appended or tested for emptiness.
    out.numbers.clear();
    out.roadClass = roadClass;
    const size_t passes = northAmerica ? 3 : 1;
    for (size_t pass = 0; pass < passes; ++pass) {
        const uint32_t cls = northAmerica ? northAmericaClasses[pass] : roadClass;
        if (northAmerica) {
            // Set before the class is known to yield a number. If no pass finds one, North
            // American roads end with 1030 here whatever class was passed in, so roadClass means
            // something only when numbers is not empty.
            out.roadClass = cls;
            if (!isShown(cls)) continue;
        }
        std::wstring& prefix = scratch.prefix;
        if (northAmerica && cls == kShieldClassThird) {
            const wchar_t* state = StateAbbreviationIn(fullName);
            // The state routes are the last pass, so leaving the loop here skips nothing.
            if (state == nullptr) break;
            prefix.assign(state);
        } else {
            // A class without a style gives an empty prefix, and Begin then narrows the name to a
            // single part instead of filtering by prefix.
            const RoadShieldStyle* style = FindShieldStyle(country, cls);
            if (style != nullptr)
                prefix.assign(style->prefix);
            else
                prefix.clear();
        }
        std::wstring& text = scratch.text;
        // Copied anew in each pass, because Begin may have cut the text down in the pass before.
        text.assign(fullName);
        RouteNumberTokenizer tokens(text, country);
        for (tokens.Begin(prefix); tokens.HasToken(); tokens.Next()) {
            tokens.GetToken(scratch.token);
            // The USA shows just the first matching number, and the break leaves only the token
            // loop. Elsewhere all matches are joined: with | as the route-name flag, "A1|A7" in
            // country 17 at class 1010 gives "A1/A7".
            if (usa) {
                out.numbers.assign(scratch.token);
                break;
            }
            if (!out.numbers.empty()) out.numbers += L'/';
            out.numbers += scratch.token;
        }
        // The first class with a number wins, so a USA name holding both "I-80" and "US-30" shows
        // "80" in the 1010 style if that class is shown, and otherwise "30" in the 1020 style if
        // that one is.
        if (!out.numbers.empty()) break;
    }
}
