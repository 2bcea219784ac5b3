#pragma once
// Forward declarations of the controls library, so headers can name its types.

class CNavAbstractRouteControl;
class CNavGenericButton;
class CNavGenericButtonExt;
class CNavGenericButtonToggle;
class CNavGfxWrap;
class CNavIconInfo;
class CNavImage;
class CNavIntersection;
class CNavMap;
class CNavRepositionCompositeObject;
class CNavRollMenu;
class CNavSchematic;
class CNavSettingsControl;
class CNavSignPostControl;
class CNavTMCEntryControl;
class CNavTextField;
class CNavTextField3;
class CNavTextFieldAndImageButton;
class CNavTextFieldAutoFontSize;
class CNavTextInfo;
class ControlCommandMaker;
