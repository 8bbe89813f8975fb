#ifndef UTILITIES_PATH_H
#define UTILITIES_PATH_H

#include <iosfwd>
#include <string>
#include <vector>

namespace utilities {

// A file or directory path under the Windows path rules, on every platform. Both '/' and '\'
// separate elements; the value keeps '/' in their place. Its elements are the root name (a
// drive 'D:' or a network name '//server'), the root directory '/', then each name, and a
// final '.' when the path ends in a separator after a name. Purely lexical: nothing here
// looks at the file system.
class Path {
public:
    Path() = default;
    explicit Path(const std::string& text);
    explicit Path(const char* text);

    bool empty() const { return m_text.empty(); }

    // The text with '/' separators: 'D:\a\b' => 'D:/a/b'.
    const std::string& genericString() const { return m_text; }

    // The text with '\' separators: 'D:/a/b' => 'D:\a\b'.
    std::string nativeString() const;

    // The elements in order: 'D:/a/' => 'D:', '/', 'a', '.'.
    std::vector<std::string> elements() const;

    // The last element: 'D:/a/b' => 'b', 'a/' => '.', 'D:/' => '/', 'D:' => 'D:', '' => ''.
    std::string leaf() const;

    // The path without its last element: 'D:/a' => 'D:/', 'D:/' => 'D:', 'a/' => 'a', 'a' => ''.
    Path parentPath() const;

    // 'D:' or '//server', else empty.
    std::string rootName() const;
    // "/" when the path has a root directory, else empty.
    std::string rootDirectory() const;
    // Root name followed by root directory: '//server/share' => '//server/'.
    Path rootPath() const;
    // The path after its root path: 'D:/a/b' => 'a/b'.
    Path relativePart() const;

    bool hasRootName() const;
    bool hasRootDirectory() const;
    // A root name together with a root directory: 'D:/a' yes; '/a', 'D:a' and 'a' no.
    bool isComplete() const;

    // Joins with one '/' between the parts, none when the left part is empty or ends in '/'
    // or ':', or the right part is empty or begins with a separator: 'a' / 'b' => 'a/b',
    // 'D:' / 'b' => 'D:b', 'a/' / 'b' => 'a/b', 'a' / '/b' => 'a/b'.
    Path& operator/=(const Path& right);

    // This path completed against base: a path with neither root name nor root directory is
    // appended to base; one with a root directory alone takes base's root name; an empty path
    // and one with a root name stay as they are. 'x' against 'D:/a' => 'D:/a/x', '/x' => 'D:/x'.
    Path completedAgainst(const Path& base) const;

private:
    std::size_t rootNameEnd() const;
    bool onlySeparatorsFrom(std::size_t position) const;

    std::string m_text;
};

Path operator/(Path left, const Path& right);
bool operator==(const Path& left, const Path& right);
bool operator!=(const Path& left, const Path& right);
std::ostream& operator<<(std::ostream& stream, const Path& path);

}  // namespace utilities

#endif
