#include "foundation/xml/XmlAttributeSet.h"

XmlAttributeSet::XmlAttributeSet() {
    sentinel_.sentinel = true;
    sentinel_.next = &sentinel_;
    sentinel_.prev = &sentinel_;
}

XmlAttributeSet::~XmlAttributeSet() {
    while (XmlAttribute* first = First()) Remove(first);  // the returned owner deletes it
}

void XmlAttributeSet::Add(std::unique_ptr<XmlAttribute> attribute) {
    if (!attribute) return;
    XmlAttributeLink* a = attribute.release();
    a->next = &sentinel_;
    a->prev = sentinel_.prev;
    sentinel_.prev->next = a;
    sentinel_.prev = a;
}

std::unique_ptr<XmlAttribute> XmlAttributeSet::Remove(XmlAttribute* attribute) {
    for (XmlAttributeLink* a = sentinel_.next; a != &sentinel_; a = a->next) {
        if (XmlAttribute::FromLink(a) != attribute) continue;
        a->prev->next = a->next;
        a->next->prev = a->prev;
        a->next = nullptr;
        a->prev = nullptr;
        return std::unique_ptr<XmlAttribute>(attribute);
    }
    return nullptr;
}

XmlAttribute* XmlAttributeSet::Find(std::wstring_view name) const {
    for (XmlAttribute* a = First(); a != nullptr; a = a->Next()) {
        // Names of one element mostly differ in length or first letter: no call for those.
        const std::wstring_view candidate = a->name_.view();
        if (candidate.size() != name.size() || (!name.empty() && candidate[0] != name[0])) continue;
        if (a->name_.Equals(name)) return a;
    }
    return nullptr;
}
