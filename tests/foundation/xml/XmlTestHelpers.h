#pragma once
// Small helpers shared by the XML suites.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"

namespace xmltest {

// A copy of the text in a buffer of exactly its length plus the terminator, so that
// ASan reports any read past the terminator.
inline std::unique_ptr<wchar_t[]> ExactCopy(std::wstring_view text) {
    auto buffer = std::make_unique<wchar_t[]>(text.size() + 1);
    text.copy(buffer.get(), text.size());
    buffer[text.size()] = 0;
    return buffer;
}

inline std::unique_ptr<XmlDocument> Parsed(std::wstring_view text) {
    auto document = std::make_unique<XmlDocument>();
    const auto buffer = ExactCopy(text);
    document->Parse(buffer.get(), nullptr);
    return document;
}

inline std::wstring Compact(const XmlNode& node) {
    XmlString out;
    node.StreamOut(out);
    return out.str();
}

inline XmlElement* Root(XmlDocument& document) { return document.FirstChildElement(); }

}  // namespace xmltest
