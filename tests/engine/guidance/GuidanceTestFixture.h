/*
 * Gives guidance tests a clean start and a data set that logs its file use. The module guard and
 * the thread's error info are process or thread state, so they are reset before and after each
 * test. A test writes its files first, loose or as an archive, then loads through Data() and reads
 * failures through LastCode() and LastText().
 */
#pragma once
// A device root with an archive module guard, reset around every case, and a data set of
// the case's own whose files are counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/CountingFile.h"
#include "tests/support/writers/GuidanceDataWriter.h"
#include "tests/support/TempDeviceRoot.h"

class GuidanceFixture : public ::testing::Test {
protected:
    GuidanceFixture() {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    // Members are destroyed after this body, so the data set is released by hand before the module
    // state is reset under it.
    ~GuidanceFixture() override {
        dataSet_.reset();
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }

    // Folder like L"\\ConfigFiles\\".
    void WriteLoose(const GuidanceDataWriter& w, const std::wstring& folder) const {
        for (const auto& [name, bytes] : w.Files()) root_.WriteFile(folder + std::wstring(name.begin(), name.end()), bytes);
    }
    void WriteArchive(const GuidanceDataWriter& w, const std::wstring& path) const {
        root_.WriteFile(path, w.BuildArchive());
    }

    // Built on first use. A test that resets dataSet_ gets a fresh one from the next call, while
    // log_ keeps counting across both. The factory holds its own reference to the log.
    ZiduvavDataSet& Data() {
        if (!dataSet_) {
            std::shared_ptr<CountingFile::Log> log = log_;
            dataSet_ = std::make_unique<ZiduvavDataSet>([log](DataFileKind kind) -> std::unique_ptr<IDataFile> {
                return std::make_unique<CountingFile>(DefaultDataFileFactory()(kind), log);
            });
        }
        return *dataSet_;
    }

    static int LastCode() {
        const IErrorInfo* e = GetThreadErrorInfo();
        return e ? e->GetCode() : 0;
    }
    static std::wstring LastText() {
        const IErrorInfo* e = GetThreadErrorInfo();
        return e ? e->GetDescription() : L"";
    }

    TempDeviceRoot root_;
    std::shared_ptr<CountingFile::Log> log_ = std::make_shared<CountingFile::Log>();
    std::unique_ptr<ZiduvavDataSet> dataSet_;
};
