#pragma once
// A comment; its value is the body between "<!--" and "-->".
#include <string_view>

#include "foundation/xml/XmlNode.h"

class XmlComment : public XmlNode {
public:
    XmlComment() : XmlNode(XmlNodeType::Comment) {}
    explicit XmlComment(std::wstring_view value) : XmlNode(XmlNodeType::Comment) { SetValue(value); }

    std::unique_ptr<XmlNode> Clone() const override;
    void PrintTo(XmlOutput& out, int depth) const override;
    void StreamOut(XmlString& target) const override;
    const wchar_t* Parse(const wchar_t* p, XmlParsingData* data) override;
    // Parse over either kind of text the parser reads (see XmlParsing.h).
    template <class Char>
    const Char* ParseFrom(const Char* p, XmlParsingDataOf<Char>* data);
};
