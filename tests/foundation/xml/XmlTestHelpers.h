#pragma once
// Small helpers shared by the XML suites.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlFile.h"
#include "platform/text/TextConvert.h"

namespace xmltest {

// A copy of the text in a buffer of exactly its length plus the terminator, so that
// ASan reports any read past the terminator.
inline std::unique_ptr<wchar_t[]> ExactCopy(std::wstring_view text) {
    auto buffer = std::make_unique<wchar_t[]>(text.size() + 1);
    text.copy(buffer.get(), text.size());
    buffer[text.size()] = 0;
    return buffer;
}

// Every node and attribute with its value and position, and the document's error: two
// parses that give the same dump built the same tree.
inline void DumpNode(const XmlNode& node, std::wstring& out) {
    out += L"(" + std::to_wstring(static_cast<int>(node.Type())) + L" " + std::to_wstring(node.Row()) + L"," +
           std::to_wstring(node.Column()) + L" [" + node.Value().str() + L"]";
    if (const XmlElement* element = node.ToElement()) {
        for (const XmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
            out += L" " + a->Name().str() + L"=[" + a->Value().str() + L"]@" + std::to_wstring(a->Row()) + L"," +
                   std::to_wstring(a->Column());
        }
    }
    for (const XmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
        DumpNode(*child, out);
    }
    out += L")";
}
inline std::wstring Dump(const XmlDocument& document) {
    std::wstring out = L"error " + std::to_wstring(document.ErrorId()) + L" [" + document.ErrorDesc().str() + L"] at " +
                       std::to_wstring(document.ErrorLocation().row) + L"," +
                       std::to_wstring(document.ErrorLocation().col) + L" ";
    DumpNode(document, out);
    return out;
}

// Parses a file's bytes in place, and expects the same tree as from the bytes decoded
// to wide text first (the path every text of the tests goes too).
inline std::unique_ptr<XmlDocument> ParsedBytes(const std::string& bytes) {
    auto document = std::make_unique<XmlDocument>();
    document->ParseFileBytes(bytes);
    const std::wstring text = XmlDecodeFileBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    XmlDocument wide;
    wide.Parse(ExactCopy(text).get(), nullptr);
    EXPECT_EQ(Dump(*document), Dump(wide)) << platform::WideToUtf8(text);
    return document;
}

inline std::unique_ptr<XmlDocument> Parsed(std::wstring_view text) {
    auto document = std::make_unique<XmlDocument>();
    const auto buffer = ExactCopy(text);
    document->Parse(buffer.get(), nullptr);
    // Texts that a file can hold parse the same from its bytes (up to a zero, where both stop).
    const std::wstring untilZero(buffer.get());
    const std::string bytes = platform::WideToUtf8(untilZero);
    const bool byteOrderMark = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (!byteOrderMark &&
        platform::Utf8OrCp1252ToWide(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) == untilZero) {
        EXPECT_EQ(Dump(*ParsedBytes(bytes)), Dump(*document)) << bytes;
    }
    return document;
}

inline std::wstring Compact(const XmlNode& node) {
    XmlString out;
    node.StreamOut(out);
    return out.str();
}

inline XmlElement* Root(XmlDocument& document) { return document.FirstChildElement(); }

}  // namespace xmltest
