#pragma once
// Forward declarations of the controls library, so headers can name its types.

class CNavCloseEnlargeMenuCommand;
class CNavCloseOpenRollMenuCommand;
class CNavCloseRollMenuCommand;
class CNavCloseRoutePlanningSubMenuCommand;
class CNavEnlargeMenu;
class CNavFadeRectangle;
class CNavGenericButton;
class CNavGenericButtonExt;
class CNavGenericButtonToggle;
class CNavGfxWrap;
class CNavIconInfo;
class CNavImage;
class CNavMap;
class CNavOpenEnlargeMenuCommand;
class CNavOpenRollMenuCommand;
class CNavRepositionCompositeObject;
class CNavRollMenu;
class CNavSettingsControl;
class CNavTextField;
class CNavTextField3;
class CNavTextFieldAndImageButton;
class CNavTextFieldAutoFontSize;
class CNavTextInfo;
class ControlCommandMaker;
