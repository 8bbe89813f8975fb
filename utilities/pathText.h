#ifndef UTILITIES_PATHTEXT_H
#define UTILITIES_PATHTEXT_H

#include "utilities/Path.h"

#include <string>

namespace utilities {

// Separators, extensions, name and path validity and path equality, as plain text in which
// '/' and '\' both separate elements. A drive root, and a path of one letter, take the ASCII
// letters A to Z and a to z only, whatever the locale; case folding is the runtime's in the
// current locale.

std::string toBackslashes(const std::string& text);
std::string toForwardSlashes(const std::string& text);

// "/" for an empty text; unchanged when it ends in '/' or '\'; otherwise text + "/".
std::string withTrailingSlash(const std::string& text);

// The extension operations look at the last '.' of the whole text, directories included:
// 'dir.d/file' => stem 'dir', extension 'd/file'. Without a '.' the stem is the whole text.
std::string stripExtension(const std::string& text);
std::string extension(const std::string& text);
// From the last '.' on, dot included: 'a.' => '.'.
std::string extensionWithDot(const std::string& text);

// stripExtension, then '.' unless newExtension is empty or begins with '.', then
// newExtension: ('a.txt', '') => 'a', ('a.txt', 'log') and ('a.txt', '.log') => 'a.log'.
std::string replaceExtension(const std::string& text, const std::string& newExtension);

// Drops one leading '~': '~x' => 'x'.
std::string stripTilde(const std::string& text);

bool isSlash(char c);

// False for the reserved name characters * / : < > ? \ | and the double quote.
bool isValidNameChar(char c);

// True when the text holds none of the reserved name characters, TAB and LF; '' is valid.
bool isValidFileName(const std::string& text);

// A non-empty path whose every element is a valid file name; ':' only in a drive root 'D:'.
// 'a', '/', '..', 'D:', 'D:\' and 'a//b' are valid; '', '.', '1', '\xE9', 'D:\a:b' and 'a\b?c'
// are not.
bool isValidPath(const std::string& text);

// Begins with '\\' or with a drive root: 'D:x' and '\\server' yes; '/x' and '//server' no.
bool isAbsolutePath(const std::string& text);

// The first two characters are both '.': '..x' yes, '.' no.
bool startsWithDotDot(const std::string& text);

// Equal ignoring case, and '/' equals '\'.
bool pathCharEquals(char a, char b);

// Same length and pathCharEquals at every index: 'D:/Dir/File' equals 'd:\dir\file'.
bool pathsEqual(const std::string& a, const std::string& b);
bool pathsDiffer(const std::string& a, const std::string& b);

// The last element of a path value: 'a/' => '.'.
std::string leafOf(const Path& path);
// After the last '.' of the last element: '.profile' => 'profile'; '' without a '.'.
std::string extensionOf(const Path& path);
// The last element cut before its last '.': '.profile' => ''.
std::string stemOf(const Path& path);

// The long form of the path as the system reports it when the path exists and that form is
// shorter than 260 characters; the path unchanged otherwise.
Path longPathName(const Path& path);

// Appends path elements to a path, with every reserved name character replaced by '_':
// 'a:b' => 'a_b', 'x<1>' => 'x_1_'. The caller keeps the extended path alive.
class SanitizingAppender {
public:
    explicit SanitizingAppender(Path& path) : m_path(path) {}
    void operator()(const std::string& element) const;

private:
    Path& m_path;
};

}  // namespace utilities

#endif
