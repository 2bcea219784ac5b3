#pragma once
// Forward declarations of the XML tree, for headers that only pass nodes around.

struct XmlCursor;
class XmlString;
class XmlBase;
class XmlNode;
class XmlElement;
class XmlText;
class XmlComment;
class XmlUnknown;
class XmlDeclaration;
class XmlDocument;
class XmlAttribute;
class XmlAttributeSet;
template <class Char>
class XmlParsingDataOf;
using XmlParsingData = XmlParsingDataOf<wchar_t>;
class XmlOutput;
class XmlPath;
struct XmlPathStep;
