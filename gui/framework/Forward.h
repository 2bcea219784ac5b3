#pragma once
// Forward declarations of the GUI framework, for headers that only pass its objects around.

class CGUIStreamReader;
class CGUIBinaryStreamReader;
class CGUITaggedTextStreamReader;
class CGUIResourceFileHandler;
class CGUIProperties;
