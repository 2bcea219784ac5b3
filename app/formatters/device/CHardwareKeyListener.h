#pragma once
// The program's listener of the hardware keys. Made, it reads the raw-code map from the
// user settings ("/Settings/HWKeys/Key": "Function" and "Keycode") and hands it to the
// hardware library. The library then reports key functions on its own thread: the five
// navigation keys wait in a queue for the GUI thread's PopKey, the zoom keys queue their
// map command at once, and the back key goes back one dialog state on the GUI thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/components/IHardwareKeyListener.h"
#include "foundation/xml/XmlAccess.h"
#include "platform/threads/Sync.h"

class CGUICommand;

// The key-code map from the settings' Key elements: an element whose function name is
// unknown or whose code is -1 is skipped, and for a code named twice the first wins.
std::map<uint32_t, eHardwareKey> BuildHardwareKeyMap(const XmlMapList& keys);

class CHardwareKeyListener final : public IHardwareKeyListener {
public:
    // The zoom keys' map commands (CPreviousZoomLevelCmd for zoom in, CNextZoomLevelCmd for
    // zoom out), set at start-up by the library that builds them; without one the key does
    // nothing.
    using CommandMaker = CGUICommand* (*)();
    static void SetZoomCommandMakers(CommandMaker zoomIn, CommandMaker zoomOut);

    CHardwareKeyListener();
    ~CHardwareKeyListener() override = default;
    CHardwareKeyListener(const CHardwareKeyListener&) = delete;
    CHardwareKeyListener& operator=(const CHardwareKeyListener&) = delete;

    // On the library's thread.
    void OnHardwareKey(const eHardwareKey& key) override;
    // On the GUI thread: the oldest queued navigation key, or KeyFunctionNone.
    eHardwareKey PopKey();

    // Exact, case-sensitive; KeyFunctionNone for any other text.
    static eHardwareKey KeyFunctionFromName(const std::wstring& name);

private:
    void Push(eHardwareKey key);

    std::vector<eHardwareKey> queue_;
    int32_t lockDepth_ = 0;
    platform::CriticalSection lock_;
};
