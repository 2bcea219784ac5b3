/*
 * Turns a stream of framed sentences into named field texts, and field texts back into sentences.
 * A loader sets the delimiters and the templates, which tie positions in a sentence to field
 * names. Feed then cuts sentences out of buffer_, checks their checksums and passes them to
 * Dispatch, which stores the texts in fields_ and tracks progress through the numbered inputs. The
 * getters convert the stored texts on demand and the setters overwrite them for BuildSentence and
 * BuildInput, so reading and writing share the same fields. Templates have to be loaded first:
 * sentences and field names without one are not accepted.
 */
#include "engine/positioning/nmea/ParserFormat.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/nmea/NmeaText.h"
#include "foundation/profile/Profile.h"
#include "platform/time/Clock.h"

namespace {

constexpr wchar_t kTypeIfos[] = L"IFOS";
constexpr wchar_t kDefaultStart[] = L"$";
constexpr wchar_t kDefaultEnd[] = L"\r\n";
constexpr wchar_t kDefaultChecksum[] = L"*";
constexpr wchar_t kDefaultField[] = L",";
constexpr int kMaxProfileInputs = 9;
constexpr int64_t kSecondsPerDay = 86400;

// As for the escapes: a non-digit counts as its upper-case code minus 55.
uint32_t ChecksumDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return static_cast<uint32_t>(c - L'0');
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return static_cast<uint32_t>(static_cast<int32_t>(c) - 55);
}

// Field texts hold byte values; anything else cannot be part of a number.
std::string Narrow(const std::wstring& text) {
    // The "?" also replaces a zero character, which would otherwise end the C string early and let
    // a damaged text pass as a shorter number.
    std::string narrow(text.size(), '?');
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] > 0 && text[i] < 0x80) narrow[i] = static_cast<char>(text[i]);
    }
    return narrow;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// What may follow a number: an optional "." with digits, then only white space.
bool RestIsClean(const char* rest) {
    // GetInt needs this step: strtoll stops at the ".", so "12.9" leaves ".9", which is accepted
    // and dropped. An empty text passes too and counts as 0.
    if (*rest == '.') ++rest;
    while (*rest >= '0' && *rest <= '9') ++rest;
    while (IsSpace(*rest)) ++rest;
    return *rest == '\0';
}

// Optional sign and decimal digits of text[pos, pos + length), clamped far beyond any time
// field; 0 when no digits lead.
int64_t DecimalValue(const std::wstring& text, size_t pos, size_t length) {
    // Comparing against the remaining size keeps pos + length from overflowing when a caller
    // passes a huge length to mean "up to the end". pos must not exceed the text's size.
    const size_t end = length > text.size() - pos ? text.size() : pos + length;
    bool negative = false;
    if (pos < end && (text[pos] == L'-' || text[pos] == L'+')) negative = text[pos++] == L'-';
    int64_t value = 0;
    while (pos < end && text[pos] >= L'0' && text[pos] <= L'9') {
        // Further digits are skipped but no longer added, so the value stays below 10000000000 and
        // later arithmetic on it fits 64 bits.
        if (value < 1000000000) value = value * 10 + (text[pos] - L'0');
        ++pos;
    }
    return negative ? -value : value;
}

float ToFloat(double d) {
    // Converting a double beyond the float range is undefined in C++, so such values become
    // infinity explicitly.
    if (d > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// Truncation toward zero; false for values no int can hold.
bool TruncateToInt(float value, int32_t& out) {
    // The lower bound is the next float below -2147483648, so that value itself still passes,
    // while 2147483648 is already too large. Writing the test as a negated range also refuses NaN.
    if (!(value > -2147483904.0f && value < 2147483648.0f)) return false;
    out = static_cast<int32_t>(value);
    return true;
}

std::wstring Print(const char* format, auto value) {
    char text[512];
    const int n = std::snprintf(text, sizeof text, format, value);
    if (n < 0) return std::wstring();
    // snprintf returns the length it would have needed, which may exceed the buffer; a longer
    // result is cut to the 511 characters actually written.
    const size_t length = static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1;
    return std::wstring(text, text + length);
}

void SetDelimiter(std::wstring& delimiter, std::wstring value, const wchar_t* fallback) {
    UnescapeHex(value);
    // An empty delimiter would match everywhere and frame nothing.
    delimiter = value.empty() ? std::wstring(fallback) : value;
}

std::wstring ProfileString(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
    std::wstring value;
    ProfileGetString(value, section, key, file, L"");
    return value;
}

}  // namespace

// The sentences hold raw pointers into fields_, so both maps must be emptied together; clearing
// only fields_ would leave Dispatch writing through dangling pointers.
void ParserFormat::ClearTemplates() {
    sentences_.clear();
    fields_.clear();
    templateCount_ = 0;
}

// Item 0 names the sentence and item k describes position k - 1. "A,Time,,Lat" gives sentence A
// three positions, with Time at 0, Lat at 2 and position 1 unnamed but still counted. scale
// supplies the factors of each named field.
void ParserFormat::AddTemplate(std::wstring text, int32_t inputNumber,
                               const std::function<void(const std::wstring&, float&, float&)>& scale) {
    // Escapes are decoded before the split, so an escaped comma ("^2C") separates items just like
    // a plain one.
    UnescapeHex(text);
    const std::vector<std::wstring> items = SplitTemplate(text);
    if (items.empty()) return;
    // The first template for a sentence name wins; a later one is dropped whole, including its
    // fields.
    if (!AddSentence(items[0], static_cast<int32_t>(items.size()) - 1, inputNumber)) return;
    for (size_t k = 1; k < items.size(); ++k) {
        if (items[k].empty()) continue;
        float multiplier = 1.0f;
        float offset = 0.0f;
        scale(items[k], multiplier, offset);
        // A name already used elsewhere keeps its first definition.
        (void)AddField(items[0], static_cast<int32_t>(k) - 1, items[k], multiplier, offset);
    }
}

// Rebuilds the templates from a profile section. Delimiters without a value there keep what they
// were set to before, unlike in LoadFromKeyMap, which puts the defaults back. Any type text other
// than the IFOS one selects NMEA.
void ParserFormat::LoadFromProfile(const std::wstring& file, const std::wstring& section) {
    ClearTemplates();
    buffer_.clear();
    type_ = ProfileString(file, section, possys::kKeyType) == kTypeIfos ? ParserFormatType::Ifos : ParserFormatType::Nmea;
    const struct {
        const wchar_t* key;
        std::wstring* delimiter;
    } delimiters[] = {{possys::kKeyStartDelimiter, &start_},
                      {possys::kKeyChecksumDelimiter, &checksum_},
                      {possys::kKeyEndDelimiter, &end_},
                      {possys::kKeyFieldDelimiter, &field_}};
    for (const auto& d : delimiters) {
        const std::wstring value = ProfileString(file, section, d.key);
        if (!value.empty()) SetDelimiter(*d.delimiter, value, d.delimiter->c_str());
    }
    const auto scale = [&](const std::wstring& field, float& multiplier, float& offset) {
        const std::wstring m = ProfileString(file, section, field + L"Multiplier");
        const std::wstring o = ProfileString(file, section, field + L"Offset");
        multiplier = m.empty() ? 1.0f : ToFloat(ParseDecimal(m));
        offset = o.empty() ? 0.0f : ToFloat(ParseDecimal(o));
    };
    for (int i = 1; i <= kMaxProfileInputs; ++i) {
        const std::wstring input = ProfileString(file, section, L"Input" + std::to_wstring(i));
        // Inputs have to be numbered without gaps: with Input1 and Input3 present but no Input2,
        // only Input1 is loaded.
        if (input.empty()) break;
        AddTemplate(input, i, scale);
    }
}

void ParserFormat::LoadFromKeyMap(const std::map<std::wstring, std::wstring>& keys,
                                  const std::vector<std::wstring>& suffixes) {
    const auto value = [&](const std::wstring& key) -> const std::wstring* {
        const auto it = keys.find(key);
        return it == keys.end() ? nullptr : &it->second;
    };
    const struct {
        const wchar_t* key;
        std::wstring* delimiter;
        const wchar_t* fallback;
    } delimiters[] = {{possys::kKeyStartDelimiter, &start_, kDefaultStart},
                      {possys::kKeyEndDelimiter, &end_, kDefaultEnd},
                      {possys::kKeyChecksumDelimiter, &checksum_, kDefaultChecksum},
                      {possys::kKeyFieldDelimiter, &field_, kDefaultField}};
    // A missing key becomes an empty text here, which SetDelimiter replaces by the default, so
    // nothing of an earlier load's delimiters survives.
    for (const auto& d : delimiters) {
        const std::wstring* text = value(d.key);
        SetDelimiter(*d.delimiter, text ? *text : std::wstring(), d.fallback);
    }
    type_ = ParserFormatType::Nmea;
    ClearTemplates();
    buffer_.clear();
    for (size_t i = 1; i <= suffixes.size(); ++i) {
        // Each input has its own suffix, which is appended to its scaling keys as well. With
        // suffix "_X" for input 1, the template is read from "Input1_X" and the factor of a field
        // Time from "TimeMultiplier_X". The list of suffixes also limits the number of inputs.
        const std::wstring& suffix = suffixes[i - 1];
        const std::wstring* input = value(L"Input" + std::to_wstring(i) + suffix);
        if (input == nullptr) break;
        AddTemplate(*input, static_cast<int32_t>(i), [&](const std::wstring& field, float& multiplier, float& offset) {
            const std::wstring* m = value(field + L"Multiplier" + suffix);
            const std::wstring* o = value(field + L"Offset" + suffix);
            multiplier = m ? ToFloat(ParseDecimal(*m)) : 1.0f;
            offset = o ? ToFloat(ParseDecimal(*o)) : 0.0f;
        });
    }
}

// Applies a partial update: inactive items leave the current type and delimiters alone. Pending
// bytes are dropped in any case, as they were collected under the earlier framing.
void ParserFormat::LoadFromRecord(const ParserRecord& record) {
    if (record.type.IsActive()) {
        type_ = record.type.GetValue() == kTypeIfos ? ParserFormatType::Ifos : ParserFormatType::Nmea;
    }
    buffer_.clear();
    const struct {
        const ConfigStringParam* item;
        std::wstring* delimiter;
    } delimiters[] = {{&record.startDelimiter, &start_},
                      {&record.endDelimiter, &end_},
                      {&record.checksumDelimiter, &checksum_},
                      {&record.fieldDelimiter, &field_}};
    for (const auto& d : delimiters) {
        // The current delimiter serves as its own fallback, so an active but empty item changes
        // nothing. SetDelimiter copies the fallback into a new string before assigning, which
        // makes passing the target's own characters possible.
        if (d.item->IsActive()) SetDelimiter(*d.delimiter, d.item->GetValue(), d.delimiter->c_str());
    }
    // Input 1 decides about all templates: when it is inactive, the present ones stay, even if
    // other inputs are active.
    if (!record.GetInput(1).IsActive()) return;
    ClearTemplates();
    for (int i = 1; i <= ParserRecord::kInputCount; ++i) {
        const ConfigStringParam& input = record.GetInput(i);
        if (!input.IsActive()) continue;
        // The scale callback leaves its arguments untouched, so fields loaded from a record have
        // multiplier 1 and offset 0.
        AddTemplate(input.GetValue(), i, [](const std::wstring&, float&, float&) {});
    }
}

// Returns how many of the given bytes were used up. A result below count means that a fix is
// complete; the caller reads the fields and then passes the remaining bytes again. An unfinished
// sentence stays in buffer_ for the next call.
size_t ParserFormat::Feed(const uint8_t* bytes, size_t count) {
    if (bytes == nullptr) return 0;
    const size_t kept = buffer_.size();
    // Bytes map one to one onto the first 256 code points, without any locale.
    buffer_.append(bytes, bytes + count);
    size_t pos = 0;
    for (;;) {
        const size_t start = buffer_.find(start_, pos);
        if (start == std::wstring::npos) {
            buffer_.clear();
            return count;
        }
        const size_t end = buffer_.find(end_, start);
        if (end == std::wstring::npos) {
            // The limit keeps a stream that never sends an end delimiter from growing the buffer
            // without bound. Anything before the start delimiter is dropped either way.
            if (buffer_.size() - start > kMaxPendingChars) {
                buffer_.clear();
            } else {
                buffer_.erase(0, start);
            }
            return count;
        }
        const size_t next = end + end_.size();
        const size_t check = buffer_.find(checksum_, start + start_.size());
        if (check == std::wstring::npos) {
            // No checksum anywhere: this sentence goes, the rest waits for more bytes.
            buffer_.erase(0, next);
            return count;
        }
        // A checksum delimiter found behind the end belongs to a later sentence; this one then has
        // none and is skipped. A wrong checksum skips it as well, and the fields keep their
        // earlier texts.
        if (check < end) {
            uint32_t computed = 0;
            // The sum is the XOR of the characters between the start and checksum delimiters. For
            // "A,1" it is 0x41 ^ 0x2C ^ 0x31 = 0x5C, which matches the digits "5C", read as 5 * 16
            // + 12.
            for (size_t i = start + start_.size(); i < check; ++i) computed ^= static_cast<uint32_t>(buffer_[i]) & 0xFFFF;
            uint32_t expected = 0;
            for (size_t i = check + checksum_.size(); i < end; ++i) expected = expected * 16 + ChecksumDigit(buffer_[i]);
            if (computed == expected && Dispatch(start + start_.size(), check)) {
                // A fix is complete: stop here so that the caller takes it before the next
                // sentence overwrites its fields; the bytes after it are handed back.
                const size_t used = next > kept ? next - kept : 0;
                buffer_.resize(kept + used);
                buffer_.erase(0, next);
                return used;
            }
        }
        pos = next;
    }
}

// Stores the fields of one verified sentence and returns whether the set of inputs is now
// complete. The name must be followed by a field delimiter ahead of the checksum, and a sentence
// without a template leaves the progress as it was.
bool ParserFormat::Dispatch(size_t contentStart, size_t contentEnd) {
    const size_t nameEnd = buffer_.find(field_, contentStart);
    if (nameEnd == std::wstring::npos || nameEnd >= contentEnd) return false;
    const auto it = sentences_.find(buffer_.substr(contentStart, nameEnd - contentStart));
    if (it == sentences_.end()) return false;
    SentenceTemplate& sentence = it->second;
    // Scanning ends behind the highest named position, since nothing after it would be stored.
    const int32_t fieldEnd = sentence.fieldsByIndex.empty() ? 0 : sentence.fieldsByIndex.rbegin()->first + 1;
    size_t pos = nameEnd + field_.size();
    for (int32_t k = 0; k < fieldEnd; ++k) {
        size_t stop = buffer_.find(field_, pos);
        // A delimiter beyond contentEnd is part of the checksum or a later sentence, so the field
        // ends at contentEnd. When a sentence has fewer fields than its template, the named ones
        // after that point keep their previous texts.
        const bool last = stop == std::wstring::npos || stop >= contentEnd;
        if (last) stop = contentEnd;
        const auto field = sentence.fieldsByIndex.find(k);
        if (field != sentence.fieldsByIndex.end()) field->second->text.assign(buffer_, pos, stop - pos);
        if (last) break;
        pos = stop + field_.size();
    }
    const int32_t n = sentence.inputNumber;
    // Inputs count only in the order 1, 2, 3 and so on. After 1, input 2 moves the progress to 2,
    // whereas input 3 sets it back to 0; input 1 starts a new round at any time.
    if (progress_ == n - 1) {
        progress_ = n;
    } else {
        progress_ = n == 1 ? 1 : 0;
    }
    return IsComplete();
}

bool ParserFormat::AddSentence(const std::wstring& name, int32_t fieldCount, int32_t inputNumber) {
    if (sentences_.count(name) != 0) return false;
    SentenceTemplate& sentence = sentences_[name];
    sentence.name = name;
    sentence.fieldCount = fieldCount;
    sentence.inputNumber = inputNumber;
    ++templateCount_;
    return true;
}

// Field names are unique across all sentences, because the getters and setters look them up by
// name alone. All checks come before fields_[fieldName] creates the entry, so a refused field
// leaves no trace.
bool ParserFormat::AddField(const std::wstring& sentenceName, int32_t index, const std::wstring& fieldName,
                            float multiplier, float offset) {
    SentenceTemplate* sentence = FindSentence(sentenceName);
    if (sentence == nullptr || fields_.count(fieldName) != 0 || index < 0 || index >= sentence->fieldCount) {
        return false;
    }
    TemplateField& field = fields_[fieldName];
    field.sentenceName = sentenceName;
    field.fieldName = fieldName;
    field.multiplier = multiplier;
    field.offset = offset;
    sentence->fieldsByIndex[index] = &field;
    return true;
}

SentenceTemplate* ParserFormat::FindSentence(const std::wstring& name) {
    const auto it = sentences_.find(name);
    return it == sentences_.end() ? nullptr : &it->second;
}

TemplateField* ParserFormat::FindField(const std::wstring& name) {
    const auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

const TemplateField* ParserFormat::FindField(const std::wstring& name) const {
    const auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

// An empty field counts as absent: the result is false, though value has then been overwritten
// with the empty text.
bool ParserFormat::GetText(const std::wstring& name, std::wstring& value) const {
    const TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    value = field->text;
    return !value.empty();
}

// Drops the decimals first and scales afterwards, then truncates again: "12.9" with multiplier 2
// gives 24, not 25. value is left alone on failure.
bool ParserFormat::GetInt(const std::wstring& name, int32_t& value) const {
    const TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    const std::string text = Narrow(field->text);
    char* rest = nullptr;
    const long long n = std::strtoll(text.c_str(), &rest, 10);
    if (!RestIsClean(rest)) return false;
    return TruncateToInt(static_cast<float>(n) * field->multiplier + field->offset, value);
}

bool ParserFormat::GetFloat(const std::wstring& name, float& value) const {
    const TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    const std::string text = Narrow(field->text);
    char* rest = nullptr;
    const double d = std::strtod(text.c_str(), &rest);
    if (!RestIsClean(rest)) return false;
    value = field->multiplier * ToFloat(d) + field->offset;
    return true;
}

bool ParserFormat::GetCoordinate(const std::wstring& name, float& degrees) const {
    float v = 0.0f;
    if (!GetFloat(name, v)) return false;
    if (type_ == ParserFormatType::Ifos) {
        degrees = v;
        return true;
    }
    // NMEA writes degrees and minutes as one number, ddmm.mmmm. For 4830.0, whole is 48, and the
    // remaining 30 minutes times 1/60 give 48.5 degrees.
    const float whole = std::floor(v * 0.01f);
    degrees = (v - whole * 100.0f) * 0.016666668f + whole;
    return true;
}

bool ParserFormat::GetTimeStamp(const std::wstring& name, uint32_t& seconds) const {
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t second = 0;
    if (type_ == ParserFormatType::Nmea) {
        int32_t t = 0;
        if (!GetInt(name, t)) return false;
        // The digits are hhmmss: 123519 splits into 12, 35 and 19.
        hour = t / 10000;
        minute = (t % 10000) / 100;
        second = t % 100;
    } else {
        const TemplateField* field = FindField(name);
        // hh:mm:ss.s; shorter texts lack the positions read.
        if (field == nullptr || field->text.size() < 6) return false;
        const std::wstring& text = field->text;
        hour = DecimalValue(text, 0, 2);
        // The length reaches to the end of the text, but DecimalValue stops at the first
        // non-digit, so "12:35:19.4" gives 35 here.
        minute = DecimalValue(text, 3, text.size());
        const double s = ParseDecimal(text.substr(6));
        // The clamp keeps llround within its range even if a very long digit string was parsed as
        // infinity.
        second = std::llround(std::fmax(-1e9, std::fmin(1e9, s)));
    }
    const platform::SystemTime now = platform::GetSystemTime();
    const int64_t nowSeconds = EpochSeconds({now.year, now.month, now.day, now.hour, now.minute, now.second});
    // The report's day is the clock's UTC date or its neighbour, whichever lies nearest.
    const int64_t sameDay = EpochSeconds({now.year, now.month, now.day, hour, minute, second});
    int64_t best = sameDay;
    for (const int64_t candidate : {sameDay - kSecondsPerDay, sameDay + kSecondsPerDay}) {
        if (std::llabs(candidate - nowSeconds) < std::llabs(best - nowSeconds)) best = candidate;
    }
    if (best < 0 || best > static_cast<int64_t>(UINT32_MAX)) return false;
    seconds = static_cast<uint32_t>(best);
    return true;
}

bool ParserFormat::GetDigitPairs(const std::wstring& name, int16_t& a, int16_t& b, int16_t& c) const {
    // The outputs are zeroed before any check, so they are defined on failure too. "230394" gives
    // 23, 3 and 94.
    a = b = c = 0;
    const TemplateField* field = FindField(name);
    if (field == nullptr || field->text.size() < 6) return false;
    a = static_cast<int16_t>(DecimalValue(field->text, 0, 2));
    b = static_cast<int16_t>(DecimalValue(field->text, 2, 2));
    c = static_cast<int16_t>(DecimalValue(field->text, 4, 2));
    return true;
}

bool ParserFormat::SetText(const std::wstring& name, const std::wstring& text) {
    TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    field->text = text;
    return true;
}

// Inverse of GetInt's scaling: the offset is subtracted before dividing. printFormat has to take
// exactly one int, as it goes to snprintf unchecked.
bool ParserFormat::SetInt(const std::wstring& name, int32_t value, const char* printFormat) {
    TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    const float scaled = (static_cast<float>(value) - field->offset) / field->multiplier;
    int32_t n = 0;
    // Out of the int range (a zero multiplier) the text is the nearest int; no number, 0.
    if (!TruncateToInt(scaled, n) && !std::isnan(scaled)) n = scaled > 0 ? INT32_MAX : INT32_MIN;
    field->text = Print(printFormat, n);
    return true;
}

bool ParserFormat::SetFloat(const std::wstring& name, float value, const char* printFormat) {
    TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    // The value is passed as a double, so printFormat needs a floating-point conversion such as
    // "%f".
    field->text = Print(printFormat, static_cast<double>((value - field->offset) / field->multiplier));
    return true;
}

bool ParserFormat::SetTimeOfDay(const std::wstring& name, uint32_t seconds) {
    TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    // The date is discarded and only the time within the day remains: 45319 seconds become
    // "123519".
    const uint32_t ofDay = seconds % kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02u%02u%02u", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
    field->text = Print("%s", text);
    return true;
}

bool ParserFormat::SetCoordinate(const std::wstring& name, float degrees) {
    TemplateField* field = FindField(name);
    if (field == nullptr) return false;
    if (type_ == ParserFormatType::Ifos) {
        field->text = Print("%11.7f", static_cast<double>(degrees));
        return true;
    }
    // Reverses the NMEA branch of GetCoordinate: 48.5 splits into 48 and 0.5, and 0.5 * 60 + 48 *
    // 100 prints as "4830.0000". The arithmetic runs in double so that rounding to float happens
    // just once, at the end.
    const double d = degrees;
    const double whole = std::floor(d);
    const float minutes = ToFloat((d - whole) * 60.0 + whole * 100.0);
    field->text = Print("%9.4f", static_cast<double>(minutes));
    return true;
}

// Writes the current field texts in template order. out is cleared before the lookup, so name must
// not refer to the same string.
bool ParserFormat::BuildSentence(const std::wstring& name, std::wstring& out) const {
    out.clear();
    const auto it = sentences_.find(name);
    if (it == sentences_.end()) return false;
    const SentenceTemplate& sentence = it->second;
    out = name;
    for (int32_t k = 0; k < sentence.fieldCount; ++k) {
        // The delimiter is written for unnamed positions as well; they stay empty, but the fields
        // after them keep their index when the sentence is read back.
        out += field_;
        const auto field = sentence.fieldsByIndex.find(k);
        if (field != sentence.fieldsByIndex.end()) out += field->second->text;
    }
    FrameSentence(out);
    return true;
}

// Each loader gives an input number to at most one sentence, so the first match is the only one.
// An unknown number leaves out empty.
bool ParserFormat::BuildInput(int32_t inputNumber, std::wstring& out) const {
    out.clear();
    for (const auto& [name, sentence] : sentences_) {
        if (sentence.inputNumber == inputNumber) return BuildSentence(name, out);
    }
    return false;
}

void ParserFormat::FrameSentence(std::wstring& text) const {
    uint32_t sum = 0;
    // The sum has to be taken before any delimiter is added, because Feed computes it over the
    // bare content. For "A,1" the sum 0x5C is appended as "5C", and the start delimiter goes in
    // front last.
    for (const wchar_t c : text) sum ^= static_cast<uint32_t>(c) & 0xFFFF;
    static constexpr char kHex[] = "0123456789ABCDEF";
    text += checksum_;
    // Two digits: the high one of a 16-bit sum is taken modulo 16 like the low one.
    text += static_cast<wchar_t>(kHex[(sum >> 4) & 0xF]);
    text += static_cast<wchar_t>(kHex[sum & 0xF]);
    text += end_;
    text.insert(0, start_);
}
