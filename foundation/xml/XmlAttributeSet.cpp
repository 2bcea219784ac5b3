#include "foundation/xml/XmlAttributeSet.h"

XmlAttributeSet::XmlAttributeSet() {
    sentinel_.sentinel_ = true;
    sentinel_.next_ = &sentinel_;
    sentinel_.prev_ = &sentinel_;
}

XmlAttributeSet::~XmlAttributeSet() {
    while (XmlAttribute* first = First()) Remove(first);  // the returned owner deletes it
}

void XmlAttributeSet::Add(std::unique_ptr<XmlAttribute> attribute) {
    if (!attribute) return;
    XmlAttribute* a = attribute.release();
    a->next_ = &sentinel_;
    a->prev_ = sentinel_.prev_;
    sentinel_.prev_->next_ = a;
    sentinel_.prev_ = a;
}

std::unique_ptr<XmlAttribute> XmlAttributeSet::Remove(XmlAttribute* attribute) {
    for (XmlAttribute* a = sentinel_.next_; a != &sentinel_; a = a->next_) {
        if (a != attribute) continue;
        a->prev_->next_ = a->next_;
        a->next_->prev_ = a->prev_;
        a->next_ = nullptr;
        a->prev_ = nullptr;
        return std::unique_ptr<XmlAttribute>(a);
    }
    return nullptr;
}

XmlAttribute* XmlAttributeSet::First() const {
    return sentinel_.next_ == &sentinel_ ? nullptr : sentinel_.next_;
}

XmlAttribute* XmlAttributeSet::Last() const {
    return sentinel_.prev_ == &sentinel_ ? nullptr : sentinel_.prev_;
}

XmlAttribute* XmlAttributeSet::Find(std::wstring_view name) const {
    for (XmlAttribute* a = sentinel_.next_; a != &sentinel_; a = a->next_) {
        if (a->name_.Equals(name)) return a;
    }
    return nullptr;
}
