/*
 * Handles elements: their attributes, copying, both printed forms and the recursive parse.
 * ParseFrom reads the name, then loops over attributes until "/>" ends the element or '>' hands
 * over to ReadValue, which collects children and stops at "</" for MatchEndTag to check. Failure
 * returns null at every level, and since the document keeps only its first error, outer levels can
 * report theirs without hiding the inner cause.
 */
#include "foundation/xml/XmlElement.h"

#include <cstdint>
#include <string>

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"
#include "foundation/xml/XmlText.h"

using namespace xmlparse;

namespace {

// The parser and the printers recurse per level; a file nested deeper than any real
// configuration is refused rather than allowed to exhaust the stack.
constexpr int kMaxElementDepth = 256;
}  // namespace

bool XmlElement::SetAttribute(std::wstring_view name, std::wstring_view value) {
    // Looking first keeps names unique and leaves a changed attribute at its old place in the
    // order.
    if (XmlAttribute* existing = attributes_.Find(name)) {
        existing->SetValue(value);
        return true;
    }
    auto attribute = XmlNew<XmlAttribute>(name, value);
    if (!attribute) {
        if (XmlDocument* document = GetDocument()) document->SetError(kXmlErrorOutOfMemory, nullptr, nullptr);
        return false;
    }
    attributes_.Add(std::move(attribute));
    return true;
}

std::unique_ptr<XmlNode> XmlElement::Clone() const {
    auto clone = XmlNew<XmlElement>(value_.view());
    if (!clone) return nullptr;
    for (const XmlAttribute* a = attributes_.First(); a != nullptr; a = a->Next()) {
        // Goes through the list in order, and SetAttribute appends, so the copy keeps the
        // attribute order. A failure drops the partial copy.
        if (!clone->SetAttribute(a->Name().view(), a->Value().view())) return nullptr;
    }
    if (!CloneChildrenInto(*clone)) return nullptr;
    return clone;
}

void XmlElement::PrintTo(XmlOutput& out, int depth) const {
    out.Indent(depth);
    out.Put(L'<');
    out.Put(value_.view());
    for (const XmlAttribute* a = attributes_.First(); a != nullptr; a = a->Next()) {
        out.Put(L' ');
        a->PrintTo(out, depth);
    }
    if (firstChild_ == nullptr) {
        out.Put(L" />");
        return;
    }
    // A lone text child stays on the line of its tags, as in <a>text</a>, so printing adds no
    // white space around the value.
    if (firstChild_ == lastChild_ && firstChild_->Type() == XmlNodeType::Text) {
        out.Put(L'>');
        firstChild_->PrintTo(out, depth + 1);
    } else {
        out.Put(L'>');
        for (const XmlNode* child = firstChild_; child != nullptr; child = child->NextSibling()) {
            // Text follows directly on what precedes it, while other children start a new line and
            // indent themselves. An element a holding only an empty b prints as <a>, then an
            // indented <b />, then </a> on its own line.
            if (child->Type() != XmlNodeType::Text) out.Put(L'\n');
            child->PrintTo(out, depth + 1);
        }
        out.Put(L'\n');
        out.Indent(depth);
    }
    out.Put(L"</");
    out.Put(value_.view());
    out.Put(L'>');
}

void XmlElement::StreamOut(XmlString& target) const {
    target += L'<';
    target += value_.view();
    for (const XmlAttribute* a = attributes_.First(); a != nullptr; a = a->Next()) {
        target += L' ';
        a->StreamOut(target);
    }
    if (firstChild_ == nullptr) {
        target += L" />";
        return;
    }
    target += L'>';
    for (const XmlNode* child = firstChild_; child != nullptr; child = child->NextSibling()) child->StreamOut(target);
    target += L"</";
    target += value_.view();
    target += L'>';
}

template <class Char>
const Char* XmlElement::MatchEndTag(const Char* p) const {
    if (p[0] != L'<' || p[1] != L'/') return nullptr;
    p += 2;
    for (const wchar_t c : value_.view()) {
        wchar_t d;
        // ReadChar decodes one whole character, which may take several bytes in UTF-8 text, so the
        // name is compared in wide characters for both text kinds.
        const Char* next = ReadChar(p, d);
        // The zero test stops at the end of the text before p can move past it.
        if (d == 0 || !SameIgnoringCase(d, c)) return nullptr;
        p = next;
    }
    // Rejects longer names too: for an element named item, "</items>" matches four letters and
    // then fails on the 's'.
    return *p == L'>' ? p + 1 : nullptr;
}

template <class Char>
void XmlElement::ReportError(int code, const Char* p, XmlParsingDataOf<Char>* data) {
    // An element outside any document fails without a record; its caller sees only the null.
    if (XmlDocument* document = GetDocument()) document->SetError(code, p, data);
}

int XmlElement::Depth() const {
    int depth = 0;
    // Counts ancestors, the document included, and gives up at kMaxElementDepth + 1, which is
    // enough for the caller's test and bounds the walk.
    for (const XmlNode* n = parent_; n != nullptr && depth <= kMaxElementDepth; n = n->Parent()) ++depth;
    return depth;
}

const wchar_t* XmlElement::Parse(const wchar_t* p, XmlParsingData* data) { return ParseFrom(p, data); }

template <class Char>
const Char* XmlElement::ParseFrom(const Char* p, XmlParsingDataOf<Char>* data) {
    // A typed null, because Char cannot be deduced from a bare nullptr; it makes the error's
    // location unknown.
    constexpr const Char* kNowhere = nullptr;
    p = SkipWhiteSpace(p);
    if (p == nullptr || *p == 0) {
        ReportError(kXmlErrorParsingElement, kNowhere, data);
        return nullptr;
    }
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    // An element with 256 ancestors is still read; one with 257 is refused before it can recurse
    // further.
    if (*p != L'<' || Depth() > kMaxElementDepth) {
        ReportError(kXmlErrorParsingElement, p, data);
        return nullptr;
    }

    p = SkipWhiteSpace(p + 1);
    XmlDocument* const document = GetDocument();
    const Char* nameStart = p;
    p = ReadName(p, value_);
    if (p == nullptr || *p == 0) {
        ReportError(kXmlErrorFailedToReadElementName, nameStart, data);
        return nullptr;
    }
    // The bit filter below knows only names added in this call. If the element already had
    // attributes, each new name is searched for instead.
    const bool startedEmpty = attributes_.First() == nullptr;
    uint64_t namesSeen = 0;
    for (;;) {
        p = SkipWhiteSpace(p);
        if (*p == 0) {
            // The start tag is cut off by the end of the text: the element is incomplete,
            // so the document must not load as if it were whole.
            ReportError(kXmlErrorParsingElement, p, data);
            return nullptr;
        }
        if (*p == L'/') {
            ++p;
            if (*p != L'>') {
                ReportError(kXmlErrorParsingEmpty, p, data);
                return nullptr;
            }
            return p + 1;
        }
        if (*p == L'>') {
            p = ReadValue(p + 1, data);
            if (p == nullptr || *p == 0) return nullptr;
            // A different name here, as in <a></b>, is error 9, located at the end tag.
            if (const Char* after = MatchEndTag(p)) return after;
            ReportError(kXmlErrorReadingEndTag, p, data);
            return nullptr;
        }

        auto attribute = XmlNew<XmlAttribute>();
        if (!attribute) {
            ReportError(kXmlErrorOutOfMemory, p, data);
            return nullptr;
        }
        // The attribute is not in the set yet, so it is given the document directly to report its
        // own errors.
        attribute->SetDocument(document);
        const Char* attributeStart = p;
        p = attribute->ParseFrom(p, data);
        if (p == nullptr || *p == 0) {
            // Takes effect only if the attribute recorded no error itself. Reaching the end of the
            // text counts as failure too, since the tag is still open.
            ReportError(kXmlErrorParsingElement, attributeStart, data);
            return nullptr;
        }
        // Names seen in this tag, by length and first letter: most new names need no search.
        const std::wstring_view name = attribute->Name().view();
        // A set bit means "perhaps seen", a clear one "surely new". For "id", 2 * 31 + 105 = 167,
        // and 167 % 64 gives bit 39; "if" shares that bit, which costs one needless Find but no
        // wrong result.
        const uint64_t nameBit = uint64_t{1} << ((name.size() * 31 + (name.empty() ? 0u : name[0])) % 64);
        const bool maySeen = !startedEmpty || (namesSeen & nameBit) != 0;
        namesSeen |= nameBit;
        if (XmlAttribute* existing = maySeen ? attributes_.Find(name) : nullptr) {
            // The later value wins, as always; but the tag is malformed, and loading it as
            // a success would let the next save write back a truncated tree.
            existing->SetValue(attribute->Value().view());
            ReportError(kXmlErrorReadingAttributes, attributeStart, data);
            return nullptr;
        }
        attributes_.Add(std::move(attribute));
    }
}

template <class Char>
const Char* XmlElement::ReadValue(const Char* p, XmlParsingDataOf<Char>* data) {
    constexpr const Char* kNowhere = nullptr;
    p = SkipWhiteSpace(p);
    while (p != nullptr && *p != 0) {
        if (*p != L'<') {
            auto text = XmlNew<XmlText>();
            if (!text) {
                ReportError(kXmlErrorOutOfMemory, kNowhere, data);
                return nullptr;
            }
            p = text->ParseFrom(p, data);
            // Text that comes out empty is dropped, so it leaves no node behind.
            if (!text->Value().empty()) LinkEndChild(std::move(text));
        } else {
            // p[0] is '<', so p[1] is at worst the terminating zero.
            if (p[1] == L'/') return p;  // "</": the end tag
            std::unique_ptr<XmlNode> node = Identify(p);
            if (!node) return nullptr;
            p = ParseIdentified(*node, p, data);
            // Linked even when its parse failed; p is then null, which ends the loop.
            LinkEndChild(std::move(node));
        }
        p = SkipWhiteSpace(p);
    }
    // Reached when the text ends before an end tag or a child failed; in the second case an error
    // the child recorded stays in place.
    ReportError(kXmlErrorReadingElementValue, kNowhere, data);
    return nullptr;
}

// Instantiating ParseFrom for both text kinds also brings in the private templates it calls.
template const wchar_t* XmlElement::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlElement::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);
