/*
 * Checks, masks, compares and makes up texts such as names. Masking runs every entry of the bad
 * word table over one copy of the text, in table order. Similarity is the edit distance of the
 * UTF-16 forms, set against the longer text. A random name joins three parts, each drawn from a
 * row of its own, so the parts seldom belong together in the table.
 */
#include "game/view/ui/game_helper.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "game/data/data_config_factory.h"
#include "host/base/numbers.h"
#include "host/base/utf8.h"
#include "host/system/digest.h"

namespace ombrix {
namespace {

void Mask(std::string& text, std::string_view word) {
    // An empty word is found at every position and would move the search no further, so the loop
    // would never end.
    if (word.empty()) return;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        const auto stars = static_cast<size_t>(TextLength(word));
        text.replace(at, word.size(), stars, '*');
        // The stars can be fewer than the bytes they replace, so the search resumes after the
        // stars and not after word.size(), which could jump over text still to be checked.
        at += stars;
    }
}

/// The fewest insertions, deletions and substitutions that turn one text into the other.
size_t EditDistance(std::u16string_view from, std::u16string_view to) {
    // row[n] is the distance from what has been read of `from` to the first n units of `to`.
    std::vector<size_t> row(to.size() + 1);
    // Before anything is read, reaching the first n units takes n insertions.
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : from) {
        // Keeps the old value for the first substitution, then counts one more deletion for the
        // empty target.
        size_t diagonal = row[0]++;
        for (size_t n = 1; n < row.size(); ++n) {
            const size_t substituted = diagonal + (unit != to[n - 1]);
            diagonal = row[n];
            // In order: insert a unit, delete one, or substitute. row[n] still holds the previous
            // round's value here, and diagonal has already saved it for the next n.
            row[n] = std::min({row[n - 1] + 1, row[n] + 1, substituted});
        }
    }
    return row.back();
}

}  // namespace

std::string GameHelper::DetectionBadlWords(std::string_view str) {
    std::string masked(str);
    for (const DCBadWord* word : DataConfigFactory::GetAllBadWord()) Mask(masked, word->content);
    return masked;
}

bool GameHelper::MeetNameLength(std::string_view str, i32 minCount, i32 maxCount) {
    const int length = TextLength(str);
    return length >= minCount && length <= maxCount;
}

bool GameHelper::LabelLength(std::string_view str, i32 len, bool min) {
    // Both comparisons are strict, so a text of exactly len gives false either way.
    return min ? Count(str) < len : Count(str) > len;
}

bool GameHelper::HasIllegalChars(std::string_view str) {
    // Bytes are tested, not characters. Those of a multi-byte UTF-8 character all lie above 'z',
    // so such text counts as illegal.
    return std::ranges::any_of(str, [](u8 byte) { return byte < '0' || byte > 'z'; });
}

float GameHelper::CheckStringSimilarity(std::string_view left, std::string_view right) {
    const std::u16string a = ToUtf16(left);
    const std::u16string b = ToUtf16(right);
    const size_t longest = std::max(a.size(), b.size());
    // Two empty texts count as equal, which also avoids dividing by zero. "abcd" and "abxd" differ
    // by 1 in 4 and give 0.75.
    if (longest == 0) return 1;
    return 1 - static_cast<float>(EditDistance(a, b)) / static_cast<float>(longest);
}

std::string GameHelper::GetRandomName(JobType /*job*/, SexType sex) {
    // Drawn one by one, so that a seed gives the same name under every compiler.
    const std::string surname = GetNameByType(RandomNameType::Surname, sex);
    const std::string symbol = GetNameByType(RandomNameType::Symbol, sex);
    const std::string givenName = GetNameByType(RandomNameType::Name, sex);
    return surname + symbol + givenName;
}

std::string GameHelper::GetNameByType(RandomNameType type, SexType sex) {
    const int rowCount = Count(DataConfigFactory::GetAllRandomName());
    const DCRandomName* row = DataConfigFactory::GetRandomName(OmbrixRandom::Range(1, rowCount - 1));
    if (!row) return {};
    switch (type) {
        case RandomNameType::Surname: return row->surname;
        // Any sex other than Male takes the female name.
        case RandomNameType::Name: return sex == SexType::Male ? row->maleName : row->femaleName;
        case RandomNameType::Symbol: return row->symbol;
    }
    return {};
}

std::string GameHelper::GetMD5(std::string_view val) {
    return sys::Md5Hex(sys::AsBytes(val));
}

}  // namespace ombrix
