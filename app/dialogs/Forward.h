#pragma once
// Forward declarations of the dialogs library, so headers can name its types.

class CNavBaseSwitchDialogCommand;
class CNavCloseAnimatePopupCommand;
class CNavListSearchCommand;
class CNavOpenAnimatePopupCommand;
class CNavSwitchDialogCommand;
class SwitchToTable;
class ZorvatSwitchDialogCommand;
class CZorvatCloseAnimatePopupMenuCommand;
class CZorvatCloseOpenPopupMenuCommand;
class CZorvatOpenAnimatePopupMenuCommand;
