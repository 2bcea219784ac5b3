#pragma once
// A subject that notifies its observers, newest first. Observers are not owned.
#include "foundation/errors/ObserverList.h"

class CGUIObserver;
class CGUIString;

class CGUISubject {
public:
    CGUISubject() = default;
    virtual ~CGUISubject();
    CGUISubject(const CGUISubject&) = delete;
    CGUISubject& operator=(const CGUISubject&) = delete;

    // Null logs an error and throws CGUIException. An observer may be added twice.
    virtual void AddObserver(CGUIObserver* observer);
    // Removes the most recently added entry of observer; false when there is none.
    virtual bool RemoveObserver(CGUIObserver* observer);
    // Observers get the text's Latin-1 form (characters above U+00FF dropped).
    virtual void NotifyObservers(const CGUIString& text);
    virtual void NotifyObservers(const char* text);
    virtual void NotifyObservers();

protected:
    ObserverList observers_;
};
