/*
 * Takes paths apart and joins them as plain text in which the constructors have turned every
 * backslash into '/'. The split rests on rootNameEnd: what lies before it is the root name, and a
 * separator right there is the root directory. No split is stored, so each query works it out
 * again from the current text, and operator/= can simply append.
 */
#include "utilities/Path.h"

#include "utilities/platform/rootNames.h"

#include <algorithm>
#include <ostream>

namespace utilities {

namespace {

const char separator = '/';

}  // namespace

Path::Path(const std::string& text) : m_text(text)
{
    std::replace(m_text.begin(), m_text.end(), '\\', separator);
}

// A null pointer gives the empty path.
Path::Path(const char* text) : Path(std::string(text ? text : ""))
{
}

std::string Path::nativeString() const
{
    std::string native = m_text;
    std::replace(native.begin(), native.end(), separator, '\\');
    return native;
}

// The index just past the root name, 0 when there is none: 'D:/a' => 2. Separators before this
// index belong to the name and must not be taken for element boundaries.
std::size_t Path::rootNameEnd() const
{
    return platform::rootNameLength(m_text);
}

// Also true when nothing is left from position on.
bool Path::onlySeparatorsFrom(std::size_t position) const
{
    return m_text.find_first_not_of(separator, position) == std::string::npos;
}

std::vector<std::string> Path::elements() const
{
    std::vector<std::string> result;
    const std::size_t nameEnd = rootNameEnd();
    if (nameEnd > 0) {
        result.push_back(rootName());
    }
    if (hasRootDirectory()) {
        result.push_back(rootDirectory());
    }
    // Tells 'a/', which gets a final '.', from 'D:/', whose last separator is the root directory.
    bool hasName = false;
    std::size_t start = nameEnd;
    while (start < m_text.size()) {
        // min turns npos into the text's length, so the last name ends there and the next start
        // leaves the loop.
        const std::size_t end = std::min(m_text.find(separator, start), m_text.size());
        // Repeated separators and the root directory give empty pieces, which are skipped: 'a//b'
        // => 'a', 'b'.
        if (end > start) {
            result.push_back(m_text.substr(start, end - start));
            hasName = true;
        }
        start = end + 1;
    }
    if (hasName && m_text.back() == separator) {
        result.push_back(".");
    }
    return result;
}

std::string Path::leaf() const
{
    if (m_text.empty()) {
        return std::string();
    }
    const std::size_t nameEnd = rootNameEnd();
    if (m_text.back() == separator) {
        return onlySeparatorsFrom(nameEnd) ? rootDirectory() : ".";
    }
    const std::size_t last = m_text.rfind(separator);
    // A last separator inside the root name splits nothing: in '//server' it is at 1, before
    // nameEnd 8, so the whole text is the leaf. 'D:a' has no separator and gives 'a'.
    if (last == std::string::npos || last < nameEnd) {
        return nameEnd == m_text.size() ? m_text : m_text.substr(nameEnd);
    }
    return m_text.substr(last + 1);
}

Path Path::parentPath() const
{
    if (m_text.empty()) {
        return Path();
    }
    const std::size_t nameEnd = rootNameEnd();
    if (m_text.back() == separator) {
        if (onlySeparatorsFrom(nameEnd)) {
            return Path(rootName());
        }
        // Takes off the whole run of final separators, which stood for the '.' element: 'a//' =>
        // 'a'.
        return Path(m_text.substr(0, m_text.find_last_not_of(separator) + 1));
    }
    const std::size_t last = m_text.rfind(separator);
    if (last == std::string::npos || last < nameEnd) {
        return nameEnd == m_text.size() ? Path() : Path(rootName());
    }
    // Steps back over a run of separators, so 'a//b' gives 'a' and not 'a/'.
    const std::size_t beforeSeparators = m_text.find_last_not_of(separator, last);
    std::size_t end = beforeSeparators == std::string::npos ? 0 : beforeSeparators + 1;
    // For 'D:/a' the step back ends at 2, the end of the root name, and one more character gives
    // 'D:/'. For '/a' nothing precedes the separator, so end goes from 0 to 1 and the parent is
    // '/'.
    if (end <= nameEnd) {
        end = nameEnd + 1;  // keep the root directory
    }
    return Path(m_text.substr(0, end));
}

std::string Path::rootName() const
{
    return m_text.substr(0, rootNameEnd());
}

std::string Path::rootDirectory() const
{
    return hasRootDirectory() ? std::string(1, separator) : std::string();
}

Path Path::rootPath() const
{
    return Path(rootName() + rootDirectory());
}

Path Path::relativePart() const
{
    const std::size_t start = m_text.find_first_not_of(separator, rootNameEnd());
    return start == std::string::npos ? Path() : Path(m_text.substr(start));
}

bool Path::hasRootName() const
{
    return rootNameEnd() > 0;
}

bool Path::hasRootDirectory() const
{
    const std::size_t nameEnd = rootNameEnd();
    // The length test comes first, because for a bare root name such as 'D:' nameEnd is past the
    // last character.
    return nameEnd < m_text.size() && m_text[nameEnd] == separator;
}

bool Path::isComplete() const
{
    return hasRootName() && hasRootDirectory();
}

Path& Path::operator/=(const Path& right)
{
    if (right.empty()) {
        return *this;
    }
    // front is defined here because an empty right part has returned above, and back because the
    // empty test on the left comes first.
    const bool needsSeparator = !m_text.empty() && m_text.back() != separator
                                && m_text.back() != ':' && right.m_text.front() != separator;
    if (needsSeparator) {
        m_text += separator;
    }
    m_text += right.m_text;
    return *this;
}

Path Path::completedAgainst(const Path& base) const
{
    if (empty() || isComplete() || hasRootName()) {
        return *this;
    }
    if (hasRootDirectory()) {
        // The path begins with '/', so the join adds no separator; when base has no root name
        // either, the path comes out unchanged.
        return Path(base.rootName()) / *this;
    }
    return base / *this;
}

Path operator/(Path left, const Path& right)
{
    left /= right;
    return left;
}

// Compares the stored text, so 'a\b' equals 'a/b', but 'a//b' and 'a/b' differ, as do upper and
// lower case.
bool operator==(const Path& left, const Path& right)
{
    return left.genericString() == right.genericString();
}

bool operator!=(const Path& left, const Path& right)
{
    return !(left == right);
}

std::ostream& operator<<(std::ostream& stream, const Path& path)
{
    return stream << '"' << path.genericString() << '"';
}

}  // namespace utilities
