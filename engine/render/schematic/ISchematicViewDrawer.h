#pragma once
// The schematic view of the next manoeuvres as the GUI and the navigation core drive it: a
// primary picture (the next manoeuvre) and a secondary one (the one after it, when the
// advice offers it). The GUI sizes the pictures, gives the styles, and when notified locks,
// copies and unlocks them. The order of the operations is binding.
#include <cstdint>

#include "engine/render/schematic/Forward.h"
#include "engine/routing/events/EventSource.h"
#include "foundation/gfx/Forward.h"

class IRariDidCoreLink;

// Bits of the value the listeners receive.
constexpr int kSchematicHasSecondary = 0x1;   // bits 0 to 7: 1 when the secondary is valid
constexpr int kSchematicFirstIsType11 = 0x100;

class ISchematicViewDrawer {
public:
    // Told after every redraw of the pictures, with the value above.
    using PictureListeners = EventSource<int>;

    virtual ~ISchematicViewDrawer() = default;
    // Make the picture when it does not exist yet; true when it exists.
    virtual bool CreateMainPicture(const PictureSize& size) = 0;
    virtual bool CreateSecondaryPicture(const PictureSize& size) = 0;
    // Make the picture anew when the size differs; true when it exists.
    virtual bool ResizeMainPicture(const PictureSize& size) = 0;
    virtual bool ResizeSecondaryPicture(const PictureSize& size) = 0;
    // Enter the picture's lock (also when the answer is empty, no finished picture) and keep
    // it until the matching unlock.
    virtual IBitmapContextFPtr LockMainPicture() = 0;
    virtual IBitmapContextFPtr LockSecondaryPicture() = 0;
    virtual void UnlockMainPicture() = 0;
    virtual void UnlockSecondaryPicture() = 0;
    virtual void SetStyles(const SchematicStyle& primary, const SchematicStyle& secondary) = 0;
    // Draws the current advice again; true when the primary picture is valid.
    virtual bool Redraw() = 0;

    // The navigation core before a map change: true drops the current advice.
    virtual void ClearAdvice(bool drop) = 0;
    virtual PictureListeners& GetPictureListeners() = 0;
};

// The component over the core's link (which should implement IViewDrawerCore; any other
// link, or none, gives a drawer that never hears of advices). Null when memory is short.
ISchematicViewDrawerPtr CreateSchematicViewDrawer(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
