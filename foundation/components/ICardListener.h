#pragma once
// Listener of the hardware abstraction library's storage-card notifications.

class ICardListener {
public:
    virtual ~ICardListener() = default;
    virtual void OnCardChanged() = 0;
};
