#pragma once
// How one schematic picture is drawn. The GUI fills the integers from its settings under
// "/Settings/Map/Schematic/PrimaryParams/" and ".../SecondaryParams/" (a field's name is its
// key) and normally leaves the pictures empty. Widths and sizes are pixels, colours
// 0x00BBGGRR.
#include <cstdint>

#include "foundation/gfx/Forward.h"

struct SchematicStyle {
    int32_t arrowSize = 8;
    // Length of the arms from the centre.
    int32_t radius = 20;
    // Radius of the roundabout circle.
    int32_t raRadius = 11;
    // Below 1 no route line is drawn (entry, exit, roundabout arc).
    int32_t routeWidth = 6;
    // The other roads (first branch list, roundabout circle); below 1 none.
    int32_t allWidth = 1;
    // Roads of the second branch list; below 1 none.
    int32_t forWidth = 1;
    // Added on each side of every line; also the arrow head's outline width.
    int32_t lineBorderWidth = 2;
    uint32_t backgroundColor = 0xDEDAD5;
    uint32_t lineBorderColor = 0xFFFFFF;
    uint32_t routeColor = 0x0080FF;
    uint32_t allColor = 0xFFFFFF;
    uint32_t forColor = 0x1200FF;
    // Optional: under everything, for kind 1 (approach) and for kind 2 (reach).
    IBitmapContextFPtr backgroundPicture;
    IBitmapContextFPtr approachPicture;
    IBitmapContextFPtr reachPicture;

    // The GUI's defaults of the two pictures.
    static SchematicStyle PrimaryDefaults() { return SchematicStyle{}; }
    static SchematicStyle SecondaryDefaults() {
        SchematicStyle s;
        s.arrowSize = 5;
        s.radius = 10;
        s.raRadius = 6;
        s.routeWidth = 2;
        s.allWidth = 0;
        s.forWidth = 0;
        s.forColor = 0x0000FF;
        return s;
    }
};
