#pragma once
// Every source file that uses the archive file system holds one static guard:
//   static SfsModuleInit s_sfsModuleInit;
// The first guard constructed sets the file system up (registry and SFS_Init); the last
// one destroyed shuts it down. Guards are made and destroyed on one thread (static
// initialisation, or a test's own scope).
class SfsModuleInit {
public:
    SfsModuleInit();
    ~SfsModuleInit();
    SfsModuleInit(const SfsModuleInit&) = delete;
    SfsModuleInit& operator=(const SfsModuleInit&) = delete;

    // For tests, whose cases must not see each other's archives: forgets every handle
    // and mount, empties the registry and gives the pools their first size again, the
    // read-error callback removed. Nothing happens while the file system is not set up.
    static void ResetForTesting();
};
