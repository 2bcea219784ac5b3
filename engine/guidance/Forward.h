#pragma once
// Forward declarations of the guidance library's types.
#include <map>
#include <string>
#include <utility>
#include <vector>

class ZiduvavDataSet;
struct ZiduvavTables;
struct ZiduvavSelectors;
class DataFileLineReader;
class FieldSplitter;
class DecisionTable;
class DistanceTextFormatter;

// Key to text, ordered by plain wide-character comparison; the first insertion of a key wins.
using GuidanceTextMap = std::map<std::wstring, std::wstring>;
// Street-name pattern and its phrase, in file order.
using StreetDirectionList = std::vector<std::pair<std::wstring, std::wstring>>;
using DecisionTableList = std::vector<DecisionTable>;

struct AdviceManoeuvre;
struct AdviceTextPart;
struct AdviceRecord;
class AdviceEncodeTable;
class AdviceStore;
struct DecisionResult;
class DecisionResultList;
class JunctionViewHolder;
class SpeechTextFormatter;
class Advice;
class AdviceListImpl;
class ManoeuvreAnalyser;
class SignpostCollector;
class LaneInfoCollector;
