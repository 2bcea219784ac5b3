#pragma once
// GUI images made at run time from picture files, as the map control manager registers
// them; the shell sets the one registry at start-up.
#include <cstdint>
#include <string>

class DynamicImageRegistry {
public:
    virtual ~DynamicImageRegistry() = default;
    // The image id of the picture (registered on first use); 0 when it cannot be made.
    virtual int32_t GetDynamicImageID(const std::wstring& path) = 0;
    // False when no image is registered for the path.
    virtual bool ReleaseDynamicImage(const std::wstring& path) = 0;

    // Null until one is set; not owned.
    static DynamicImageRegistry* GetInstance();
    static void SetInstance(DynamicImageRegistry* registry);
};
