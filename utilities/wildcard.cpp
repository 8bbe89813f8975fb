#include "utilities/wildcard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

namespace utilities {

namespace {

constexpr std::size_t noAlternative = static_cast<std::size_t>(-1);

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

int upper(char c)
{
    return std::toupper(static_cast<unsigned char>(c));
}

bool between(int value, int bound1, int bound2)
{
    return std::min(bound1, bound2) <= value && value <= std::max(bound1, bound2);
}

// For every pattern position, where the alternative after the next ',' at or after it begins,
// or noAlternative.
std::vector<std::size_t> nextAlternativeStarts(const char* pattern, std::size_t count)
{
    std::vector<std::size_t> starts(count, noAlternative);
    const char* cursor = pattern;
    std::size_t remaining = count;
    std::size_t from = 0;
    while (skipPastComma(cursor, remaining)) {
        const std::size_t start = static_cast<std::size_t>(cursor - pattern);
        std::fill(starts.begin() + from, starts.begin() + start, start);
        from = start;
    }
    return starts;
}

// The answers of matchCharClass for every '[' of the pattern and every character of the text,
// worked out once. A class's members are read the same way whatever the character, so the
// members from a position on are the one there and those after it; a pattern of many unclosed
// or nested classes, each read to the end, then costs no more than any other.
class CharClassAnswers {
public:
    CharClassAnswers(const char* pattern, std::size_t patternCount, const char* text,
                     std::size_t textCount, bool caseSensitive)
        : pattern_(pattern), patternCount_(patternCount), caseSensitive_(caseSensitive),
          closes_(patternCount + 1, noAlternative)
    {
        for (std::size_t i = patternCount; i-- > 0;) {
            closes_[i] = pattern[i] == ']' ? i : closes_[nextMember(i)];
        }
        for (std::size_t t = 0; t < textCount; ++t) {
            readMembers(text[t]);
        }
    }

    // matchCharClass(pattern + p, patternCount - p, c, caseSensitive) for the '[' at p, where
    // c is a character of the text.
    std::size_t taken(std::size_t p, char c) const
    {
        const std::size_t close = closes_[p + 1];
        return close != noAlternative && members_[code(c)][p + 1] ? close - p + 1 : 0;
    }

private:
    static std::size_t code(char c) { return static_cast<unsigned char>(c); }

    bool isRangeAt(std::size_t i) const
    {
        return patternCount_ - i >= 3 && pattern_[i + 1] == '-';
    }

    std::size_t nextMember(std::size_t i) const { return i + (isRangeAt(i) ? 3 : 1); }

    // For each position, whether c is a member there or after it, before the class closes.
    void readMembers(char c)
    {
        std::vector<bool>& members = members_[code(c)];
        if (!members.empty()) {
            return;
        }
        members.assign(patternCount_ + 1, false);
        for (std::size_t i = patternCount_; i-- > 0;) {
            if (pattern_[i] == ']') {
                continue;
            }
            const bool here = isRangeAt(i)
                                  ? charInRange(c, pattern_[i], pattern_[i + 2], caseSensitive_)
                                  : charEquals(c, pattern_[i], caseSensitive_);
            members[i] = here || members[nextMember(i)];
        }
    }

    const char* pattern_;
    std::size_t patternCount_;
    bool caseSensitive_;
    // For each position where members begin, the ']' that closes the class, or noAlternative.
    std::vector<std::size_t> closes_;
    std::array<std::vector<bool>, 256> members_;
};

// Whether the pattern from each position matches the whole text from each position, filled
// from the end of both, so that every answer the matcher asks for is known when it is needed:
// the rest of the pattern at this or a later text position, or a later alternative from the
// start of the text. Each pair of positions is decided once.
class MatchTable {
public:
    MatchTable(const char* pattern, std::size_t patternCount, const char* text,
               std::size_t textCount, bool caseSensitive)
        : pattern_(pattern), patternCount_(patternCount), text_(text), textCount_(textCount),
          caseSensitive_(caseSensitive),
          alternatives_(nextAlternativeStarts(pattern, patternCount)),
          classes_(pattern, patternCount, text, textCount, caseSensitive),
          matched_((patternCount + 1) * (textCount + 1), false)
    {
        for (std::size_t p = patternCount + 1; p-- > 0;) {
            for (std::size_t t = textCount + 1; t-- > 0;) {
                matched_[index(p, t)] = decide(p, t);
            }
        }
    }

    bool matches(std::size_t p, std::size_t t) const { return matched_[index(p, t)]; }

private:
    std::size_t index(std::size_t p, std::size_t t) const { return p * (textCount_ + 1) + t; }

    bool nextAlternative(std::size_t p) const
    {
        return alternatives_[p] != noAlternative && matches(alternatives_[p], 0);
    }

    bool decide(std::size_t p, std::size_t t) const
    {
        if (p == patternCount_) {
            return t == textCount_;
        }
        const bool textLeft = t < textCount_;
        switch (pattern_[p]) {
        case '*':
            return matches(p + 1, t) || (textLeft ? matches(p, t + 1) : nextAlternative(p));
        case ',':
            return !textLeft || matches(p + 1, 0);
        case '?':
            return textLeft ? matches(p + 1, t + 1) : nextAlternative(p);
        case '[': {
            const std::size_t taken = textLeft ? classes_.taken(p, text_[t]) : 0;
            return taken > 0 ? matches(p + taken, t + 1) : nextAlternative(p);
        }
        default:
            return textLeft && charEquals(pattern_[p], text_[t], caseSensitive_)
                       ? matches(p + 1, t + 1)
                       : nextAlternative(p);
        }
    }

    const char* pattern_;
    std::size_t patternCount_;
    const char* text_;
    std::size_t textCount_;
    bool caseSensitive_;
    std::vector<std::size_t> alternatives_;
    CharClassAnswers classes_;
    std::vector<bool> matched_;
};

}  // namespace

bool matchWildcards(const std::string& patterns, const std::string& text, bool caseSensitive)
{
    if (patterns == "[]" && text.empty()) {
        return true;
    }
    return matchAlternatives(patterns.data(), patterns.size(), text.data(), text.size(),
                             caseSensitive, text.data(), text.size());
}

bool matchAlternatives(const char* pattern, std::size_t patternCount, const char* text,
                       std::size_t /*textCount*/, bool caseSensitive, const char* wholeText,
                       std::size_t wholeCount)
{
    const MatchTable table(pattern, patternCount, wholeText, wholeCount, caseSensitive);
    return table.matches(0, static_cast<std::size_t>(text - wholeText));
}

std::size_t matchCharClass(const char* pattern, std::size_t count, char c, bool caseSensitive)
{
    bool member = false;
    std::size_t i = 1;
    while (i < count && pattern[i] != ']') {
        if (count - i >= 3 && pattern[i + 1] == '-') {
            member = member || charInRange(c, pattern[i], pattern[i + 2], caseSensitive);
            i += 3;
        } else {
            member = member || charEquals(c, pattern[i], caseSensitive);
            i += 1;
        }
    }
    const bool closed = i < count;
    return closed && member ? i + 1 : 0;
}

bool charInRange(char c, char bound1, char bound2, bool caseSensitive)
{
    if (between(static_cast<signed char>(c), static_cast<signed char>(bound1),
                static_cast<signed char>(bound2))) {
        return true;
    }
    if (caseSensitive || !isLetter(c) || !isLetter(bound1) || !isLetter(bound2)) {
        return false;
    }
    return between(upper(c), upper(bound1), upper(bound2));
}

bool charEquals(char a, char b, bool caseSensitive)
{
    return caseSensitive ? a == b : upper(a) == upper(b);
}

bool skipPastComma(const char*& cursor, std::size_t& remaining)
{
    const void* comma = std::memchr(cursor, ',', remaining);
    if (comma == nullptr) {
        return false;
    }
    const std::size_t skipped =
        static_cast<std::size_t>(static_cast<const char*>(comma) - cursor) + 1;
    cursor += skipped;
    remaining -= skipped;
    return true;
}

}  // namespace utilities
