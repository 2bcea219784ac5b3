/*
 * Builds small trees by hand or by parsing and checks the XML classes around the parser: strings,
 * child links, attribute lists, copies and the document's error state. Parents and attribute sets
 * take ownership through unique_ptr, and the raw pointers they return then serve as identities for
 * the insert, remove and sibling checks. Whole trees are compared through Compact, which renders
 * them on one line, so a wrong link shows up as wrong text. The tests share no state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlAttributeSet.h"
#include "foundation/xml/XmlComment.h"
#include "foundation/xml/XmlDeclaration.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlText.h"
#include "tests/foundation/xml/XmlTestHelpers.h"

using xmltest::Compact;
using xmltest::Parsed;

TEST(XmlStringTest, NeverAssignedReadsEmptyAndEqualsNothing) {
    const XmlString unset;
    EXPECT_STREQ(unset.c_str(), L"");
    EXPECT_TRUE(unset.empty());
    // An unset string equals nothing, not even another unset one, while two strings assigned empty
    // text are equal. A comparison with an empty string is therefore no substitute for empty().
    EXPECT_FALSE(unset == XmlString());
    EXPECT_FALSE(unset.Equals(L""));
    EXPECT_TRUE(XmlString(L"") == XmlString(L""));
    EXPECT_FALSE(XmlString(L"a") == XmlString(L"b"));

    const XmlString text(L"abcabc");
    EXPECT_EQ(text.Find(L'c', 0), 2);
    EXPECT_EQ(text.Find(L'c', 3), 5);
    // Start 6 is the length of the text, one past the last c at 5, so nothing is left to search.
    EXPECT_EQ(text.Find(L'c', 6), -1);
    EXPECT_EQ(text.Find(L'z', 0), -1);
    // A negative start finds nothing; it is not taken as 0, where the a would match.
    EXPECT_EQ(text.Find(L'a', -1), -1);

    const XmlElement unnamed;
    EXPECT_STREQ(unnamed.Value().c_str(), L"");
}

TEST(XmlNodeTest, LinkInsertAndRemoveChildren) {
    XmlElement parent(L"P");
    XmlNode* a = parent.LinkEndChild(std::make_unique<XmlElement>(L"A"));
    parent.LinkEndChild(std::make_unique<XmlText>(L"t"));
    XmlElement b(L"B");
    b.SetAttribute(L"k", L"v");
    // InsertEndChild copies its argument, attribute included, whereas LinkEndChild takes over the
    // node it is given. That is why b can be passed again to the refused inserts below.
    XmlNode* clone = parent.InsertEndChild(b);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, &b);
    EXPECT_EQ(clone->Parent(), &parent);
    EXPECT_EQ(b.Parent(), nullptr);  // the argument stays with the caller

    XmlNode* comment = parent.InsertBeforeChild(a, XmlComment(L"c"));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(parent.FirstChild(), comment);
    EXPECT_EQ(Compact(parent), L"<P><!--c--><A />t<B k=\"v\" /></P>");
    // Element lookups step over other node kinds: the comment in front of A here, and the text t
    // between A and B in the next check.
    EXPECT_EQ(parent.FirstChildElement(), a);
    EXPECT_EQ(a->NextSiblingElement(), clone);
    EXPECT_EQ(clone->NextSiblingElement(), nullptr);

    // A node of another parent is refused and both trees stay as they were.
    XmlElement other(L"O");
    XmlNode* foreign = other.LinkEndChild(std::make_unique<XmlElement>(L"F"));
    EXPECT_EQ(parent.InsertBeforeChild(foreign, b), nullptr);
    EXPECT_EQ(parent.InsertBeforeChild(nullptr, b), nullptr);
    EXPECT_FALSE(parent.RemoveChild(foreign));
    EXPECT_FALSE(parent.RemoveChild(nullptr));
    EXPECT_EQ(Compact(parent), L"<P><!--c--><A />t<B k=\"v\" /></P>");
    EXPECT_EQ(Compact(other), L"<O><F /></O>");

    // One removal is made at each end of the child list, so the parent's first and last pointers
    // and the links of the neighbours that remain must all follow.
    EXPECT_TRUE(parent.RemoveChild(clone));  // the last child
    EXPECT_EQ(parent.LastChild()->Value().str(), L"t");
    EXPECT_TRUE(parent.RemoveChild(comment));  // the first child
    EXPECT_EQ(parent.FirstChild(), a);
    EXPECT_EQ(a->PreviousSibling(), nullptr);
    EXPECT_EQ(Compact(parent), L"<P><A />t</P>");

    parent.Clear();
    EXPECT_EQ(parent.FirstChild(), nullptr);
    EXPECT_EQ(parent.LastChild(), nullptr);
}

TEST(XmlNodeTest, GetDocumentWalksUpFromTheNodeItself) {
    auto document = Parsed(L"<A><B/></A>");
    XmlElement* b = document->FirstChildElement()->FirstChildElement();
    EXPECT_EQ(b->GetDocument(), document.get());
    EXPECT_EQ(document->GetDocument(), document.get());
    XmlElement loose(L"L");
    // An element that was never put into a document has none to find, and the walk ends in null.
    EXPECT_EQ(loose.GetDocument(), nullptr);
}

TEST(XmlElementTest, AttributesKeepTheirOrderAndPosition) {
    XmlElement element(L"E");
    EXPECT_EQ(element.FirstAttribute(), nullptr);
    element.SetAttribute(L"a", L"1");
    element.SetAttribute(L"b", L"2");
    element.SetAttribute(L"a", L"3");  // replaced in place
    const XmlAttribute* first = element.FirstAttribute();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name().str(), L"a");
    EXPECT_EQ(first->Value().str(), L"3");
    ASSERT_NE(first->Next(), nullptr);
    EXPECT_EQ(first->Next()->Name().str(), L"b");
    EXPECT_EQ(first->Next()->Next(), nullptr);
    EXPECT_EQ(first->Previous(), nullptr);
    EXPECT_EQ(Compact(element), L"<E a=\"3\" b=\"2\" />");
}

TEST(XmlElementTest, AttributeSetRemoveAndFind) {
    XmlAttributeSet set;
    set.Add(std::make_unique<XmlAttribute>(L"a", L"1"));
    set.Add(std::make_unique<XmlAttribute>(L"b", L"2"));
    XmlAttribute stranger(L"a", L"1");
    // Removal goes by identity: the stranger has the same name and value as the first entry but is
    // not in the set, so the set stays unchanged.
    EXPECT_EQ(set.Remove(&stranger), nullptr);
    EXPECT_EQ(set.Find(L"a"), set.First());
    EXPECT_EQ(set.Find(L"c"), nullptr);

    // Ownership comes back to the caller, and the sibling links are cleared so that the removed
    // attribute no longer points into the set.
    std::unique_ptr<XmlAttribute> removed = set.Remove(set.Find(L"a"));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Next(), nullptr);
    EXPECT_EQ(removed->Previous(), nullptr);
    EXPECT_EQ(set.First(), set.Last());
    EXPECT_EQ(set.First()->Name().str(), L"b");
    set.Remove(set.First());
    EXPECT_EQ(set.First(), nullptr);
    EXPECT_EQ(set.Last(), nullptr);
}

TEST(XmlNodeTest, CloneCopiesTheWholeSubtree) {
    // The text holds a declaration, elements, attributes, a comment, text and unknown markup, so
    // the copy of each of these kinds is exercised.
    auto document = Parsed(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><A x='1' y='2'><!--c-->t<B><C/></B><!X></A>");
    ASSERT_FALSE(document->Error());
    const XmlElement* root = document->FirstChildElement();
    std::unique_ptr<XmlNode> clone = root->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(Compact(*clone), Compact(*root));
    EXPECT_EQ(clone->Parent(), nullptr);
    // Equal text with different child addresses shows a deep copy, not shared children.
    EXPECT_NE(clone->FirstChild(), root->FirstChild());

    std::unique_ptr<XmlNode> declaration = document->FirstChild()->Clone();
    EXPECT_EQ(Compact(*declaration), L"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
}

TEST(XmlDocumentTest, CloneCopiesErrorFlagAndDescriptionButNotCodeOrLocation) {
    // The wrong end tag gives error 9, yet A and its text stay in the tree, and the clone copies
    // that partial tree.
    auto document = Parsed(L"<A>x</B>");
    document->SetValue(L"\\Settings.xml");
    ASSERT_EQ(document->ErrorId(), 9);
    std::unique_ptr<XmlNode> node = document->Clone();
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->Type(), XmlNodeType::Document);
    const auto& clone = static_cast<const XmlDocument&>(*node);
    EXPECT_TRUE(clone.Error());
    EXPECT_EQ(clone.ErrorDesc().str(), L"Error reading end tag.");
    EXPECT_EQ(clone.ErrorId(), 0);
    EXPECT_EQ(clone.ErrorLocation().row, 0);
    EXPECT_EQ(clone.ErrorLocation().col, 0);
    EXPECT_EQ(clone.Value().str(), L"\\Settings.xml");
    EXPECT_EQ(Compact(clone), L"<A>x</A>");
}

TEST(XmlDocumentTest, SetErrorKeepsTheFirstAndClearErrorResets) {
    XmlDocument document;
    EXPECT_FALSE(document.Error());
    EXPECT_EQ(document.ErrorLocation().row, 0);
    // Both calls pass no position. The second must change neither code nor description, since the
    // first error is the one that is kept.
    document.SetError(6, nullptr, nullptr);
    document.SetError(9, nullptr, nullptr);
    EXPECT_EQ(document.ErrorId(), 6);
    EXPECT_EQ(document.ErrorDesc().str(), L"Error reading Element value.");
    // Row -1 marks an error without a position, while 0 is what a document without an error
    // reports.
    EXPECT_EQ(document.ErrorLocation().row, -1);
    document.ClearError();
    EXPECT_FALSE(document.Error());
    EXPECT_EQ(document.ErrorId(), 0);
    EXPECT_TRUE(document.ErrorDesc().empty());
    EXPECT_EQ(document.ErrorLocation().col, 0);
}
