#include "utilities/regexBuildCost.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

namespace utilities {

namespace {

using Count = std::uint64_t;

constexpr Count unbounded = std::numeric_limits<Count>::max();

Count plus(Count a, Count b)
{
    return a > unbounded - b ? unbounded : a + b;
}

Count times(Count a, Count b)
{
    return a != 0 && b > unbounded / a ? unbounded : a * b;
}

// What the builder's walks cost, measured on Boost 1.81: a state passed, a branch taken at an
// alternative by a lookbehind's width walk and by a first-character walk, and the end of a
// first-character walk, which marks each of the 256 characters in a map.
constexpr Count stateCost = 2;
constexpr Count widthBranchCost = 4;
constexpr Count branchCost = 40;
constexpr Count endCost = 1000;

// Boost refuses groups nested deeper than this.
constexpr int deepestNesting = 400;

// The walks of the builder through one part of a pattern, each from the part's start unless
// said otherwise.
struct Walks {
    // The width walk of an enclosing lookbehind: it takes every branch and passes everything.
    Count widthPaths = 1;
    Count widthWork = 0;
    // A first-character walk in a part that the walk came back to, where every alternative
    // branches; it ends at a character to match.
    Count backPaths = 1;
    Count backWork = 0;
    // The first-character walk of an alternative or repeat, which ends at every alternative
    // and repeat that is mapped already (see alternation); from the start, and from any point
    // within.
    Count paths = 1;
    Count work = 0;
    Count pathsWithin = 1;
    Count workWithin = 0;
    // How many alternatives and repeats inside have a walk that leaves through the part's end.
    Count leaving = 0;
    // Whether a walk passes the part without ending or reaching an alternative or repeat.
    bool open = true;
};

Walks emptyPart()
{
    return Walks();
}

Walks atom(bool matchesCharacter)
{
    Walks walks;
    walks.widthWork = stateCost;
    walks.backPaths = matchesCharacter ? 0 : 1;
    walks.backWork = endCost;
    walks.paths = walks.backPaths;
    walks.work = endCost;
    walks.pathsWithin = walks.paths;
    walks.workWithin = endCost;
    walks.open = !matchesCharacter;
    return walks;
}

Walks sequence(const Walks& first, const Walks& second)
{
    Walks walks;
    walks.widthPaths = times(first.widthPaths, second.widthPaths);
    walks.widthWork = plus(first.widthWork, times(first.widthPaths, second.widthWork));
    walks.backPaths = times(first.backPaths, second.backPaths);
    walks.backWork = plus(first.backWork, times(first.backPaths, second.backWork));
    walks.paths = times(first.paths, second.paths);
    walks.work = plus(first.work, times(first.paths, second.work));
    walks.pathsWithin = std::max(times(first.pathsWithin, second.paths), second.pathsWithin);
    walks.workWithin = std::max(plus(first.workWithin, times(first.pathsWithin, second.work)),
                                second.workWithin);
    walks.leaving = plus(second.open ? first.leaving : 0, second.leaving);
    walks.open = first.open && second.open;
    return walks;
}

// An alternative is mapped before any walk from an earlier one reaches it, unless every walk
// from it can end at the end of the text without a character to match: then it branches again.
// It may stay unmapped only where the pattern can end at the end of the text, and, where a walk
// recurses, all that lies before the alternative whose walk it is stays unmapped.
Walks alternation(const std::vector<Walks>& branches, bool mayStayUnmapped)
{
    Walks walks;
    walks.widthPaths = 0;
    walks.backPaths = 0;
    walks.paths = 0;
    walks.pathsWithin = 0;
    walks.workWithin = 0;
    const Count branching = times(branchCost, branches.size());
    walks.widthWork = times(widthBranchCost, branches.size());
    walks.backWork = branching;
    walks.work = branching;
    for (const Walks& branch : branches) {
        walks.widthPaths = plus(walks.widthPaths, branch.widthPaths);
        walks.widthWork = plus(walks.widthWork, branch.widthWork);
        walks.backPaths = plus(walks.backPaths, branch.backPaths);
        walks.backWork = plus(walks.backWork, branch.backWork);
        walks.paths = plus(walks.paths, branch.paths);
        walks.work = plus(walks.work, branch.work);
        walks.pathsWithin = std::max(walks.pathsWithin, branch.pathsWithin);
        walks.workWithin = std::max(walks.workWithin, plus(branch.workWithin, stateCost));
        walks.leaving = plus(walks.leaving, plus(branch.leaving, branch.open ? 1 : 0));
    }
    if (walks.backPaths == 0 || !mayStayUnmapped) {
        walks.paths = 0;
        walks.work = endCost;
    }
    walks.pathsWithin = std::max(walks.pathsWithin, walks.paths);
    walks.workWithin = std::max(walks.workWithin, walks.work);
    walks.open = false;
    return walks;
}

// A group's start and end are passed by every walk through it; where the pattern has
// recursions, the end of a numbered group costs a search of the pattern for one into it.
Walks group(const Walks& content, Count endMark = stateCost)
{
    const auto marks = [](Count paths, Count mark) { return plus(stateCost, times(mark, paths)); };
    Walks walks = content;
    walks.widthWork = plus(content.widthWork, marks(content.widthPaths, stateCost));
    walks.backWork = plus(content.backWork, marks(content.backPaths, endMark));
    walks.work = plus(content.work, marks(content.paths, endMark));
    walks.workWithin = plus(content.workWithin, marks(content.pathsWithin, endMark));
    return walks;
}

// A lookbehind's width walk passes a repeat of fixed width without walking into it and ends at
// any other. A first-character walk that reaches a repeat it has not mapped walks its body once
// and goes on after it; every walk that comes back from the body's end ends there. A repeat is
// mapped, as an alternative is, unless it may stay unmapped.
Walks repeat(const Walks& body, bool mayStayUnmapped)
{
    Walks walks;
    walks.widthWork = times(2, stateCost);
    walks.backWork = plus(plus(stateCost, body.backWork), times(body.backPaths, endCost));
    if (body.backPaths == 0 || !mayStayUnmapped) {
        walks.paths = 0;
        walks.work = endCost;
    } else {
        walks.work = plus(plus(stateCost, body.work), times(body.paths, endCost));
    }
    // A walk from within the body that reaches its end goes on after the repeat once.
    walks.pathsWithin = std::max<Count>(walks.paths, body.pathsWithin > 0 ? 1 : 0);
    walks.workWithin = std::max(
        walks.work, plus(plus(body.workWithin, times(body.pathsWithin, endCost)), stateCost));
    walks.leaving = plus(body.leaving, 1);
    walks.open = false;
    return walks;
}

bool isSpace(char c)
{
    return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The options of (?imsx) that change how a pattern is read: x lets spaces and comments stand
// between items, and without m a '$' matches at the end of the text only.
struct Options {
    bool extended = false;
    bool dollarAtTextEnd = false;
};

// Reads the pattern as Boost's Perl syntax does and adds up the walks of the expression that
// Boost would build from it. A recursion counts as a step here; what a walk does in the group
// it recurses into is counted from recursionTargets.
class PatternScan {
public:
    PatternScan(const std::string& text, Count numberedGroupEnd, bool mayStayUnmapped)
        : m_text(text), m_numberedGroupEnd(numberedGroupEnd), m_mayStayUnmapped(mayStayUnmapped)
    {
    }

    Walks scan()
    {
        Walks whole = alternatives(Options(), 0, 1);
        while (m_position < m_text.size()) {
            // A ')' without its '(': Boost refuses the pattern; the rest is still counted.
            ++m_position;
            whole = sequence(whole, alternatives(Options(), 0, 1));
        }
        m_groups.push_back({0, std::string(), whole});  // (?R) recurses into the whole pattern
        return whole;
    }

    // The walks through each group that a recursion goes to.
    std::vector<Walks> recursionTargets() const
    {
        std::vector<Walks> targets;
        for (const std::string& target : m_recursionTargets) {
            targets.push_back(targetWalks(target));
        }
        return targets;
    }

    bool tooDeep() const { return m_tooDeep; }
    bool endsAtTextEnd() const { return m_endsAtTextEnd; }
    Count lookbehindWork() const { return m_lookbehindWork; }
    Count repeatWork() const { return m_repeatWork; }
    Count walkStarts() const { return m_walkStarts; }
    Count repeats() const { return m_repeats; }

private:
    // A group that a recursion can go to: numbered in the order of the openings, and named.
    struct NumberedGroup {
        long long number;
        std::string name;
        Walks content;
    };

    // The largest walks through the groups with a target's number or name, or through any
    // group when none has it (Boost then refuses the pattern).
    Walks targetWalks(const std::string& target) const
    {
        Walks largest;
        largest.backPaths = 0;
        Walks anyGroup = largest;
        bool found = false;
        for (const NumberedGroup& group : m_groups) {
            const bool matches = target[0] == '&' ? group.name == target.substr(1)
                                                  : std::to_string(group.number) == target.substr(1);
            anyGroup = larger(anyGroup, group.content);
            if (matches) {
                largest = larger(largest, group.content);
                found = true;
            }
        }
        return found ? largest : anyGroup;
    }

    static Walks larger(const Walks& a, const Walks& b)
    {
        Walks walks;
        walks.backPaths = std::max(a.backPaths, b.backPaths);
        walks.backWork = std::max(a.backWork, b.backWork);
        return walks;
    }

    // One sequence of items, whose last item a quantifier may still repeat.
    struct Branch {
        Walks before;
        Walks last;
        bool hasLast = false;

        void add(const Walks& item)
        {
            finishLast();
            last = item;
            hasLast = true;
        }
        void finishLast()
        {
            if (hasLast) {
                before = sequence(before, last);
                hasLast = false;
            }
        }
    };

    bool atEnd() const { return m_position >= m_text.size(); }
    char current() const { return m_text[m_position]; }
    bool next(char c) const { return m_position < m_text.size() && m_text[m_position] == c; }

    void skipPast(const char* ends)
    {
        while (!atEnd() && std::strchr(ends, current()) == nullptr) {
            ++m_position;
        }
        if (!atEnd()) {
            ++m_position;
        }
    }

    void skipSpaces()
    {
        while (!atEnd() && isSpace(current())) {
            ++m_position;
        }
    }

    // A number as Boost reads one with a stream: spaces, a sign, digits. False, with the
    // position kept, when there is none.
    bool readNumber(long long& value)
    {
        std::size_t position = m_position;
        while (position < m_text.size() && isSpace(m_text[position])) {
            ++position;
        }
        const bool negative = position < m_text.size() && m_text[position] == '-';
        if (position < m_text.size() && (m_text[position] == '-' || m_text[position] == '+')) {
            ++position;
        }
        if (position >= m_text.size() || !isDigit(m_text[position])) {
            return false;
        }
        long long magnitude = 0;
        while (position < m_text.size() && isDigit(m_text[position])) {
            if (magnitude > (std::numeric_limits<long long>::max() - 9) / 10) {
                return false;
            }
            magnitude = magnitude * 10 + (m_text[position] - '0');
            ++position;
        }
        m_position = position;
        value = negative ? -magnitude : magnitude;
        return true;
    }

    // A branch reset group (?|...) numbers the groups of each alternative from the same start.
    Walks alternatives(Options options, int depth, std::size_t leastBranches, bool resetsNumbers = false)
    {
        if (depth > deepestNesting) {
            m_tooDeep = true;
            m_position = m_text.size();
            return emptyPart();
        }
        std::vector<Walks> branches;
        Branch branch;
        const long long firstNumber = m_groupCount;
        long long lastNumber = m_groupCount;
        while (!atEnd() && current() != ')') {
            const char c = current();
            ++m_position;
            if (c == '|') {
                branch.finishLast();
                branches.push_back(branch.before);
                branch = Branch();
                if (resetsNumbers) {
                    lastNumber = std::max(lastNumber, m_groupCount);
                    m_groupCount = firstNumber;
                }
            } else if (c == '*' || c == '+' || c == '?') {
                quantify(branch, options.extended);
            } else if (c == '{' && repeatRange()) {
                quantify(branch, options.extended);
            } else if (options.extended && isSpace(c)) {
            } else if (options.extended && c == '#') {
                skipPast("\n\r\f");
            } else if (c == '(') {
                openParen(branch, options, depth);
            } else if (c == '\\') {
                escape(branch);
            } else if (c == '[') {
                branch.add(atom(characterClass()));
            } else {
                m_endsAtTextEnd = m_endsAtTextEnd || (c == '$' && options.dollarAtTextEnd);
                branch.add(atom(c != '^' && c != '$'));
            }
        }
        branch.finishLast();
        branches.push_back(branch.before);
        m_groupCount = std::max(m_groupCount, lastNumber);
        while (branches.size() < leastBranches) {
            branches.push_back(emptyPart());
        }
        if (branches.size() == 1) {
            return branches.front();
        }
        m_walkStarts = plus(m_walkStarts, branches.size() - 1);
        return alternation(branches, m_mayStayUnmapped);
    }

    void quantify(Branch& branch, bool extended)
    {
        if (extended) {
            skipSpaces();
        }
        if (next('?')) {
            ++m_position;
        }
        const bool possessive = next('+');
        if (possessive) {
            ++m_position;
        }
        if (!branch.hasLast) {
            return;  // nothing to repeat: Boost refuses the pattern
        }
        const Walks& body = branch.last;
        m_repeats = plus(m_repeats, 1);
        m_walkStarts = plus(m_walkStarts, 1);
        const Count arrivals = plus(body.leaving, 1);
        const Count bodyWalk = plus(plus(body.backWork, times(body.backPaths, endCost)),
                                    times(stateCost, m_text.size()));
        m_repeatWork = plus(m_repeatWork, times(arrivals, bodyWalk));
        const Walks repeated = repeat(body, m_mayStayUnmapped);
        branch.last = possessive ? group(repeated) : repeated;
    }

    // After '{': true, past the '}', when a repeat range follows; otherwise '{' is a character.
    bool repeatRange()
    {
        const std::size_t start = m_position;
        long long least = 0;
        long long most = 0;
        skipSpaces();
        bool range = readNumber(least) && least >= 0;
        if (range) {
            skipSpaces();
            if (next(',')) {
                ++m_position;
                skipSpaces();
                readNumber(most);
                skipSpaces();
            }
            range = next('}');
        }
        m_position = range ? m_position + 1 : start;
        return range;
    }

    void openParen(Branch& branch, Options& options, int depth)
    {
        if (next('*')) {
            skipPast(")");  // a verb such as (*COMMIT)
            branch.add(atom(false));
        } else if (next('?')) {
            ++m_position;
            extension(branch, options, depth);
        } else {
            branch.add(numberedGroup(options, depth));
        }
    }

    Walks groupItem(const Options& options, int depth, std::size_t leastBranches = 1,
                    bool resetsNumbers = false)
    {
        return group(groupContent(options, depth, leastBranches, resetsNumbers));
    }

    Walks numberedGroup(const Options& options, int depth, const std::string& name = std::string())
    {
        const long long number = ++m_groupCount;
        const Walks content = groupContent(options, depth, 1, false);
        m_groups.push_back({number, name, content});
        return group(content, m_numberedGroupEnd);
    }

    Walks groupContent(const Options& options, int depth, std::size_t leastBranches,
                       bool resetsNumbers)
    {
        const Walks content = alternatives(options, depth + 1, leastBranches, resetsNumbers);
        if (next(')')) {
            ++m_position;
        }
        return content;
    }

    // After "(?".
    void extension(Branch& branch, Options& options, int depth)
    {
        if (atEnd()) {
            return;
        }
        const char kind = current();
        const char second = m_position + 1 < m_text.size() ? m_text[m_position + 1] : '\0';
        if (kind == '#') {
            skipPast(")");  // a comment
        } else if (kind == '<' && (second == '=' || second == '!')) {
            m_position += 2;
            const Walks lookbehind = groupItem(options, depth);
            m_lookbehindWork = plus(m_lookbehindWork, lookbehind.widthWork);
            branch.add(lookbehind);
        } else if (kind == '<' || kind == '\'' || kind == 'z') {
            ++m_position;
            branch.add(numberedGroup(options, depth, groupName(kind == '<' ? '>' : kind)));
        } else if (kind == '|') {
            ++m_position;
            branch.add(groupItem(options, depth, 1, true));
        } else if (kind == '(') {
            ++m_position;
            condition();
            branch.add(groupItem(options, depth, 2));
        } else if (kind == ':' || kind == '=' || kind == '!' || kind == '>') {
            ++m_position;
            branch.add(groupItem(options, depth));
        } else if (recursion()) {
            branch.add(group(sequence(atom(false), groupContent(options, depth, 1, false))));
        } else {
            Options groupOptions = options;
            readOptions(groupOptions);
            if (next(')')) {
                // (?x) holds for the rest of the enclosing group.
                options = groupOptions;
                ++m_position;
                branch.add(group(emptyPart()));
                return;
            }
            if (next(':')) {
                ++m_position;
            }
            branch.add(groupItem(groupOptions, depth));
        }
    }

    // A group's name up to the character that ends it, which is passed.
    std::string groupName(char end)
    {
        const std::size_t start = m_position;
        while (!atEnd() && current() != end) {
            ++m_position;
        }
        const std::string name = m_text.substr(start, m_position - start);
        if (!atEnd()) {
            ++m_position;
        }
        return name;
    }

    // After "(?(": the condition, up to the first branch. A lookaround condition is part of the
    // first branch: the position goes back to its '('.
    void condition()
    {
        const std::size_t start = m_position;
        long long number = 0;
        const bool numbered = readNumber(number);
        if (next('R')) {
            skipPast(")");
        } else if (next('<') || next('\'')) {
            ++m_position;
            skipPast(">'");
            skipPast(")");
        } else if (next('D') || (numbered && number > 0)) {
            skipPast(")");
        } else {
            m_position = start - 1;
        }
    }

    // After "(?": a recursion (?R), (?1), (?+1), (?-1), (?&name) or (?P>name), with the
    // position on its ')'; false, with the position kept, for anything else.
    bool recursion()
    {
        const char kind = current();
        long long number = 0;
        std::string target;
        if (kind == 'R') {
            ++m_position;
            target = "#0";
        } else if (isDigit(kind)) {
            readNumber(number);
            target = "#" + std::to_string(number);
        } else if ((kind == '+' || kind == '-') && readSignedTarget(number)) {
            target = "#" + std::to_string(kind == '+' ? m_groupCount + number : m_groupCount + 1 - number);
        } else if (kind == '&' || (kind == 'P' && m_position + 1 < m_text.size() &&
                                   m_text[m_position + 1] == '>')) {
            m_position += kind == '&' ? 1 : 2;
            const std::size_t name = m_position;
            while (!atEnd() && current() != ')') {
                ++m_position;
            }
            target = "&" + m_text.substr(name, m_position - name);
        } else {
            return false;
        }
        m_recursionTargets.insert(target);
        return true;
    }

    bool readSignedTarget(long long& number)
    {
        const std::size_t start = m_position;
        ++m_position;
        if (readNumber(number) && number > 0) {
            return true;
        }
        m_position = start;
        return false;
    }

    void readOptions(Options& options)
    {
        bool on = true;
        while (!atEnd()) {
            const char c = current();
            if (c == 'x') {
                options.extended = on;
            } else if (c == 'm') {
                options.dollarAtTextEnd = !on;
            } else if (c == '-' && on) {
                on = false;
            } else if (c != 's' && c != 'i') {
                return;
            }
            ++m_position;
        }
    }

    // After '\'.
    void escape(Branch& branch)
    {
        if (atEnd()) {
            return;
        }
        const char c = current();
        ++m_position;
        switch (c) {
        case 'Q':
            quotation(branch);
            return;
        case 'R':
            branch.add(lineEnding());
            return;
        case 'c':
            if (!atEnd()) {
                ++m_position;
            }
            break;
        case 'x':
        case 'N':
            if (next('{')) {
                skipPast("}");
            }
            break;
        case 'p':
        case 'P':
            if (next('{')) {
                skipPast("}");
            } else if (!atEnd()) {
                ++m_position;
            }
            break;
        case 'g':
        case 'k':
            backreferenceName();
            break;
        default:
            m_endsAtTextEnd = m_endsAtTextEnd || c == 'z' || c == '\'';
            if (std::strchr("bBAz`'<>GKZX", c) != nullptr) {
                branch.add(atom(false));
                return;
            }
        }
        branch.add(atom(true));
    }

    // After "\Q": characters up to "\E" or the end of the pattern.
    void quotation(Branch& branch)
    {
        while (!atEnd()) {
            const char c = current();
            ++m_position;
            if (c == '\\' && next('E')) {
                ++m_position;
                return;
            }
            branch.add(atom(true));
        }
    }

    // After "\g" or "\k": a name or number in braces, angle brackets or quotes.
    void backreferenceName()
    {
        if (next('{')) {
            skipPast("}");
        } else if (next('<')) {
            skipPast(">");
        } else if (next('\'') || next('z')) {
            ++m_position;
            skipPast("'z");
        }
    }

    // \R is (?>\x0D\x0A?|[\x0A-\x0C\x85]).
    Walks lineEnding()
    {
        const Walks character = atom(true);
        m_repeats = plus(m_repeats, 1);
        m_walkStarts = plus(m_walkStarts, 2);
        const Walks crLf = sequence(character, repeat(character, m_mayStayUnmapped));
        return group(alternation({crLf, character}, m_mayStayUnmapped));
    }

    // After '[': true, past the ']', for a class of characters; false for [[:<:]] and [[:>:]],
    // which match no character.
    bool characterClass()
    {
        if (next('^')) {
            ++m_position;
        }
        const std::size_t firstItem = m_position;
        while (!atEnd()) {
            const char c = current();
            if (c == ']' && m_position != firstItem) {
                ++m_position;
                return true;
            }
            if (c == '[' && m_position + 1 < m_text.size() &&
                (m_text[m_position + 1] == ':' || m_text[m_position + 1] == '=')) {
                if (!namedItem(firstItem)) {
                    return false;
                }
            } else if (c == '\\' && m_position + 1 < m_text.size() &&
                       std::strchr("dhlsuwDHLSUVW", m_text[m_position + 1]) != nullptr) {
                m_position += 2;  // a class such as \d, which starts no range
            } else {
                classRange();
            }
        }
        return true;
    }

    // At "[:" or "[=" in a class: a class or equivalence name up to ":]" or "=]" after at
    // least one character. False for [[:<:]] and [[:>:]] as the class's first item, which
    // end the class.
    bool namedItem(std::size_t firstItem)
    {
        const bool first = m_position == firstItem;
        const char kind = m_text[m_position + 1];
        const std::size_t name = m_position + 2;
        m_position = std::min(name + 1, m_text.size());
        while (!atEnd() && current() != kind) {
            ++m_position;
        }
        const bool wordEdge = first && kind == ':' && m_position == name + 1 &&
                              (m_text[name] == '<' || m_text[name] == '>') &&
                              m_position + 2 < m_text.size() && m_text[m_position + 1] == ']' &&
                              m_text[m_position + 2] == ']';
        m_position = std::min(m_position + 2, m_text.size());
        if (wordEdge) {
            ++m_position;
        }
        return !wordEdge;
    }

    // One character of a class, or a range of two.
    void classRange()
    {
        classCharacter();
        if (next('-') && m_position + 1 < m_text.size() && m_text[m_position + 1] != ']') {
            ++m_position;
            classCharacter();
        }
    }

    void classCharacter()
    {
        const char c = current();
        ++m_position;
        if (c == '[' && next('.')) {
            // a collating element such as [.space.], its name at least one character long
            m_position = std::min(m_position + 2, m_text.size());
            skipPast(".");
            skipPast("]");
        } else if (c == '\\' && !atEnd()) {
            const char escaped = current();
            ++m_position;
            if (escaped == 'c' && !atEnd()) {
                ++m_position;
            } else if ((escaped == 'x' || escaped == 'N') && next('{')) {
                skipPast("}");
            }
        }
    }

    const std::string& m_text;
    const Count m_numberedGroupEnd;
    const bool m_mayStayUnmapped;
    std::size_t m_position = 0;
    bool m_tooDeep = false;
    bool m_endsAtTextEnd = false;
    Count m_lookbehindWork = 0;
    Count m_repeatWork = 0;
    Count m_walkStarts = 1;
    Count m_repeats = 0;
    long long m_groupCount = 0;
    std::vector<NumberedGroup> m_groups;
    std::set<std::string> m_recursionTargets;
};

// The bound for one reading of the pattern, with the cost of passing the end of a numbered
// group and whether alternatives may stay unmapped. Sets what the reading found: whether the
// pattern has recursions and whether it can end at the end of the text.
Count scannedCost(const std::string& pattern, Count numberedGroupEnd, bool mayStayUnmapped,
                  bool& recursive, bool& endsAtTextEnd)
{
    PatternScan scan(pattern, numberedGroupEnd, mayStayUnmapped);
    const Walks whole = scan.scan();
    if (scan.tooDeep()) {
        return unbounded;
    }
    const std::vector<Walks> targets = scan.recursionTargets();
    recursive = !targets.empty();
    endsAtTextEnd = scan.endsAtTextEnd();
    // Each alternative and repeat has two walks, the start of the pattern one.
    const Count walks = times(2, scan.walkStarts());
    Count cost = plus(plus(scan.lookbehindWork(), scan.repeatWork()),
                      times(walks, std::max(whole.workWithin, endCost)));
    if (recursive) {
        // A walk recurses into each target at most once: a second time Boost stops at once with
        // an error. Each time it walks every path through the group, all its alternatives
        // unmapped, and goes on both from there and after the group's end; and each walk may
        // come back to every repeat.
        Count branching = 1;
        Count longestTarget = 0;
        for (const Walks& target : targets) {
            branching = times(branching, plus(times(2, target.backPaths), 1));
            longestTarget = std::max(longestTarget, target.backWork);
        }
        const Count walkParts = times(times(walks, plus(scan.repeats(), 1)), plus(targets.size(), 1));
        cost = plus(cost, times(walkParts, times(branching, plus(whole.workWithin, longestTarget))));
    }
    return cost;
}

}  // namespace

std::uint64_t regexBuildCost(const std::string& pattern)
{
    bool recursive = false;
    bool endsAtTextEnd = false;
    const Count cost = scannedCost(pattern, stateCost, false, recursive, endsAtTextEnd);
    if (!recursive && !endsAtTextEnd) {
        return cost;
    }
    // Where the pattern has recursions, every walk that passes the end of a numbered group
    // searches the pattern for a recursion into it, and a walk that recurses goes on after the
    // group's end, also through alternatives it has not mapped yet.
    const Count numberedGroupEnd = recursive ? times(stateCost, plus(pattern.size(), 1)) : stateCost;
    return scannedCost(pattern, numberedGroupEnd, true, recursive, endsAtTextEnd);
}

}  // namespace utilities
