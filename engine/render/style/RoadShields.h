#pragma once
// Road-number shields: the prefixes and colours of each country's two shield kinds, the
// United States' postal abbreviations, and the tokenizer that picks route numbers out of a
// road's full name. Colours are 0x00BBGGRR.
#include <cstdint>
#include <functional>
#include <string>

struct RoadShieldStyle {
    std::wstring prefix;  // may be empty
    uint32_t background = 0;
    uint32_t text = 0;
};

constexpr int32_t kShieldDefaultCountry = 17;
constexpr int32_t kCountryUsa = 49;
constexpr int32_t kCountryCanada = 10;
constexpr uint32_t kShieldClassFirst = 1010;
constexpr uint32_t kShieldClassSecond = 1020;
constexpr uint32_t kShieldClassThird = 1030;

// The country's entry for a road class (1010: the first; 1020 and 1030: the second),
// country 17's for a country without entries; null for any other class.
const RoadShieldStyle* FindShieldStyle(int32_t country, uint32_t roadClass);
std::wstring GetShieldPrefix(int32_t country, uint32_t roadClass);
struct ShieldColours;
ShieldColours GetShieldColours(int32_t country, uint32_t roadClass);

// The first abbreviation, in table order, found anywhere in the text; empty for none (and
// for a text shorter than two characters).
std::wstring FindStateAbbreviation(const std::wstring& text);

// Route numbers of one full name text: tokens are the parts between route-name flags that
// start with the prefix (followed by a space, '-', '_', a digit or the end), the part
// before a base-name flag left out. An empty prefix first narrows the text to one segment,
// skipping a leading E-route.
class RouteNumberTokenizer {
public:
    RouteNumberTokenizer(std::wstring& text, int32_t country);
    void Begin(const std::wstring& prefix);
    bool HasToken() const { return !text_.empty() && start_ < text_.size(); }
    // The USA keeps what follows the first '-'; the USA and Canada cut after the last digit.
    std::wstring GetToken() const;
    void GetToken(std::wstring& token) const;
    void Next();

private:
    std::wstring& text_;
    std::wstring prefix_;
    size_t start_ = 0;
    size_t end_ = 0;
    int32_t country_;
};

// The numbers a shield of the road shows ("/"-joined), and the road class whose style it
// takes. North America tries 1010, 1020 and the state routes of 1030 in turn while
// `isShown` admits the class; every other country looks at the given class only.
struct ShieldNumbers {
    std::wstring numbers;
    uint32_t roadClass = 0;
};
ShieldNumbers PickShieldNumbers(const std::wstring& fullName, int32_t country, uint32_t roadClass,
                                const std::function<bool(uint32_t roadClass)>& isShown);
// The same into `out`, with the working texts of `scratch`: a caller that keeps both picks
// without the heap once their storage has grown.
struct ShieldScratch {
    std::wstring prefix;
    std::wstring text;
    std::wstring token;
};
void PickShieldNumbers(const std::wstring& fullName, int32_t country, uint32_t roadClass,
                       const std::function<bool(uint32_t roadClass)>& isShown, ShieldScratch& scratch,
                       ShieldNumbers& out);
