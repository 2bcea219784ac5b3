#pragma once
// The map screen's three option menus (214 navigation view, 215 scrolling mode, 216
// calculate-route mode): which entries are available now, and in menu 214 the look and
// command of the route button (189). Five instances serve each menu, one per event.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUIObject;
struct MapOptionsData;

class ZorvatMapOptionsFiller : public CBaseFillerCmd {
public:
    static constexpr int32_t kNavigationMenu = 214;
    static constexpr int32_t kScrollingMenu = 215;
    static constexpr int32_t kCalculateRouteMenu = 216;
    static constexpr int32_t kRouteButton = 189;

    ZorvatMapOptionsFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    struct Entries;
    void Fill();
    static void FillNavigationMenu(const Entries& entries, const MapOptionsData& record);
    static void FillScrollingMenu(const Entries& entries, const MapOptionsData& record);
    static void FillCalculateRouteMenu(const Entries& entries, const MapOptionsData& record);
    static void SetRouteButton(CGUIObject& object, int32_t mode);
};
