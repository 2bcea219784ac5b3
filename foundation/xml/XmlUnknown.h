#pragma once
// Markup the parser does not model (document types, CDATA, processing instructions):
// its value is everything between "<" and the next ">".
#include <string_view>

#include "foundation/xml/XmlNode.h"

class XmlUnknown : public XmlNode {
public:
    XmlUnknown() : XmlNode(XmlNodeType::Unknown) {}
    explicit XmlUnknown(std::wstring_view value) : XmlNode(XmlNodeType::Unknown) { SetValue(value); }

    std::unique_ptr<XmlNode> Clone() const override;
    void PrintTo(XmlOutput& out, int depth) const override;
    void StreamOut(XmlString& target) const override;
    const wchar_t* Parse(const wchar_t* p, XmlParsingData* data) override;
    // Parse over either kind of text the parser reads (see XmlParsing.h).
    template <class Char>
    const Char* ParseFrom(const Char* p, XmlParsingDataOf<Char>* data);
};
