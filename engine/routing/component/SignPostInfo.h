#pragma once
// The sign post of the coming manoeuvre as the map display shows it: the sign's texts, the
// road's country (which picks the sign colours) and the style of the road the sign belongs
// to. Two records are equal when they stand for the same sign seen from the same link;
// texts are not compared.
#include <cstdint>
#include <list>
#include <string>

struct SignpostBlock;

class SignPostInfo {
public:
    static constexpr int32_t kDefaultCountry = 17;
    static constexpr int32_t kHighwayStyle = 0;
    static constexpr int32_t kMainRoadStyle = 1;
    static constexpr int32_t kBasicStyle = 2;

    SignPostInfo() = default;
    SignPostInfo(const SignPostInfo&) = default;
    SignPostInfo& operator=(const SignPostInfo&) = default;
    virtual ~SignPostInfo() = default;

    // Back to the defaults; the extra texts stay.
    void Reset();
    // Takes over the texts and the sign link of an advice's sign-post block; a block
    // without sign (id -1) leaves the record without sign post.
    void Fill(const SignpostBlock& block);
    bool HasSign() const { return signLink != -1; }

    bool operator==(const SignPostInfo& other) const {
        return signLink == other.signLink && currentLink == other.currentLink;
    }

    std::wstring firstText;
    std::wstring secondText;
    std::list<std::wstring> extraTexts;
    int32_t country = kDefaultCountry;
    int32_t currentLink = -1;
    int32_t signLink = -1;  // -1: no sign post
    int32_t style = kBasicStyle;
};
