#pragma once
// The attributes of one element in insertion order: a doubly linked list. The set owns
// its attributes.
#include <memory>
#include <string_view>

#include "foundation/xml/XmlAttribute.h"

class XmlAttributeSet {
public:
    XmlAttributeSet() = default;
    ~XmlAttributeSet();
    XmlAttributeSet(const XmlAttributeSet&) = delete;
    XmlAttributeSet& operator=(const XmlAttributeSet&) = delete;

    // Links at the end and takes it over.
    void Add(std::unique_ptr<XmlAttribute> attribute);
    // Unlinks and hands back; null (and nothing changes) when it is not in this set.
    std::unique_ptr<XmlAttribute> Remove(XmlAttribute* attribute);

    XmlAttribute* First() const { return first_; }  // null when empty
    XmlAttribute* Last() const { return last_; }    // null when empty
    XmlAttribute* Find(std::wstring_view name) const;

private:
    XmlAttribute* first_ = nullptr;
    XmlAttribute* last_ = nullptr;
};
