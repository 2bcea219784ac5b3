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

template <class Kind, int Event>
class TServiceUpdateCmd;
