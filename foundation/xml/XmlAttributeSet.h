#pragma once
// The attributes of one element in insertion order: a ring closed by a sentinel.
// The set owns its attributes.
#include <memory>
#include <string_view>

#include "foundation/xml/XmlAttribute.h"

class XmlAttributeSet {
public:
    XmlAttributeSet();
    ~XmlAttributeSet();
    XmlAttributeSet(const XmlAttributeSet&) = delete;
    XmlAttributeSet& operator=(const XmlAttributeSet&) = delete;

    // Links at the end and takes it over.
    void Add(std::unique_ptr<XmlAttribute> attribute);
    // Unlinks and hands back; null (and nothing changes) when it is not in this set.
    std::unique_ptr<XmlAttribute> Remove(XmlAttribute* attribute);

    XmlAttribute* First() const { return XmlAttribute::FromLink(sentinel_.next); }  // null when empty
    XmlAttribute* Last() const { return XmlAttribute::FromLink(sentinel_.prev); }   // null when empty
    XmlAttribute* Find(std::wstring_view name) const;

private:
    XmlAttributeLink sentinel_;
};
