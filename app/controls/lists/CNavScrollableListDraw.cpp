// Row backgrounds under the first four visible entries, and the clipping of the children.
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kNavScrollableListDrawRowOpaque = 255;

}  // namespace

int32_t CNavScrollableList::RowImageHeight(int32_t index) const {
    const int32_t image = rowImages_[static_cast<size_t>(index)];
    return IsDrawableImage(image) ? CGfxWrap::GetInstance()->GetImgHeight(image) : 0;
}

bool CNavScrollableList::HandleDraw(const CGUIRect& area) {
    if (!PrepareDraw()) return true;
    CGUIRect clip;
    if (ClipForDraw(area, clip)) DoDraw();
    // Entries stay clear of the part of a taller last-row image below the middle rows.
    const int32_t lift =
        ScaledPixelsY(RowImageHeight(kLastRow)) - ScaledPixelsY(RowImageHeight(kMiddleRow));
    CGUIRect children(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), FixSub(GetAbsoluteBottom(), lift));
    children.Intersect(area);
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx || !children.Overlaps(gfx->GetInvalidatedRect())) return true;
    gfx->SetCliprect(children);
    DrawChildren(children);
    return true;
}

bool CNavScrollableList::DoDraw() {
    int32_t count = 0;
    while (count < kShownRows && GetEntry(firstVisible_ + count)) ++count;
    // A list that scrolls past its end may hold every entry above its window (a complex
    // list's only result stands in its header): nothing to draw, and nothing wrong.
    const bool allAbove = scrollPastEnd_ && firstVisible_ > 0 && firstVisible_ == GetNumberOfEntries();
    if (count == 0) {
        if (!allAbove) LogControlError("CNavScrollableList::DoDraw: Wrong number of visible entries.\n");
    } else {
        for (int32_t row = 0; row < count; ++row) DrawRow(row, count, GetEntry(firstVisible_ + row));
    }
    if (layout_ == kBarTop) {
        if (pageText_) pageText_->Draw();
        if (labelText_) labelText_->Draw();
    }
    return true;
}

void CNavScrollableList::DrawRow(int32_t row, int32_t count, CGUIObject* entry) {
    int32_t place = kMiddleRow;
    if (count == 1) {
        place = kOnlyRow;
    } else if (row == 0) {
        place = kFirstRow;
    } else if (row == count - 1) {
        place = kLastRow;
    }
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    const bool isPressed =
        pressed && (pressed == entry ||
                    (entry->IsCompositeObject() && static_cast<CGUICompositeObject*>(entry)->ContainsObject(pressed)));
    const int32_t state = isPressed ? kPressedRow : (entry->IsGrayedOut() ? kGrayedRow : kNormalRow);
    // Offsets stack the unscaled heights of the normal first and middle images.
    int32_t offset = 0;
    if (row > 0) offset = (RowImageHeight(kFirstRow) + (row - 1) * RowImageHeight(kMiddleRow)) << 16;
    const int32_t image = rowImages_[static_cast<size_t>(state * 4 + place)];
    if (!IsDrawableImage(image)) return;
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    gfx.BlitImg(image, GetAbsXPos(), FixAdd(GetAbsoluteY(), offset), ScaledPixelsX(gfx.GetImgWidth(image)),
                ScaledPixelsY(gfx.GetImgHeight(image)), true, kNavScrollableListDrawRowOpaque);
}
