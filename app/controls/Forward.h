#pragma once
// Forward declarations of the controls library, so headers can name its types.

class CNavDialogComposite;
class CNavGenericButton;
class CNavGenericButtonExt;
class CNavGenericButtonToggle;
class CNavGfxWrap;
class CNavIconInfo;
class CNavImage;
class CNavLoadRouteDialog;
class CNavMap;
class CNavRecentDestinationsDialog;
class CNavRepositionCompositeObject;
class CNavRollMenu;
class CNavSettingsControl;
class CNavTargetInputDialog;
class CNavTextField;
class CNavTextField3;
class CNavTextFieldAndImageButton;
class CNavTextFieldAutoFontSize;
class CNavTextInfo;
class CNavToolToggle;
class CNavVolume;
class ControlCommandMaker;
