#pragma once
// The map layer of one display (see IMapLayer): owns its drawing context, the sky panorama
// and a reference to the name source; the style sheet belongs to the map level.
#include "engine/render/map/DrawType.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/map/LabelTextCache.h"
#include "engine/render/style/RoadShields.h"

class MapLayer final : public IMapLayer {
public:
    MapLayer();
    ~MapLayer() override;
    MapLayer(const MapLayer&) = delete;
    MapLayer& operator=(const MapLayer&) = delete;

    int BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect, const IProjection& projection,
                  bool forceComplex) override;
    int EndDraw(IBitmapContext& target) override;
    void SetDayMode(bool day) override;
    void ClearBackground() override;
    void DrawSky() override;
    int FlushLabels() override;
    void SetSkyPanorama(const IBitmapContextFPtr& panorama) override;
    void DrawPendingPolyline(uint32_t pass, bool clear) override;
    int DrawLineLabel(int32_t nameId, const ScreenPoint* points, size_t count, uint32_t styleClass) override;
    int DrawPointLabel(int32_t nameId, ScreenPoint anchor, platform::gdi::Point offset, uint32_t styleClass,
                       const platform::gdi::LogFont* font, uint32_t textColour, uint32_t haloColour,
                       std::vector<std::wstring>* texts, bool* sameText) override;
    int DrawRouteNumberShield(int32_t nameId, const ScreenPoint* points, size_t count, int32_t country,
                              uint32_t roadClass) override;
    int32_t GetDrawType() const override { return drawType_; }
    void SetNameSource(const IMapDataAccessPtr& source) override;
    const IMapDataAccessPtr& GetNameSource() const override { return nameSource_; }
    void SetStyleSheet(MapStyleSheet* sheet) override;
    MapStyleSheet* GetStyleSheet() const override { return sheet_; }
    void SetBackgroundPending(bool pending) override { backgroundPending_ = pending; }
    float GetScale() const override;
    PolylineAccumulator* GetPolylineAccumulator() override;
    MapDrawOptionsPtr GetDrawOptions() const override;
    const ScreenRect* GetViewRect() const override;
    kit::KitTarget* GetKitTarget() const override;
    kit::KitVertexBuffer* GetVertexBuffer() const override;
    const kit::KitMatrix& GetMatrix() const override;
    const kit::KitVector& GetVector() const override;
    IDrawingContext* GetDrawingContext() const override { return context_.Get(); }

    // ILabelLayer and IBatchLayer.
    platform::gdi::HDC GetDeviceContext() override;
    const IProjection* GetProjection() const override;
    bool AreArrowsEnabled() const override;
    void DrawBatch(uint16_t lineClass, uint32_t pass, uint16_t kind, const std::vector<ScreenPoint>& points) override;

private:
    MapDrawResources* Resources() const;
    // The display text of a name (its full text when the plain one is empty or a route
    // number list); false when the name cannot be read.
    bool LabelText(int32_t nameId, std::wstring& text);
    // Points tilted onto the screen in the 3-D view; false when fewer than two remain.
    bool ScreenPoints(const ScreenPoint* points, size_t count, std::vector<ScreenPoint>& out);
    bool DrawPanorama(int32_t rows);
    void DrawGradient(int32_t rows);

    bool labelsPending_ = true;
    bool skyPending_ = true;
    bool backgroundPending_ = true;
    IMapDataAccessPtr nameSource_;
    IDrawingContextPtr context_;
    IBitmapContextFPtr skyPanorama_;
    MapStyleSheet* sheet_ = nullptr;
    int32_t drawType_ = eDT_First;
    std::vector<ScreenPoint> tilted_;  // label points tilted onto the screen, reused
    std::wstring labelText_;  // the name of the label being placed, reused
    LabelTextCache labelTexts_;  // of nameSource_
    // A full name (a shield's, or a label's that stands in for its plain one), a shield's
    // picked numbers and working texts, reused.
    std::wstring shieldFullName_;
    ShieldNumbers shieldNumbers_;
    ShieldScratch shieldScratch_;
};
