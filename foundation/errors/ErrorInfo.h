#pragma once
// The engine's per-thread error record: components return an error code and leave the
// details of the last failure here for the caller to fetch.
#include <memory>
#include <string>

class IErrorInfo {
public:
    virtual ~IErrorInfo() = default;
    virtual int GetComponent() const = 0;
    virtual int GetCode() const = 0;
    virtual int GetSeverity() const = 0;
    virtual const wchar_t* GetDescription() const = 0;
    virtual const wchar_t* GetDetail() const = 0;
    virtual int GetLine() const = 0;
    // A new duplicate, or null when it cannot be allocated.
    virtual std::unique_ptr<IErrorInfo> Clone() const = 0;
};

class ErrorInfo final : public IErrorInfo {
public:
    // Null texts are taken as empty.
    ErrorInfo(int component, int code, int severity, const wchar_t* description, const wchar_t* detail,
              int line);

    int GetComponent() const override { return component_; }
    int GetCode() const override { return code_; }
    int GetSeverity() const override { return severity_; }
    const wchar_t* GetDescription() const override { return description_.c_str(); }
    const wchar_t* GetDetail() const override { return detail_.c_str(); }
    int GetLine() const override { return line_; }
    std::unique_ptr<IErrorInfo> Clone() const override;
    // Takes the new values in place, the texts' storage reused; false (nothing changed) when
    // a text points into this record. May throw std::bad_alloc.
    [[nodiscard]] bool Refill(int component, int code, int severity, const wchar_t* description,
                              const wchar_t* detail, int line);

private:
    int component_;
    int code_;
    int severity_;  // 0 to 2; most failures 2
    std::wstring description_;
    std::wstring detail_;
    int line_;  // -1 when unknown
};

// The calling thread's record, or null. Owned by the thread's slot: valid until the same
// thread sets or clears it.
const IErrorInfo* GetThreadErrorInfo();
// Replaces the calling thread's record (the previous one is deleted).
void SetThreadErrorInfo(int component, int code, int severity, const wchar_t* description,
                        const wchar_t* detail, int line);
// Deletes the calling thread's record; harmless when there is none.
void ClearThreadErrorInfo();
