#pragma once
// A node of the XML tree. A node owns its children: deleting it deletes the subtree.
#include <memory>
#include <string_view>

#include "foundation/xml/XmlBase.h"
#include "foundation/xml/XmlString.h"

enum class XmlNodeType : int {
    Document = 0,
    Element = 1,
    Comment = 2,
    Unknown = 3,
    Text = 4,
    Declaration = 5,
};

class XmlNode : public XmlBase {
public:
    ~XmlNode() override;

    XmlNodeType Type() const { return type_; }
    // A deep copy, or null when memory runs out.
    virtual std::unique_ptr<XmlNode> Clone() const = 0;

    // Deletes every child.
    void Clear();
    // Takes the node over as the last child; returns it.
    XmlNode* LinkEndChild(std::unique_ptr<XmlNode> node);
    // Takes the node over just before `before` (a child of this node); null, and the
    // node is deleted, when `before` is not a child.
    XmlNode* LinkBeforeChild(XmlNode* before, std::unique_ptr<XmlNode> node);
    // These two clone the argument, which stays with the caller; null when the clone
    // fails or `before` is not a child.
    XmlNode* InsertEndChild(const XmlNode& node);
    XmlNode* InsertBeforeChild(XmlNode* before, const XmlNode& node);
    // Unlinks and deletes a child; false when it is not a child of this node.
    bool RemoveChild(XmlNode* child);

    XmlNode* Parent() const { return parent_; }
    XmlNode* FirstChild() const { return firstChild_; }
    XmlNode* LastChild() const { return lastChild_; }
    XmlNode* PreviousSibling() const { return prev_; }
    XmlNode* NextSibling() const { return next_; }
    XmlElement* FirstChildElement() const;
    XmlElement* NextSiblingElement() const;
    // The nearest document at or above this node.
    XmlDocument* GetDocument() const;

    const XmlString& Value() const { return value_; }
    void SetValue(std::wstring_view value) { value_.Assign(value); }
    void CloneValueInto(XmlNode& target) const { target.value_ = value_; }

    XmlElement* ToElement();
    const XmlElement* ToElement() const;

protected:
    explicit XmlNode(XmlNodeType type) : type_(type) {}

    // The node that starts at p (not linked), or null at the end of the text or when
    // no markup starts there. Its parent is set to this node so that it can reach the
    // document for error reports.
    template <class Char>
    std::unique_ptr<XmlNode> Identify(const Char* p);
    // Parse of a node that Identify made, for either kind of text (see XmlParsing.h).
    template <class Char>
    static const Char* ParseIdentified(XmlNode& node, const Char* p, XmlParsingDataOf<Char>* data);
    // Children cloned into target, in order; false when a clone fails.
    bool CloneChildrenInto(XmlNode& target) const;

    XmlNode* parent_ = nullptr;
    XmlNodeType type_;
    XmlNode* firstChild_ = nullptr;
    XmlNode* lastChild_ = nullptr;
    XmlString value_;
    XmlNode* prev_ = nullptr;
    XmlNode* next_ = nullptr;
};
