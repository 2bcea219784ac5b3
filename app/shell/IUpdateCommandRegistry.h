#pragma once
// The view of a service that keeps lists of GUI commands per event (the controller, the map
// control manager, the Bluetooth manager, ...), as the filler registry needs it.
class CGUICommand;

class IUpdateCommandRegistry {
public:
    // Removes the command from the first list that holds it; true when found.
    virtual bool UnregisterUpdateCommand(CGUICommand* command) = 0;

protected:
    ~IUpdateCommandRegistry() = default;
};
