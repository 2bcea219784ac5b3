/*
 * Stores, prints and parses the three fields of an XML declaration. Both printers go through
 * AppendTo, so the indented and compact forms agree. The parser borrows a temporary XmlAttribute
 * to read each known field, skips other words, and succeeds only on reaching '>'.
 */
#include "foundation/xml/XmlDeclaration.h"

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

using namespace xmlparse;

namespace {
constexpr std::wstring_view kDeclarationStart = L"<?xml";
constexpr std::wstring_view kVersion = L"version";
constexpr std::wstring_view kEncoding = L"encoding";
constexpr std::wstring_view kStandalone = L"standalone";
}  // namespace

XmlDeclaration::XmlDeclaration(std::wstring_view version, std::wstring_view encoding, std::wstring_view standalone)
    : XmlNode(XmlNodeType::Declaration), version_(version), encoding_(encoding), standalone_(standalone) {}

std::unique_ptr<XmlNode> XmlDeclaration::Clone() const {
    auto clone = XmlNew<XmlDeclaration>(version_.view(), encoding_.view(), standalone_.view());
    if (clone) CloneValueInto(*clone);
    return clone;
}

void XmlDeclaration::AppendTo(XmlOutput& out) const {
    out.Put(L"<?xml ");
    auto field = [&](std::wstring_view name, const XmlString& value) {
        // Empty fields are left out, and each written one brings its own trailing space: with only
        // version "1.0" set, the result is <?xml version="1.0" ?>.
        if (value.empty()) return;
        out.Put(name);
        out.Put(L"=\"");
        out.Put(value.view());
        out.Put(L"\" ");
    };
    field(kVersion, version_);
    field(kEncoding, encoding_);
    field(kStandalone, standalone_);
    out.Put(L"?>");
}

void XmlDeclaration::PrintTo(XmlOutput& out, int /*depth*/) const { AppendTo(out); }

void XmlDeclaration::StreamOut(XmlString& target) const {
    std::wstring text;
    XmlOutput out(text);
    AppendTo(out);
    target += text;
}

const wchar_t* XmlDeclaration::Parse(const wchar_t* p, XmlParsingData* data) { return ParseFrom(p, data); }

template <class Char>
const Char* XmlDeclaration::ParseFrom(const Char* p, XmlParsingDataOf<Char>* data) {
    p = SkipWhiteSpace(p);
    XmlDocument* document = GetDocument();
    auto fail = [&](const Char* at) -> const Char* {
        // A null position also drops data, so the error is recorded with an unknown location.
        if (document != nullptr) document->SetError(kXmlErrorParsingDeclaration, at, at ? data : nullptr);
        return nullptr;
    };
    if (!StringEqual(p, kDeclarationStart, true)) return fail(nullptr);
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    const Char* start = p;
    p += kDeclarationStart.size();
    // Cleared so that parsing a node again cannot keep a field the new text lacks.
    version_.Clear();
    encoding_.Clear();
    standalone_.Clear();

    while (p != nullptr && *p != 0) {
        // This is the only successful exit. After version="1.0"?> has its field read, the '?' is
        // skipped as an unknown word, and the next round finds '>' here. White space before '>'
        // costs one round that only skips it.
        if (*p == L'>') return p + 1;
        p = SkipWhiteSpace(p);
        XmlString* field = nullptr;
        if (StringEqual(p, kVersion, true)) {
            field = &version_;
        } else if (StringEqual(p, kEncoding, true)) {
            field = &encoding_;
        } else if (StringEqual(p, kStandalone, true)) {
            field = &standalone_;
        }
        if (field != nullptr) {
            XmlAttribute attribute;  // no document: its own errors are not reported
            // A failed read gives null, which ends the loop and leads to the failure at the
            // bottom, reported at the start of the declaration.
            p = attribute.ParseFrom(p, data);
            field->Assign(attribute.Value().view());
        } else {
            while (*p != 0 && !IsWhiteSpace(*p) && *p != L'>') ++p;
        }
    }
    // Cut off by the end of the text (or an unreadable field): the declaration is
    // incomplete, and so is the document.
    return fail(start);
}

// The template body lives in this file, so both text kinds are instantiated here for callers
// elsewhere.
template const wchar_t* XmlDeclaration::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlDeclaration::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);
