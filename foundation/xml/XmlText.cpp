#include "foundation/xml/XmlText.h"

#include <type_traits>

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

std::unique_ptr<XmlNode> XmlText::Clone() const { return XmlNew<XmlText>(value_.view()); }

void XmlText::PrintTo(XmlOutput& out, int /*depth*/) const { out.Put(value_.view()); }

void XmlText::StreamOut(XmlString& target) const { target += value_.view(); }

const wchar_t* XmlText::Parse(const wchar_t* p, XmlParsingData* data) { return ParseFrom(p, data); }

template <class Char>
const Char* XmlText::ParseFrom(const Char* p, XmlParsingDataOf<Char>* data) {
    value_.Clear();
    if (p == nullptr) return nullptr;
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    if constexpr (std::is_same_v<Char, uint8_t>) {
        // Text on one line moves the cursor by its columns, without a walk over its bytes.
        // (Only for bytes: the parse of wide text counts every step, and the tests hold
        // the two against each other.)
        constexpr size_t kUnknown = static_cast<size_t>(-1);
        size_t columns = kUnknown;
        const Char* end = xmlparse::ReadText(p, value_, true, L"<", &columns);
        if (data != nullptr && columns != kUnknown) data->Advance(p, end, columns);
        return end;
    } else {
        return xmlparse::ReadText(p, value_, true, L"<");
    }
}

template const wchar_t* XmlText::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlText::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);
