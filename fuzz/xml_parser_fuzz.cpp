// libFuzzer entry for the XML parser and printer: file bytes are decoded and parsed; what
// parses without error (and ends with a closed markup) is printed, parsed again, and must
// give the same tree. The streamed
// form and a clone are made of every tree, erroneous ones included. The bytes parsed in
// place, as files are loaded, must give the tree, error and positions of the decoded text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlDeclaration.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlFile.h"

namespace {

bool HasBothQuotes(const XmlString& value) { return value.Find(L'"', 0) >= 0 && value.Find(L'\'', 0) >= 0; }

// Values the printer writes in a form the parser cannot read back, by design: an attribute
// value with both kinds of quote, a declaration field with a double quote.
bool PrintsAmbiguously(const XmlNode& node) {
    if (const XmlElement* element = node.ToElement()) {
        for (const XmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
            if (HasBothQuotes(a->Value())) return true;
        }
    }
    if (node.Type() == XmlNodeType::Declaration) {
        const auto& d = static_cast<const XmlDeclaration&>(node);
        for (const XmlString* field : {&d.Version(), &d.Encoding(), &d.Standalone()}) {
            if (field->Find(L'"', 0) >= 0) return true;
        }
    }
    for (const XmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (PrintsAmbiguously(*child)) return true;
    }
    return false;
}

bool SameTree(const XmlNode& a, const XmlNode& b) {
    if (a.Type() != b.Type()) return false;
    if (a.Type() != XmlNodeType::Document && a.Value().view() != b.Value().view()) return false;
    if (a.Type() == XmlNodeType::Element) {
        const XmlAttribute* x = a.ToElement()->FirstAttribute();
        const XmlAttribute* y = b.ToElement()->FirstAttribute();
        for (; x != nullptr && y != nullptr; x = x->Next(), y = y->Next()) {
            if (x->Name().view() != y->Name().view() || x->Value().view() != y->Value().view()) return false;
        }
        if (x != nullptr || y != nullptr) return false;
    }
    if (a.Type() == XmlNodeType::Declaration) {
        const auto& x = static_cast<const XmlDeclaration&>(a);
        const auto& y = static_cast<const XmlDeclaration&>(b);
        if (x.Version().view() != y.Version().view() || x.Encoding().view() != y.Encoding().view() ||
            x.Standalone().view() != y.Standalone().view()) {
            return false;
        }
    }
    const XmlNode* x = a.FirstChild();
    const XmlNode* y = b.FirstChild();
    for (; x != nullptr && y != nullptr; x = x->NextSibling(), y = y->NextSibling()) {
        if (!SameTree(*x, *y)) return false;
    }
    return x == nullptr && y == nullptr;
}

bool SamePositions(const XmlNode& a, const XmlNode& b) {
    if (a.Row() != b.Row() || a.Column() != b.Column()) return false;
    if (const XmlElement* x = a.ToElement()) {
        const XmlAttribute* p = x->FirstAttribute();
        const XmlAttribute* q = b.ToElement()->FirstAttribute();
        for (; p != nullptr && q != nullptr; p = p->Next(), q = q->Next()) {
            if (p->Row() != q->Row() || p->Column() != q->Column()) return false;
        }
    }
    const XmlNode* x = a.FirstChild();
    const XmlNode* y = b.FirstChild();
    for (; x != nullptr && y != nullptr; x = x->NextSibling(), y = y->NextSibling()) {
        if (!SamePositions(*x, *y)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::wstring text = XmlDecodeFileBytes(data, size);
    text.resize(std::wcslen(text.c_str()));  // the parser stops at the first zero
    XmlDocument document;
    document.Parse(text.c_str(), nullptr);

    XmlDocument inPlace;
    inPlace.ParseFileBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (inPlace.ErrorId() != document.ErrorId() || inPlace.ErrorLocation().row != document.ErrorLocation().row ||
        inPlace.ErrorLocation().col != document.ErrorLocation().col || !SameTree(document, inPlace) ||
        !SamePositions(document, inPlace)) {
        std::abort();
    }

    XmlString compact;
    document.StreamOut(compact);
    const std::unique_ptr<XmlNode> clone = document.Clone();
    const std::string bytes = document.PrintToFileBytes();
    if (document.Error() || PrintsAmbiguously(document)) return 0;
    // Markup left open at the end of the text is closed by the printer, which can change
    // how the markup before it reads; such texts are not compared.
    const size_t last = text.find_last_not_of(L" \t\r\n\v\f");
    if (last != std::wstring::npos && text[last] != L'>') return 0;

    const std::wstring printed = XmlDecodeFileBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    XmlDocument again;
    again.Parse(printed.c_str(), nullptr);
    if (!printed.empty() && again.Error()) std::abort();
    if (!SameTree(document, again)) std::abort();
    if (clone == nullptr || !SameTree(document, *clone)) std::abort();
    return 0;
}
