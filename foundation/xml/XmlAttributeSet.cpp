/*
 * Keeps an element's attributes in an owning doubly linked list whose two end pointers are both
 * null when it is empty. Add takes the raw pointer out of its unique_ptr, Remove wraps it again,
 * and the destructor deletes what is left. Add does not compare names, so a caller that wants them
 * unique has to call Find first.
 */
#include "foundation/xml/XmlAttributeSet.h"

XmlAttributeSet::~XmlAttributeSet() {
    for (XmlAttribute* a = first_; a != nullptr;) {
        std::unique_ptr<XmlAttribute> owned(a);  // the list's links are owning
        // Must advance before owned goes out of scope, which deletes the node Next() reads from.
        a = a->Next();
    }
}

void XmlAttributeSet::Add(std::unique_ptr<XmlAttribute> attribute) {
    if (!attribute) return;
    XmlAttribute* a = attribute.release();
    XmlAttributeLink* link = a;
    link->next = nullptr;
    link->prev = last_;
    if (last_ != nullptr) {
        static_cast<XmlAttributeLink*>(last_)->next = a;
    } else {
        first_ = a;
    }
    last_ = a;
}

std::unique_ptr<XmlAttribute> XmlAttributeSet::Remove(XmlAttribute* attribute) {
    for (XmlAttribute* a = first_; a != nullptr; a = a->Next()) {
        // Only members are dereferenced, so a null or foreign pointer simply matches nothing.
        if (a != attribute) continue;
        XmlAttributeLink* link = a;
        if (link->prev != nullptr) {
            link->prev->next = link->next;
        } else {
            first_ = XmlAttribute::FromLink(link->next);
        }
        if (link->next != nullptr) {
            link->next->prev = link->prev;
        } else {
            last_ = XmlAttribute::FromLink(link->prev);
        }
        link->next = nullptr;
        link->prev = nullptr;
        return std::unique_ptr<XmlAttribute>(attribute);
    }
    return nullptr;
}

XmlAttribute* XmlAttributeSet::Find(std::wstring_view name) const {
    for (XmlAttribute* a = First(); a != nullptr; a = a->Next()) {
        // Names of one element mostly differ in length or first letter: no call for those.
        const std::wstring_view candidate = a->name_.view();
        // The sizes are equal by the time first letters are compared, so a non-empty name
        // guarantees candidate[0] exists.
        if (candidate.size() != name.size() || (!name.empty() && candidate[0] != name[0])) continue;
        if (a->name_.Equals(name)) return a;
    }
    return nullptr;
}
