/*
 * Turns rule text into `TimeSpan` values in one pass, one character at a time. `_mark` and
 * `_level` carry the state: the first limits which character may come next, the second picks the
 * list that takes the numbers. Digits are only stepped over; the separator or bracket behind them
 * makes `Store` read and check the number. Flags such as `hasTrigger` and `isBeginEnd` are settled
 * along the way and later choose how `TimeSpan` searches.
 */
#include "engine/time/time_rule_parser.h"

#include <utility>

#include "host/base/enum.h"

namespace ombrix {
namespace {

constexpr int kNotANumber = -1;
constexpr size_t kMaxDigits = 4;
constexpr u16 kHour24 = 2400;

bool IsOpening(char character) {
    return character == '[' || character == '{';
}

bool IsClosing(char character) {
    return character == ']' || character == '}';
}

bool MayFollow(char mark, char character) {
    if (static_cast<u8>(character) > 127) return false;
    switch (mark) {
        case 0: return IsOpening(character);
        case ';': return character == ';';
        case '*': return IsClosing(character);
        default: return character != mark || character == ',';
    }
}

}  // namespace

bool TimeRuleParser::Parse() {
    for (SkipBlanks(); _position < _text.size(); SkipBlanks()) {
        if (!MayFollow(_mark, _text[_position]) || !Step(_text[_position])) return false;
    }
    _rules.push_back(std::move(_rule));
    return _level == TimeType::Max;
}

bool TimeRuleParser::Step(char character) {
    if (IsOpening(character)) return OpenGroup(character);
    if (IsClosing(character)) return CloseGroup(character);
    switch (character) {
        case ',':
        case '-':
        case ':': return Separate(character);
        case '*': return TakeAny();
        case 'w': return TakeWeekday();
        case ';': return EndRule();
        default: ++_position; return true;  // part of a number, judged where that ends
    }
}

bool TimeRuleParser::OpenGroup(char bracket) {
    if (_bracket == 0) _bracket = bracket;
    if (bracket != _bracket || _mark != 0) return false;
    BeginNumber(bracket);
    return true;
}

bool TimeRuleParser::CloseGroup(char bracket) {
    if (bracket != (_bracket == '[' ? ']' : '}')) return false;
    if (_mark != '*') {
        const int number = ReadNumber();
        // Only minutes may be 0 before a closing bracket. "[]" fails here too, as an empty text
        // reads as 0.
        if ((number == 0 && _mark != ':') || !Store(number, bracket)) return false;
    }
    if (_level == TimeType::HM) {
        const TimeSpan::Values& times = _rule.values(TimeType::HM);
        _rule.isBeginEnd = _rule.isBeginEnd && times.size() == 1 && times.front().isRange();
    }
    ++_position;
    _level = EnumOffset(_level, 1);
    _mark = _level == TimeType::Max ? ';' : 0;
    return true;
}

bool TimeRuleParser::Separate(char separator) {
    if (separator == ':' && _level != TimeType::HM) return false;
    if (!Store(ReadNumber(), separator)) return false;
    if (separator == ',') _rule.isBeginEnd = false;
    if (separator == '-' && _level == TimeType::HM) _rule.hasSpanHM = true;
    BeginNumber(separator);
    return true;
}

bool TimeRuleParser::TakeAny() {
    if (!IsOpening(_mark) || _position != _numberStart) return false;
    _rule.isBeginEnd = false;
    if (_level == TimeType::HM) _rule.hasSpanHM = true;
    _mark = '*';
    ++_position;
    return true;
}

bool TimeRuleParser::TakeWeekday() {
    if (_level != TimeType::Day) return false;
    _rule.isWeekDay = true;
    _rule.isBeginEnd = false;
    BeginNumber('w');
    return true;
}

bool TimeRuleParser::EndRule() {
    if (_mark != ';') return false;
    _mark = 0;
    ++_position;
    // A ';' with nothing but blanks behind it ends the text: the level stays at `Max` and `Parse`
    // adds the last rule itself.
    SkipBlanks();
    if (_position < _text.size()) {
        _rules.push_back(std::exchange(_rule, {}));
        _level = TimeType::Year;
    }
    return true;
}

// Traced for "20:00-21:30": 20 is pushed as 2000, 00 is added to it, '-' sets `_inRange`, 21 is
// pushed as the end 2100 and 30 makes that 2130. `_mark` must still be the mark before the number,
// so callers store first and call `BeginNumber` after.
bool TimeRuleParser::Store(int number, char terminator) {
    if (number == kNotANumber) return false;
    const bool isHour = terminator == ':';
    if (_level == TimeType::HM && !isHour) {
        if (!AddMinutes(number)) return false;
    } else {
        _value = _rule.Push(_value, _level, isHour ? number * 100 : number, _inRange, _isNewValue);
        if (_value == nullptr) return false;
    }
    _inRange = terminator == '-';
    // A finished time that got no end is a single one; after '-' it is too early to tell.
    if (!_inRange && _mark == ':' && !_value->isRange()) _rule.hasTrigger = true;
    return true;
}

bool TimeRuleParser::AddMinutes(int minutes) {
    // A time needs its minutes: the 9 of "[9]" arrives with the mark '[' and is refused.
    if (_mark != ':' || minutes > 59) return false;
    u16& time = _isNewValue ? _value->begin : _value->end;
    if (time == kHour24 && minutes > 0) return false;
    time += static_cast<u16>(minutes);
    return true;
}

int TimeRuleParser::ReadNumber() const {
    // Blanks are skipped before a number only. One behind it, as in "[1 ]", falls into this text
    // and makes it no number.
    const std::string_view digits = _text.substr(_numberStart, _position - _numberStart);
    if (digits.size() > kMaxDigits) return 0;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return kNotANumber;
        number = number * 10 + (digit - '0');
    }
    return number;
}

void TimeRuleParser::BeginNumber(char mark) {
    _mark = mark;
    ++_position;
    SkipBlanks();
    _numberStart = _position;
}

void TimeRuleParser::SkipBlanks() {
    while (_position < _text.size() && (_text[_position] == ' ' || _text[_position] == '\t')) ++_position;
}

}  // namespace ombrix
