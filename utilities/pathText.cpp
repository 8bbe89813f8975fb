/*
 * Examines and rewrites paths as text, and asks the system only for the long form of a path. The
 * extension functions all rest on the position of the last '.', applied either to a whole text or,
 * in the variants taking a path value, to its last element. The validity tests share the character
 * sets at the top, and equality is built up from a comparison of single characters.
 */
#include "utilities/pathText.h"

#include "utilities/platform/rootNames.h"
#include "utilities/platform/systemPaths.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace utilities {

namespace {

const char reservedNameChars[] = "*/:<>?\\|\"";
const char invalidFileNameChars[] = "\\/<>:\"|?*\t\n";
const std::size_t longPathLimit = 260;

std::string replaced(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string beforeLastDot(const std::string& text)
{
    // Without a '.' rfind answers npos, and substr up to npos is the whole text.
    return text.substr(0, text.rfind('.'));
}

std::string afterLastDot(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    // The test is needed because npos + 1 wraps to 0, which would return the whole text as the
    // extension.
    return dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

}  // namespace

std::string toBackslashes(const std::string& text)
{
    return replaced(text, '/', '\\');
}

std::string toForwardSlashes(const std::string& text)
{
    return replaced(text, '\\', '/');
}

std::string withTrailingSlash(const std::string& text)
{
    if (!text.empty() && isSlash(text.back())) {
        return text;
    }
    return text + "/";
}

std::string stripExtension(const std::string& text)
{
    return beforeLastDot(text);
}

std::string extension(const std::string& text)
{
    return afterLastDot(text);
}

std::string extensionWithDot(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot);
}

std::string replaceExtension(const std::string& text, const std::string& newExtension)
{
    std::string result = stripExtension(text);
    if (!newExtension.empty() && newExtension.front() != '.') {
        result += '.';
    }
    return result + newExtension;
}

std::string stripTilde(const std::string& text)
{
    return !text.empty() && text.front() == '~' ? text.substr(1) : text;
}

bool isSlash(char c)
{
    return c == '/' || c == '\\';
}

bool isValidNameChar(char c)
{
    // strchr also matches the terminating NUL of the set, so '\0' has to be accepted before the
    // search.
    return c == '\0' || std::strchr(reservedNameChars, c) == nullptr;
}

bool isValidFileName(const std::string& text)
{
    return text.find_first_of(invalidFileNameChars) == std::string::npos;
}

bool isValidPath(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    if (text.size() == 1) {
        // A single character passes only as a drive letter or a separator, which is why '1' and
        // '.' are refused while '..' goes on to the element test.
        return platform::isDriveLetter(text[0]) || isSlash(text[0]);
    }
    std::size_t start = 0;
    // Skipping the two leading characters lets the drive's ':' or the double backslash through; a
    // ':' further on still fails the element test. Reading text[1] relies on the size checks
    // above.
    if ((text[0] == '\\' && text[1] == '\\') || platform::startsWithDriveRoot(text)) {
        start = 2;
    }
    if (start < text.size() && isSlash(text[start])) {
        ++start;
    }
    // Checks each element that ends in a separator. Empty elements count as valid, so 'a//b'
    // passes as 'a', '' and 'b'.
    for (std::size_t next = text.find_first_of("/\\", start); next != std::string::npos;
         next = text.find_first_of("/\\", start)) {
        if (!isValidFileName(text.substr(start, next - start))) {
            return false;
        }
        start = next + 1;
    }
    // Checks what follows the last separator. For 'D:\' start is 3, equal to the size, so nothing
    // is left to check.
    if (start == 0 || start != text.size()) {
        return isValidFileName(text.substr(start));
    }
    return true;
}

bool isAbsolutePath(const std::string& text)
{
    return (text.size() >= 2 && text[0] == '\\' && text[1] == '\\') ||
           platform::startsWithDriveRoot(text);
}

bool startsWithDotDot(const std::string& text)
{
    return text.size() >= 2 && text[0] == '.' && text[1] == '.';
}

bool pathCharEquals(char a, char b)
{
    // The casts matter because tolower is undefined for negative values other than EOF, which a
    // plain char above 127 may give.
    if (std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))) {
        return true;
    }
    return isSlash(a) && isSlash(b);
}

bool pathsEqual(const std::string& a, const std::string& b)
{
    // Sizes are compared first because this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), pathCharEquals);
}

bool pathsDiffer(const std::string& a, const std::string& b)
{
    return !pathsEqual(a, b);
}

std::string leafOf(const Path& path)
{
    return path.leaf();
}

std::string extensionOf(const Path& path)
{
    // Only the last element is searched, so 'dir.d/file' has no extension here, whereas
    // extension() on the same text gives 'd/file'.
    return afterLastDot(leafOf(path));
}

std::string stemOf(const Path& path)
{
    return beforeLastDot(leafOf(path));
}

Path longPathName(const Path& path)
{
    std::string longName;
    // A failed lookup, an empty answer and one of 260 characters or more all fall back to the path
    // as given.
    if (platform::longPathName(path.nativeString(), longName) && !longName.empty()
        && longName.size() < longPathLimit) {
        return Path(longName);
    }
    return path;
}

void SanitizingAppender::operator()(const std::string& element) const
{
    std::string sanitized = element;
    // Separators inside the element are replaced as well, so 'a/b' is appended as the one element
    // 'a_b'.
    std::replace_if(sanitized.begin(), sanitized.end(),
                    [](char c) { return !isValidNameChar(c); }, '_');
    m_path /= Path(sanitized);
}

}  // namespace utilities
