#pragma once
// The process-wide locks of the profile functions: one serialises the reads and writes
// through ProfileFile, the other the direct reads through DirectProfileFile, so a direct
// read may run beside a write of the same file.
class RecursiveLock;

// Each call returns the same lock; it is made on first use and lives until exit.
RecursiveLock& ProfileLock();
RecursiveLock& ProfileDirectLock();
