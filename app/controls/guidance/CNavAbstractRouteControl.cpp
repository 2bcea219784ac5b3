#include "app/controls/guidance/CNavAbstractRouteControl.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"

namespace {

// Style 1 markers sit further left, so their lines start there.
constexpr int32_t kStyleOneIndent = 0x50000;
// The line leaves the marker this far below its top.
constexpr int32_t kRouteLineDrop = 0x80000;

}  // namespace

CNavAbstractRouteControl::CNavAbstractRouteControl() = default;

CNavAbstractRouteControl::CNavAbstractRouteControl(const int32_t& x, const int32_t& y, const int32_t& width,
                                                   const int32_t& height, const int32_t& lineStartX,
                                                   CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIObject(x, y, width, height, parent, objectId), lineStartX_(lineStartX) {}

CNavAbstractRouteControl::~CNavAbstractRouteControl() = default;

void CNavAbstractRouteControl::AddEntry(int32_t markerY, int32_t targetY, int32_t style) {
    entries_.push_back(Entry{markerY, targetY, style});
    InvalidateArea();
}

void CNavAbstractRouteControl::ClearEntries() {
    entries_.clear();
    InvalidateArea();
}

void CNavAbstractRouteControl::SetMarkerImages(int32_t first, int32_t second, int32_t third) {
    markers_.Replace({first, second, third});
}

void CNavAbstractRouteControl::ReadFromStream() {
    ReadControlVersion("CNavAbstractRouteControl::ReadFromStream");
    lineStartX_ = ReadControlFixedX();
    const std::array<int32_t, 3> markers{ReadControlInt(), ReadControlInt(), ReadControlInt()};
    markers_.Replace(markers);
    CGUIObject::ReadFromStream();
}

bool CNavAbstractRouteControl::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    gfx.SetForegroundColor(255, 255, 255);
    const int32_t left = GetAbsXPos();
    const int32_t top = GetAbsoluteY();
    for (const Entry& entry : entries_) {
        const int32_t indent = entry.style == 1 ? kStyleOneIndent : 0;
        gfx.Line(FixAdd(left, lineStartX_) - indent, FixAdd(FixAdd(top, entry.markerY), kRouteLineDrop), GetAbsXPosREdge(),
                 FixAdd(top, entry.targetY));
        const int32_t marker = entry.style >= 1 && entry.style <= 3 ? markers_[entry.style - 1] : 0;
        if (marker != 0) BlitAtOffset(marker, *this, 0, entry.markerY);
    }
    return true;
}
