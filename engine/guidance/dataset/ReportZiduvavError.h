#pragma once
// Failures of the advisor and its data set, recorded in the calling thread's error record
// under the guidance component.

// Codes of the guidance data set.
constexpr int kZiduvavErrRouteUnavailable = 2;
constexpr int kZiduvavErrMount = 3;
constexpr int kZiduvavErrUnmount = 4;
constexpr int kZiduvavErrGeneral = 5;
constexpr int kZiduvavErrSod = 7;
constexpr int kZiduvavErrDecisionTables = 8;
// The advice transfer code table did not open.
constexpr int kZiduvavErrEncodeTable = 9;
constexpr int kZiduvavErrFileOpen = 10;
constexpr int kZiduvavErrStreetDirections = 11;
constexpr int kZiduvavErrVersion = 12;

constexpr int kZiduvavSeverity = 2;

// Null texts count as empty.
void ReportZiduvavError(int code, int severity, const wchar_t* text, const wchar_t* detail, int line);
