#ifndef UTILITIES_RELATIVEPATHS_H
#define UTILITIES_RELATIVEPATHS_H

#include "utilities/Path.h"

#include <string>

namespace utilities {

// A complete path unchanged; otherwise joined to base when base is an existing directory, and
// to base's directory when it is not (base is then taken for a file).
Path absolutePath(const Path& path, const Path& base);

// A path written relative to a base file, made absolute and native: './x.txt' with base file
// 'D:/a/b.prj' => 'D:\a\x.txt'. A path with a root directory ('/x', 'E:/x') comes back
// unchanged. A base file without a directory stands for the current directory.
std::string resolveRelativeTo(const std::string& path, const std::string& baseFile);

// A path relative to the directory of a base file, './b\c.txt' or '..\c.txt'; the path text
// unchanged when it cannot be made relative (other root, not complete, or climbing above the
// base directory while belowOnly).
std::string makeRelativeTo(const std::string& path, const std::string& baseFile, bool belowOnly);

// The way from the directory base to target into result, which should be empty: ('D:/a/b',
// 'D:/a/c') => '../c'. Roots compare ignoring case, other elements exactly, and repeated
// separators count as one. False, with result = target, when either is not complete or their
// roots differ; false, with the climbing path in result, when belowOnly and it climbs.
bool relativePath(const Path& base, const Path& target, Path& result, bool belowOnly);

// The element-by-element walk of relativePath.
class RelativePathBuilder {
public:
    RelativePathBuilder(const Path& base, const Path& target, bool belowOnly, Path& result);

    bool compute();

    // The text before the first '\' or '/', removed from text with that separator; the whole
    // text, leaving it empty, when it has none.
    static std::string popFirstComponent(std::string& text);
    // One "../" for the element in hand and one per further element of rest, up to its first
    // empty element: 'c' => '../../', 'b//c' => '../../', '' => '../'.
    static std::string upLevels(const std::string& rest);

private:
    bool step();
    void appendRemainder();
    bool checkBelow() const;

    Path m_base;
    Path m_target;
    bool m_belowOnly;
    Path& m_result;
    std::string m_baseRest;
    std::string m_targetRest;
    std::string m_baseFirst;
    std::string m_targetFirst;
};

}  // namespace utilities

#endif
