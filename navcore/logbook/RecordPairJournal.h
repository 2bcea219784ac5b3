#pragma once
// A record of the logbook goes to two files, the signed-record file and the trip text;
// a process killed between the two appends left them out of step. The journal, beside the
// signed file, holds both sizes from before the pair (and the text's path) for as long as
// the pair is being written; the next open finds it and cuts both files back.
#include <cstdint>
#include <string>

// The journal's name: the signed path without its extension, then ".step".
std::wstring RecordPairJournalPath(const std::wstring& signedPath);

// Written completely, or the pair is not begun.
[[nodiscard]] bool BeginRecordPair(const std::wstring& signedPath, const std::wstring& textPath);
// The pair is complete: the journal goes.
void EndRecordPair(const std::wstring& signedPath);

enum class RecordPairRepair {
    kNone,       // no journal: the files are in step
    kCutBack,    // an interrupted pair was taken out of both files
    kDiffering,  // a file is shorter than the journal says or cannot be cut: left, and logged
};
// Brings the two files back to where they were before an interrupted pair and removes the
// journal; a journal cut short (the pair had not begun) is only removed. A journal whose
// text path is no trip text (".tmp", no ".." component) changes no file and is reported.
RecordPairRepair RepairInterruptedRecordPair(const std::wstring& signedPath);
