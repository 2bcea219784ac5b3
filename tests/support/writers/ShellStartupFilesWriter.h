#pragma once
// Writes the shell's two tagged-text start-up files: the resolution configuration
// ("BinaryConfig.xml": version, dialog table file, one record per resolution) and the dialog
// table (version, then the entries as given: a whole table has 157). Bad arguments (text
// the tagged form cannot hold) are not written and are reported by Error().
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ResolutionRecordDesc {
    std::string key;  // "<width>x<height>"
    std::string imageList, dialogPath, propertiesFile, fontList, soundList;
    float scaleX = 1.0f, scaleY = 1.0f;
};

class ResolutionConfigWriter {
public:
    ResolutionConfigWriter& SetVersion(int32_t version) { version_ = version; return *this; }
    ResolutionConfigWriter& SetDialogTableFile(std::string name) { dialogTable_ = std::move(name); return *this; }
    ResolutionConfigWriter& Record(ResolutionRecordDesc record);

    std::vector<uint8_t> Build();
    const std::string& Error() const { return error_; }

private:
    int32_t version_ = 1;
    std::string dialogTable_ = "DialogInfo.xml";
    std::vector<ResolutionRecordDesc> records_;
    std::string error_;
};

struct DialogInfoDesc {
    int32_t dialogId = -1;
    std::string fileName;
    int32_t objectHandle = 0;
};

class DialogTableWriter {
public:
    DialogTableWriter& SetVersion(int32_t version) { version_ = version; return *this; }
    DialogTableWriter& Entry(DialogInfoDesc entry);

    std::vector<uint8_t> Build();
    const std::string& Error() const { return error_; }

private:
    int32_t version_ = 1;
    std::vector<DialogInfoDesc> entries_;
    std::string error_;
};

}  // namespace testsupport
