#pragma once
// Forward declarations of the controls library, so headers can name its types.

class CNavGenericButton;
class CNavGenericButtonExt;
class CNavGenericButtonToggle;
class CNavGfxWrap;
class CNavIconInfo;
class CNavImage;
class CNavMap;
class CNavPageView;
class CNavRepositionCompositeObject;
class CNavRollMenu;
class CNavScrollBar;
class CNavScrollableList;
class CNavSelectionControl;
class CNavSettingsControl;
class CNavTextField;
class CNavTextField3;
class CNavTextFieldAndImageButton;
class CNavTextFieldAutoFontSize;
class CNavTextInfo;
class ControlCommandMaker;
