#pragma once
// Font descriptions by small number, so map texts carry a number instead of a whole
// logical font. 0 and 1 are the built-in regular and bold fonts; registered descriptions
// get 3, 4, ... (2 is never handed out). Descriptions are compared as their 92 bytes, so
// bytes after the face name's terminator count.
#include <cstdint>
#include <map>

#include "platform/gdi/GdiTypes.h"

class FontRegistry {
public:
    FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    void ResetDefaults();
    // The number of the description; an equal description already held keeps its number.
    int32_t Register(const platform::gdi::LogFont& description);
    // Null for a number never handed out.
    const platform::gdi::LogFont* Get(int32_t id) const;
    void SetRegular(const platform::gdi::LogFont& description) { regularFont_ = description; }
    void SetBold(const platform::gdi::LogFont& description) { boldFont_ = description; }

    uint32_t GetColour1() const { return colour1_; }
    uint32_t GetColour2() const { return colour2_; }
    void SetColour1(uint32_t colour) { colour1_ = colour; }
    void SetColour2(uint32_t colour) { colour2_ = colour; }

private:
    struct BytewiseLess {
        bool operator()(const platform::gdi::LogFont& a, const platform::gdi::LogFont& b) const;
    };

    std::map<platform::gdi::LogFont, int32_t, BytewiseLess> byDescription_;
    std::map<int32_t, const platform::gdi::LogFont*> byId_;
    int32_t nextId_ = 2;
    platform::gdi::LogFont regularFont_;
    platform::gdi::LogFont boldFont_;
    uint32_t colour1_ = 0;
    uint32_t colour2_ = 0;
};
