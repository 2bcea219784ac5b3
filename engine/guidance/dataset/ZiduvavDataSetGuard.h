#pragma once
// Holds the one process-wide lock under which every operation of the data set runs
// (re-entrant: the load-once rule calls the single loads).
class ZiduvavDataSetGuard {
public:
    ZiduvavDataSetGuard();
    ~ZiduvavDataSetGuard();
    ZiduvavDataSetGuard(const ZiduvavDataSetGuard&) = delete;
    ZiduvavDataSetGuard& operator=(const ZiduvavDataSetGuard&) = delete;
};
