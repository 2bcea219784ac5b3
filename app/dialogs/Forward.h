#pragma once
// Forward declarations of the dialogs library, so headers can name its types.

class CNavCloseAnimatePopupCommand;
class CNavOpenAnimatePopupCommand;
class CZorvatCloseAnimatePopupMenuCommand;
class CZorvatCloseOpenPopupMenuCommand;
class CZorvatOpenAnimatePopupMenuCommand;
class CAbstractRouteFillerCmd;
class CAddPOIToRouteCmd;
class CZorvatAbstractRouteFillerMapCmd;
class CComplexListFillerCmd;
class CTargetActionDlgFillerCmd;
class CEnterDestinationButtonFillerCmd;
class CFastAccessFillerCmd;
class CFastAccessPopupFillerCmd;
