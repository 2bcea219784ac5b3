#pragma once
// What every positioning module offers besides its own work.
class IErrorInfo;

class IPosSysModule {
public:
    virtual ~IPosSysModule() = default;
    virtual const wchar_t* GetVersion() const = 0;
    // The calling thread's error record, or null.
    virtual const IErrorInfo* GetErrorInfo() const = 0;
};
