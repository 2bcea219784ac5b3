#pragma once
// One family of sentences: its delimiters and, for each expected sentence type, a template
// naming its field positions. Frames, checks and splits received bytes, hands out field
// values by name and writes sentences back. Not locked: a SentenceParser serialises calls,
// the format detector uses its own objects on one thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/positioning/nmea/ParserFormatType.h"
#include "engine/positioning/nmea/SentenceTemplate.h"
#include "engine/positioning/nmea/TemplateField.h"

class ParserRecord;

class ParserFormat {
public:
    // A receive buffer without an end delimiter longer than this is dropped.
    static constexpr size_t kMaxPendingChars = 220;

    ParserFormat() = default;
    virtual ~ParserFormat() = default;
    // Templates point into the field map: not copyable.
    ParserFormat(const ParserFormat&) = delete;
    ParserFormat& operator=(const ParserFormat&) = delete;

    // Reads a section of a profile file: Type, the delimiters, Input1..Input9 and the
    // fields' <name>Multiplier and <name>Offset keys.
    void LoadFromProfile(const std::wstring& file, const std::wstring& section);
    // Builds the format from key texts: the delimiter keys by their plain names, input i
    // from "Input<i><suffix i>", scaling from "<field>Multiplier<suffix>" and
    // "<field>Offset<suffix>".
    void LoadFromKeyMap(const std::map<std::wstring, std::wstring>& keys, const std::vector<std::wstring>& suffixes);
    // Takes the record's active items; the templates only when input 1 is active.
    void LoadFromRecord(const ParserRecord& record);

    // Appends the bytes (one character each) and dispatches every complete sentence whose
    // checksum matches. Returns the bytes consumed: all of them, or fewer when a sentence
    // just completed the cycle (it stops right after that sentence's end delimiter), so
    // that the caller can take the fix before feeding the rest.
    size_t Feed(const uint8_t* bytes, size_t count);

    [[nodiscard]] bool AddSentence(const std::wstring& name, int32_t fieldCount, int32_t inputNumber);
    [[nodiscard]] bool AddField(const std::wstring& sentenceName, int32_t index, const std::wstring& fieldName,
                                float multiplier, float offset);
    SentenceTemplate* FindSentence(const std::wstring& name);
    TemplateField* FindField(const std::wstring& name);
    const TemplateField* FindField(const std::wstring& name) const;

    // Getters: false when the name is not a field of the format or its text does not convert.
    [[nodiscard]] bool GetText(const std::wstring& name, std::wstring& value) const;
    [[nodiscard]] bool GetInt(const std::wstring& name, int32_t& value) const;
    [[nodiscard]] bool GetFloat(const std::wstring& name, float& value) const;
    [[nodiscard]] bool GetCoordinate(const std::wstring& name, float& degrees) const;
    // Seconds since 1970 UTC: the text's UTC time of day on the platform clock's UTC date,
    // or the day before or after when that lies nearer to the clock's current time.
    [[nodiscard]] bool GetTimeStamp(const std::wstring& name, uint32_t& seconds) const;
    [[nodiscard]] bool GetDigitPairs(const std::wstring& name, int16_t& a, int16_t& b, int16_t& c) const;

    // Setters: false, without effect, when the name is not a field of the format. The
    // print formats take one int (SetInt) or one double (SetFloat).
    bool SetText(const std::wstring& name, const std::wstring& text);
    bool SetInt(const std::wstring& name, int32_t value, const char* printFormat);
    bool SetFloat(const std::wstring& name, float value, const char* printFormat);
    bool SetTimeOfDay(const std::wstring& name, uint32_t seconds);
    bool SetCoordinate(const std::wstring& name, float degrees);

    // The sentence from the fields' current texts, framed; false (out empty) when unknown.
    [[nodiscard]] bool BuildSentence(const std::wstring& name, std::wstring& out) const;
    // The first template in name order with this input number, built; false when none.
    [[nodiscard]] bool BuildInput(int32_t inputNumber, std::wstring& out) const;
    // Appends the checksum delimiter, the checksum and the end delimiter, and puts the
    // start delimiter in front.
    void FrameSentence(std::wstring& text) const;

    // True when templates 1 .. count arrived in this order since the progress was reset.
    bool IsComplete() const { return templateCount_ != 0 && progress_ == static_cast<int32_t>(templateCount_); }
    void ResetProgress() { progress_ = 0; }
    void ClearReceiveBuffer() { buffer_.clear(); }

    ParserFormatType GetType() const { return type_; }
    void SetType(ParserFormatType type) { type_ = type; }
    uint32_t GetTemplateCount() const { return templateCount_; }
    int32_t GetProgress() const { return progress_; }
    const std::wstring& GetReceiveBuffer() const { return buffer_; }
    const std::wstring& GetStartDelimiter() const { return start_; }
    const std::wstring& GetChecksumDelimiter() const { return checksum_; }
    const std::wstring& GetEndDelimiter() const { return end_; }
    const std::wstring& GetFieldDelimiter() const { return field_; }
    const std::map<std::wstring, SentenceTemplate>& GetSentences() const { return sentences_; }

private:
    void ClearTemplates();
    // Scale gives a field name's multiplier and offset.
    void AddTemplate(std::wstring text, int32_t inputNumber,
                     const std::function<void(const std::wstring&, float&, float&)>& scale);
    // True when the sentence was one of the templates and completed the cycle.
    bool Dispatch(size_t contentStart, size_t contentEnd);

    ParserFormatType type_ = ParserFormatType::Nmea;
    std::map<std::wstring, TemplateField> fields_;
    std::map<std::wstring, SentenceTemplate> sentences_;
    std::wstring buffer_;
    uint32_t templateCount_ = 0;
    int32_t progress_ = 0;
    std::wstring start_ = L"$";
    std::wstring checksum_ = L"*";
    std::wstring end_ = L"\r\n";
    std::wstring field_ = L",";
};
