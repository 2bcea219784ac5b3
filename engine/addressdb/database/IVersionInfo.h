#pragma once
// Version and error record of an engine object.
class IErrorInfo;

class IVersionInfo {
public:
    virtual ~IVersionInfo() = default;
    virtual const wchar_t* GetVersion() const = 0;
    // The calling thread's error record.
    virtual const IErrorInfo* GetErrorInfo() const = 0;
};
