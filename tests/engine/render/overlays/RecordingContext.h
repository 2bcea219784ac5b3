/*
 * Overlay tests pass this context to the code under test and afterwards inspect the list of calls.
 * The colour and width setters store their value, and Record copies the stored values with the
 * points into each entry, so an entry shows the state in force when it was drawn. Among the
 * drawing calls just the view-point forms of polygon, polyline and unscaled bitmap are kept. The
 * others leave no trace, and the projection calls report failure.
 */
#pragma once
// A drawing context that records the calls the overlays make (colours, widths, view-point
// polygons, polylines and bitmaps) and draws nothing.
#include <string>
#include <vector>

#include "engine/render/canvas/IDrawingContext.h"
#include "foundation/gfx/IBitmapContext.h"

namespace overlaytest {

// One entry type serves all three kinds. Equality covers every field, so an expected entry has to
// name the colours and the width too, even for a bitmap.
struct RecordedCall {
    enum Kind { kPolygon, kPolyline, kBitmap } kind;
    std::vector<ViewPoint> points;
    uint32_t flags = 0;
    uint32_t fillColour = 0;
    uint32_t lineColour = 0;
    int32_t lineWidth = 0;
    int32_t bitmapWidth = 0;  // bitmaps: the picture's width

    bool operator==(const RecordedCall&) const = default;
};

class RecordingContext : public IDrawingContext {
public:
    // Entries stand in drawing order. Clearing the list does not reset the colours and width,
    // which carry over to the next call.
    std::vector<RecordedCall> calls;

    // Returns copies in drawing order, so the result stays usable after the list has been cleared.
    std::vector<RecordedCall> Of(RecordedCall::Kind kind) const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& call : calls)
            if (call.kind == kind) out.push_back(call);
        return out;
    }

    // The comma expression stores the value and then answers true, so callers see each setter
    // succeed.
    bool SetLineColor(uint32_t colour) override { return lineColour_ = colour, true; }
    bool SetFillColor(uint32_t colour) override { return fillColour_ = colour, true; }
    bool SetLineWidth(int32_t pixels) override { return lineWidth_ = pixels, true; }
    // Opacity and style are accepted but not stored, so no test can check them through this class.
    bool SetOpacity(int32_t) override { return true; }
    bool SelectStyle(uint32_t) override { return true; }

    // A test that needs circles overrides the form it wants, since these do nothing.
    void DrawCircle(GeoPoint, int32_t, uint32_t) override {}
    void DrawCircle(GeoPointMicro, int32_t, uint32_t) override {}
    void DrawCircle(ViewPoint, int32_t, uint32_t) override {}
    void DrawLine(GeoPoint, GeoPoint, uint32_t) override {}
    void DrawLine(GeoPointMicro, GeoPointMicro, uint32_t) override {}
    void DrawLine(ViewPoint, ViewPoint, uint32_t) override {}
    void DrawPolyline(const GeoPoint*, size_t, uint32_t) override {}
    void DrawPolyline(const GeoPointMicro*, size_t, uint32_t) override {}
    void DrawPolyline(const ViewPoint* points, size_t count, uint32_t flags) override {
        Record(RecordedCall::kPolyline, points, count, flags);
    }
    void DrawArc(GeoPoint, uint32_t, uint32_t, int32_t, uint32_t) override {}
    void DrawArc(GeoPointMicro, uint32_t, uint32_t, int32_t, uint32_t) override {}
    void DrawArc(ViewPoint, uint32_t, uint32_t, int32_t, uint32_t) override {}
    void DrawPolygon(const GeoPoint*, size_t, uint32_t) override {}
    void DrawPolygon(const GeoPointMicro*, size_t, uint32_t) override {}
    void DrawPolygon(const ViewPoint* points, size_t count, uint32_t flags) override {
        Record(RecordedCall::kPolygon, points, count, flags);
    }
    void DrawRectangle(GeoPoint, int32_t, int32_t, uint32_t) override {}
    void DrawRectangle(GeoPointMicro, int32_t, int32_t, uint32_t) override {}
    void DrawRectangle(ViewPoint, int32_t, int32_t, uint32_t) override {}
    void DrawText(GeoPoint, const std::wstring&, int32_t, int32_t, int32_t, uint32_t) override {}
    void DrawText(GeoPointMicro, const std::wstring&, int32_t, int32_t, int32_t, uint32_t) override {}
    void DrawText(ViewPoint, const std::wstring&, int32_t, int32_t, int32_t, uint32_t) override {}
    CanvasTextSize& GetTextExtent(CanvasTextSize& out, const std::wstring&, int32_t, int32_t) override { return out; }
    // The geographic and the scaled forms answer false, so a caller that checks the result sees a
    // bitmap that was not drawn.
    bool DrawBitmap(GeoPoint, const IBitmapContextFPtr&) override { return false; }
    bool DrawBitmap(GeoPointMicro, const IBitmapContextFPtr&) override { return false; }
    bool DrawBitmapScaled(ViewPoint, const IBitmapContextFPtr&, int32_t, int32_t, float) override { return false; }
    // The centre becomes a list of one point. Record knows nothing of the picture, so its width is
    // filled in afterwards on the entry just added. A null picture gives -1, which keeps it apart
    // from the 0 of polygons and polylines.
    bool DrawBitmap(ViewPoint centre, const IBitmapContextFPtr& image, float) override {
        Record(RecordedCall::kBitmap, &centre, 1, 0);
        calls.back().bitmapWidth = image ? image->GetValidRect().Width() : -1;
        return true;
    }

    // The projections fail and leave their outputs as the caller had them. Code under test has to
    // get its view points from elsewhere for its drawing to be recorded.
    bool ProjectPoints(const GeoPoint*, size_t, ViewPoint*, size_t&, int32_t) override { return false; }
    bool ProjectPoints(const GeoPointMicro*, size_t, ViewPoint*, size_t&, int32_t) override { return false; }
    bool UnprojectPoints(const ViewPoint*, size_t, GeoPoint*, size_t&) override { return false; }
    bool UnprojectPoints(const ViewPoint*, size_t, GeoPointMicro*, size_t&) override { return false; }
    bool ProjectPoint(GeoPoint, ViewPoint&, int32_t) override { return false; }
    bool ProjectPoint(GeoPointMicro, ViewPoint&, int32_t) override { return false; }
    bool UnprojectPoint(ViewPoint, GeoPoint&) override { return false; }
    bool UnprojectPoint(ViewPoint, GeoPointMicro&) override { return false; }

    // The size is zero, so positions derived from the context's width or height collapse to the
    // origin.
    int32_t GetWidth() const override { return 0; }
    int32_t GetHeight() const override { return 0; }
    int32_t GetHorizon() const override { return 0; }
    float GetScale() const override { return 1.0f; }
    bool Is3D() const override { return false; }
    // Everything counts as visible, so nothing is left out of the record because of a visibility
    // test made here.
    bool IsVisible(GeoPoint) override { return true; }
    bool IsVisible(GeoPointMicro) override { return true; }
    bool IsVisible(ViewPoint) override { return true; }
    const CanvasDeviceScale* GetDeviceScale() const override { return nullptr; }

    bool ResetClip(bool) override { return true; }
    // Beginning and ending succeed without touching the target bitmap or emptying the list, so
    // calls from several draws add up.
    bool BeginDraw(const MapDrawOptionsPtr&, const ScreenRect&, const IProjection&) override { return true; }
    bool EndDraw(IBitmapContext&) override { return true; }
    void SetDeviceScale(platform::gdi::HDC, platform::gdi::HDC) override {}
    // The sheet is dropped, and GetStyleSheet goes on answering null after this call.
    void SetStyleSheet(const IMapStyleSheet*) override {}
    const IMapStyleSheet* GetStyleSheet() const override { return nullptr; }
    const IProjection* GetProjection() const override { return nullptr; }
    platform::gdi::HDC GetDC() const override { return nullptr; }
    kit::KitTarget* GetRenderTarget() const override { return nullptr; }
    kit::KitVertexBuffer* GetVertexBuffer() const override { return nullptr; }
    // A reference has to name an object that outlives the call, which is why the matrix and the
    // vector are members.
    const kit::KitMatrix& GetCameraRotation() const override { return matrix_; }
    const kit::KitVector& GetCameraTranslation() const override { return vector_; }
    MapDrawOptionsPtr* GetOptionsRef() override { return nullptr; }
    bool UntiltPoints(const ViewPoint*, size_t, ViewPoint*, size_t&) override { return false; }
    bool TiltSegments(const ViewPoint*, size_t, ViewPoint*, size_t&) override { return false; }

private:
    // The points are copied because the caller's array may be gone when the test looks. The
    // colours are frozen too: with fill 0xFF set, a polygon keeps 0xFF even if the fill changes
    // afterwards. A count of 0 gives an entry without points.
    void Record(RecordedCall::Kind kind, const ViewPoint* points, size_t count, uint32_t flags) {
        calls.push_back(RecordedCall{kind, std::vector<ViewPoint>(points, points + count), flags, fillColour_,
                                     lineColour_, lineWidth_, 0});
    }

    // Until a setter is called, entries carry colour 0 and width 0.
    uint32_t fillColour_ = 0;
    uint32_t lineColour_ = 0;
    int32_t lineWidth_ = 0;
    kit::KitMatrix matrix_{};
    kit::KitVector vector_{};
};

}  // namespace overlaytest
