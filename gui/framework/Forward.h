#pragma once
// Forward declarations of the GUI framework, for headers that only pass its objects around.

class CGUIStreamReader;
class CGUIBinaryStreamReader;
class CGUITaggedTextStreamReader;
class CGUIResourceFileHandler;
class CGUIProperties;
class CGUIAttachedBehaviour;
class CGUIBehaviour;
class CGUIButton;
class CGUICommand;
class CGUICommandHandler;
class CGUICompositeObject;
class CGUIEvent;
class CGUIEventHandler;
class CGUIFactory;
class CGUIImageButton;
class CGUIInputField;
class CGUILayouter;
class CGUIObject;
class CGUIRect;
class CGUIStreamableObject;
class CGUIText;
class CGUITextField;
class CGUICursor;
class CGfxWrap;
class CSndWrap;
