#pragma once
// A GDI object factory that fails the first n requests (or all of them) and then asks the
// platform, counting every request and the virtual time it came at.
#include <cstdint>
#include <vector>

#include "engine/render/canvas/GdiObjectFactory.h"
#include "platform/gdi/Gdi.h"
#include "platform/time/Clock.h"

namespace rendertest {

class FailingGdiObjectFactory final : public IGdiObjectFactory {
public:
    static constexpr int kAlways = -1;
    explicit FailingGdiObjectFactory(int failures = 0) : failures_(failures) {}

    platform::gdi::HFONT CreateFont(const platform::gdi::LogFont& description) override {
        fonts.push_back(description);
        return Fail() ? nullptr : platform::gdi::CreateFontIndirectW(&description);
    }
    platform::gdi::HBRUSH CreateSolidBrush(platform::gdi::COLORREF colour) override {
        brushes.push_back(colour);
        return Fail() ? nullptr : platform::gdi::CreateSolidBrush(colour);
    }
    void FailFromNowOn(int failures) { failures_ = failures; }

    std::vector<platform::gdi::LogFont> fonts;
    std::vector<platform::gdi::COLORREF> brushes;
    std::vector<uint64_t> times;  // virtual milliseconds of every request

private:
    bool Fail() {
        times.push_back(platform::MonotonicMs());
        if (failures_ == kAlways) return true;
        if (failures_ == 0) return false;
        --failures_;
        return true;
    }
    int failures_;
};

}  // namespace rendertest
