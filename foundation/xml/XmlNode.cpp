#include "foundation/xml/XmlNode.h"

#include <type_traits>

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlComment.h"
#include "foundation/xml/XmlDeclaration.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"
#include "foundation/xml/XmlText.h"
#include "foundation/xml/XmlUnknown.h"

XmlNode::~XmlNode() { Clear(); }

void XmlNode::Clear() {
    XmlNode* child = firstChild_;
    firstChild_ = nullptr;
    lastChild_ = nullptr;
    while (child != nullptr) {
        std::unique_ptr<XmlNode> owned(child);  // the tree's links are owning
        child = child->next_;
    }
}

XmlNode* XmlNode::LinkEndChild(std::unique_ptr<XmlNode> node) {
    if (!node) return nullptr;
    XmlNode* n = node.release();
    n->parent_ = this;
    n->prev_ = lastChild_;
    n->next_ = nullptr;
    if (lastChild_ != nullptr) {
        lastChild_->next_ = n;
    } else {
        firstChild_ = n;
    }
    lastChild_ = n;
    return n;
}

XmlNode* XmlNode::LinkBeforeChild(XmlNode* before, std::unique_ptr<XmlNode> node) {
    if (!node || before == nullptr || before->parent_ != this) return nullptr;
    XmlNode* n = node.release();
    n->parent_ = this;
    n->next_ = before;
    n->prev_ = before->prev_;
    if (before->prev_ != nullptr) {
        before->prev_->next_ = n;
    } else {
        firstChild_ = n;
    }
    before->prev_ = n;
    return n;
}

XmlNode* XmlNode::InsertEndChild(const XmlNode& node) { return LinkEndChild(node.Clone()); }

XmlNode* XmlNode::InsertBeforeChild(XmlNode* before, const XmlNode& node) {
    if (before == nullptr || before->parent_ != this) return nullptr;
    return LinkBeforeChild(before, node.Clone());
}

bool XmlNode::RemoveChild(XmlNode* child) {
    if (child == nullptr || child->parent_ != this) return false;
    if (child->next_ != nullptr) {
        child->next_->prev_ = child->prev_;
    } else {
        lastChild_ = child->prev_;
    }
    if (child->prev_ != nullptr) {
        child->prev_->next_ = child->next_;
    } else {
        firstChild_ = child->next_;
    }
    std::unique_ptr<XmlNode> owned(child);
    return true;
}

XmlElement* XmlNode::FirstChildElement() const {
    for (XmlNode* n = firstChild_; n != nullptr; n = n->next_) {
        if (n->type_ == XmlNodeType::Element) return static_cast<XmlElement*>(n);
    }
    return nullptr;
}

XmlElement* XmlNode::NextSiblingElement() const {
    for (XmlNode* n = next_; n != nullptr; n = n->next_) {
        if (n->type_ == XmlNodeType::Element) return static_cast<XmlElement*>(n);
    }
    return nullptr;
}

XmlDocument* XmlNode::GetDocument() const {
    for (const XmlNode* n = this; n != nullptr; n = n->parent_) {
        if (n->type_ == XmlNodeType::Document) return static_cast<XmlDocument*>(const_cast<XmlNode*>(n));
    }
    return nullptr;
}

XmlElement* XmlNode::ToElement() {
    return type_ == XmlNodeType::Element ? static_cast<XmlElement*>(this) : nullptr;
}

const XmlElement* XmlNode::ToElement() const {
    return type_ == XmlNodeType::Element ? static_cast<const XmlElement*>(this) : nullptr;
}

bool XmlNode::CloneChildrenInto(XmlNode& target) const {
    for (const XmlNode* child = firstChild_; child != nullptr; child = child->next_) {
        std::unique_ptr<XmlNode> clone = child->Clone();
        if (!clone) return false;
        target.LinkEndChild(std::move(clone));
    }
    return true;
}

template <class Char>
std::unique_ptr<XmlNode> XmlNode::Identify(const Char* p) {
    p = xmlparse::SkipWhiteSpace(p);
    if (p == nullptr || *p != L'<') return nullptr;
    std::unique_ptr<XmlNode> node;
    wchar_t first;
    xmlparse::ReadChar(p + 1, first);
    // Elements first, the most common markup; "<?xml" cannot start with a letter.
    if (xmlparse::IsAlpha(first) || first == L'_') {
        node = XmlNew<XmlElement>();
    } else if (xmlparse::StringEqual(p, L"<?xml", true)) {
        node = XmlNew<XmlDeclaration>();
    } else if (xmlparse::StringEqual(p, L"<!--", false)) {
        node = XmlNew<XmlComment>();
    } else {
        node = XmlNew<XmlUnknown>();
    }
    if (!node) {
        if (XmlDocument* document = GetDocument()) document->SetError(kXmlErrorOutOfMemory, nullptr, nullptr);
        return nullptr;
    }
    node->parent_ = this;
    return node;
}

template <class Char>
const Char* XmlNode::ParseIdentified(XmlNode& node, const Char* p, XmlParsingDataOf<Char>* data) {
    if constexpr (std::is_same_v<Char, wchar_t>) {
        return node.Parse(p, data);
    } else {
        switch (node.type_) {
            case XmlNodeType::Element: return static_cast<XmlElement&>(node).ParseFrom(p, data);
            case XmlNodeType::Declaration: return static_cast<XmlDeclaration&>(node).ParseFrom(p, data);
            case XmlNodeType::Comment: return static_cast<XmlComment&>(node).ParseFrom(p, data);
            case XmlNodeType::Unknown: return static_cast<XmlUnknown&>(node).ParseFrom(p, data);
            case XmlNodeType::Text: return static_cast<XmlText&>(node).ParseFrom(p, data);
            case XmlNodeType::Document: break;
        }
        return nullptr;
    }
}

template std::unique_ptr<XmlNode> XmlNode::Identify(const wchar_t*);
template std::unique_ptr<XmlNode> XmlNode::Identify(const uint8_t*);
template const wchar_t* XmlNode::ParseIdentified(XmlNode&, const wchar_t*, XmlParsingData*);
template const uint8_t* XmlNode::ParseIdentified(XmlNode&, const uint8_t*, XmlParsingDataOf<uint8_t>*);
