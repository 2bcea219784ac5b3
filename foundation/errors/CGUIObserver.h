#pragma once
// Observer of a CGUISubject; both notifications do nothing unless overridden.

class CGUIObserver {
public:
    virtual ~CGUIObserver() = default;
    virtual void OnNotification(const char* text);
    virtual void OnNotification();
};
