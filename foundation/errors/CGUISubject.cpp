#include "foundation/errors/CGUISubject.h"

#include "foundation/errors/CGUIObserver.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"

namespace {
constexpr char kAddNullObserver[] = "CGUISubject::AddObserver: Trying to add NULL pointer.\n";
}

CGUISubject::~CGUISubject() = default;

void CGUISubject::AddObserver(CGUIObserver* observer) {
    if (observer == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", kAddNullObserver);
    observers_.PushFront(observer);
}

bool CGUISubject::RemoveObserver(CGUIObserver* observer) { return observers_.RemoveFirst(observer); }

void CGUISubject::NotifyObservers(const CGUIString& text) {
    const std::unique_ptr<char[]> latin1 = text.ToLatin1Alloc();
    ObserverList::Iterator it(observers_);
    while (CGUIObserver* observer = it.Next()) observer->OnNotification(latin1.get());
}

void CGUISubject::NotifyObservers(const char* text) {
    ObserverList::Iterator it(observers_);
    while (CGUIObserver* observer = it.Next()) observer->OnNotification(text);
}

void CGUISubject::NotifyObservers() {
    ObserverList::Iterator it(observers_);
    while (CGUIObserver* observer = it.Next()) observer->OnNotification();
}
