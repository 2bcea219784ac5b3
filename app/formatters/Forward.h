#pragma once
// Forward declarations of the display formatters, their records and the update commands.
class CListEntryFormatter;
class CPhoneButtonFormatter;
class CSettingsPageFormatter;
class CCallerInfoFormatter;
struct SearchListRow;
struct PhoneButtonState;
struct SettingsPageData;
struct CallerInfoData;
class CBlockDlgFormatter;
class CStreetNameFormatter;
class CToStreetFormatter;
class CFromStreetFormatter;
struct BlockDistanceEntry;
struct BlockDistanceRecord;
struct StreetNameData;
struct UnitDistance;
struct RoundedDistance;
struct DistanceTexts;
struct UnitSpeed;
struct UnitSettings;
class StreetSources;
class MapGPSPosition;
class PositionMapAccess;

class CSearchInputFormatter;
class CSearchResultCallbackCmd;
class SearchInputServices;
struct SearchDialogData;
struct SearchDialogLine;
struct SelectionSearchHooks;

template <class Kind, int Event>
class TServiceUpdateCmd;
