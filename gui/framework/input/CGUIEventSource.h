#pragma once
// Where the main loop takes its input events from. One source is active at a time: it
// registers itself while it lives.
class CGUIEvent;

class CGUIEventSource {
public:
    // The active source, or none.
    static CGUIEventSource* GetInstance();

    CGUIEventSource(const CGUIEventSource&) = delete;
    CGUIEventSource& operator=(const CGUIEventSource&) = delete;
    virtual ~CGUIEventSource();

    // The next pending event, or none; the caller deletes it.
    virtual CGUIEvent* GetNextEvent() = 0;

protected:
    // Becomes the active source.
    CGUIEventSource();
};
