#pragma once

#include <string_view>
#include <vector>

#include "engine/time/time_span.h"

namespace ombrix {

/// Reads calendar rules, once, from left to right.
///
///     text  = rule { ";" rule }
///     rule  = [years] [months] [days] [times]      (or all in braces)
///     group = "*" | item { "," item }
///     item  = value [ "-" value ]                  (a day may be "w1" to "w7"; a time is "9:30")
class TimeRuleParser {
public:
    TimeRuleParser(std::string_view text, std::vector<TimeSpan>& rules) : _text(text), _rules(rules) {}

    /// Appends the rules. On failure those before the faulty one stay, as does one that the text leaves unfinished.
    bool Parse();
    /// Where the number that was last read begins: the place to show for a failure.
    size_t numberStart() const { return _numberStart; }

private:
    bool Step(char character);
    bool OpenGroup(char bracket);
    bool CloseGroup(char bracket);
    bool Separate(char separator);
    bool TakeAny();
    bool TakeWeekday();
    bool EndRule();

    bool Store(int number, char terminator);
    bool AddMinutes(int minutes);
    int ReadNumber() const;
    void BeginNumber(char mark);
    void SkipBlanks();

    std::string_view _text;
    std::vector<TimeSpan>& _rules;
    size_t _position = 0;
    size_t _numberStart = 0;
    char _bracket = 0;  ///< the text's opening bracket, fixed by its first
    char _mark = 0;     ///< the last bracket, separator, '*' or 'w'; ';' after a whole rule; 0 between groups
    TimeType _level = TimeType::Year;
    TimeSpan _rule;
    TimeSpanValue* _value = nullptr;
    bool _inRange = false;
    bool _isNewValue = false;
};

}  // namespace ombrix
