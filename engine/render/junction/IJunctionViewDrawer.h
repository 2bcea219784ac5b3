#pragma once
// The junction view as the GUI and the navigation core drive it: a realistic picture of the
// next junction composed from the map's junction pictures. The GUI sets the size and the
// layout and fetches the picture when notified; the picture is handed out without a lock.
// The order of the operations is binding.
#include <cstdint>

#include "engine/render/junction/Forward.h"
#include "engine/routing/events/EventSource.h"
#include "foundation/gfx/Forward.h"

class IRariDidCoreLink;

// Bits of the value the listeners receive.
constexpr int kJunctionHasExtraPicture = 0x1;
constexpr int kJunctionHasView = 0x100;

class IJunctionViewDrawer {
public:
    // Told when the junction of the current advice changes, with the value above.
    using PictureListeners = EventSource<int>;

    virtual ~IJunctionViewDrawer() = default;
    // Opens the picture set when needed and makes the bitmap; true while the set is open.
    virtual bool SetPictureSize(int32_t width, int32_t height) = 0;
    // The composed picture of the current junction; empty when there is none.
    virtual IBitmapContextFPtr GetPicture() = 0;
    // False without a painter (the core was closed when the drawer was made).
    virtual bool SetLayout(const JunctionLayout& layout) = 0;

    // The navigation core around a map change: Close before, Open (false) after. Open
    // (false) does nothing before the GUI has set a size.
    virtual bool Open(bool force) = 0;
    virtual void Close() = 0;
    virtual PictureListeners& GetPictureListeners() = 0;
};

// The component over the core's link (which should implement IViewDrawerCore; any other
// link, or none, gives a drawer without pictures). Null when memory is short.
IJunctionViewDrawerPtr CreateJunctionViewDrawer(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
