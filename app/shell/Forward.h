#pragma once
// Forward declarations of the application shell, for headers that only pass its objects around.

class CBaseFillerCmd;
class CBlockInputCmd;
class CConfigReader;
class CDialogManager;
class CEnableInputCmd;
class CFillerUpdateCmd;
class CFillerUpdateRegistry;
class CFormatter;
class CGeneralHelper;
class CMyGUI;
class CNavHotkeysIndirectBehaviour;
class CNavSelectorDescriptionBehaviour;
class CScaledGUIFactory;
class CScaledUserFactory;
class CScaledZorvatUserFactory;
class CStopFillerUpdatesCmd;
class CUserFactory;
class CZorvatUserFactory;
class IUpdateCommandRegistry;
class IntArray;
class UpdateServiceHandle;
struct FormatterRecord;
struct FormatterRequest;
