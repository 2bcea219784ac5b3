/*
 * Enough for headers that hold pointers or references to these classes; code that creates one,
 * calls its methods or derives from it must include the full definition, because the types are
 * incomplete here.
 */
#pragma once
// Forward declarations of the dialogs library, so headers can name its types.

class CNavBaseSwitchDialogCommand;
class CNavCloseAnimatePopupCommand;
class CNavListSearchCommand;
class CNavListSearchCommand1;
class CNavListSearchCommand2;
class CNavListSearchCommand3;
class CNavListSearchCommand4;
class CNavListSearchCommand5;
class CNavListSearchCommand6;
class CNavListSearchCommand7;
class CNavListSearchCommand8;
class CNavListSearchCommand9;
class CNavOpenAnimatePopupCommand;
class CNavSwitchDialogCommand;
class SwitchToTable;
class ZorvatSwitchDialogCommand;
class CZorvatCloseAnimatePopupMenuCommand;
class CZorvatCloseOpenPopupMenuCommand;
class CZorvatOpenAnimatePopupMenuCommand;
