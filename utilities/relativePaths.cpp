#include "utilities/relativePaths.h"

#include "utilities/fileOperations.h"
#include "utilities/pathFileSystem.h"
#include "utilities/pathNormalization.h"
#include "utilities/pathText.h"
#include "utilities/strings.h"

namespace utilities {

namespace {

// Repeated separators as one: 'a\\\b//c' => 'a\b/c'. A doubled separator would otherwise read
// as an empty element, which the walk takes for the end of the path.
std::string withSingleSeparators(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (!(isSlash(c) && !result.empty() && isSlash(result.back()))) {
            result += c;
        }
    }
    return result;
}

bool beginsWithDotAndSlash(const std::string& text)
{
    return text.size() >= 2 && text[0] == '.' && isSlash(text[1]);
}

Path baseDirectoryOf(const std::string& baseFile)
{
    const Path directory = directoryOf(normalizePath(baseFile));
    return directory.empty() ? currentDirectory() : directory;
}

}  // namespace

Path absolutePath(const Path& path, const Path& base)
{
    if (path.isComplete()) {
        return path;
    }
    if (isDirectory(base)) {
        return base / path;
    }
    return directoryOf(base) / path;
}

std::string resolveRelativeTo(const std::string& path, const std::string& baseFile)
{
    const Path baseDirectory = baseDirectoryOf(baseFile);
    if (beginsWithDotAndSlash(path)) {
        return nativePath(absolutePath(normalizePath(path.substr(2)), baseDirectory));
    }
    if (startsWithDotDot(path)) {
        return nativePath(systemComplete(absolutePath(normalizePath(path), baseDirectory)));
    }
    const Path normalized = normalizePath(path);
    if (normalized.hasRootDirectory() || baseDirectory.empty()) {
        return path;
    }
    return nativePath(normalized.completedAgainst(baseDirectory));
}

std::string makeRelativeTo(const std::string& path, const std::string& baseFile, bool belowOnly)
{
    const Path baseDirectory = baseDirectoryOf(baseFile);
    Path relative;
    if (path.empty() || !relativePath(baseDirectory, normalizePath(path), relative, belowOnly)) {
        return path;
    }
    const std::string native = nativePath(relative);
    return startsWithDotDot(native) ? native : "./" + native;
}

bool relativePath(const Path& base, const Path& target, Path& result, bool belowOnly)
{
    return RelativePathBuilder(base, target, belowOnly, result).compute();
}

RelativePathBuilder::RelativePathBuilder(const Path& base, const Path& target, bool belowOnly,
                                         Path& result)
    : m_base(base), m_target(target), m_belowOnly(belowOnly), m_result(result)
{
}

bool RelativePathBuilder::compute()
{
    const std::string baseRoot = toUpper(m_base.rootPath().genericString());
    const std::string targetRoot = toUpper(m_target.rootPath().genericString());
    if (!m_base.isComplete() || !m_target.isComplete() || baseRoot != targetRoot) {
        m_result = m_target;
        return false;
    }
    m_baseRest = withSingleSeparators(nativePath(m_base.relativePart()));
    m_targetRest = withSingleSeparators(nativePath(m_target.relativePart()));
    do {
        m_baseFirst = popFirstComponent(m_baseRest);
        m_targetFirst = popFirstComponent(m_targetRest);
    } while (!step());
    return checkBelow();
}

bool RelativePathBuilder::step()
{
    if (m_baseFirst.empty()) {
        appendRemainder();
        return true;
    }
    if (m_targetFirst.empty()) {
        m_result = Path(upLevels(m_baseRest));
        return true;
    }
    if (m_baseFirst != m_targetFirst) {
        m_result = Path(upLevels(m_baseRest));
        appendRemainder();
        return true;
    }
    return false;
}

void RelativePathBuilder::appendRemainder()
{
    m_result /= normalizePath(m_targetFirst);
    if (!m_targetRest.empty()) {
        m_result /= normalizePath(m_targetRest);
    }
}

bool RelativePathBuilder::checkBelow() const
{
    return !m_belowOnly || !startsWithDotDot(nativePath(m_result));
}

std::string RelativePathBuilder::popFirstComponent(std::string& text)
{
    const std::size_t separator = text.find_first_of("\\/");
    std::string first = text.substr(0, separator);
    text.erase(0, separator == std::string::npos ? text.size() : separator + 1);
    return first;
}

std::string RelativePathBuilder::upLevels(const std::string& rest)
{
    std::string levels;
    std::string remaining = rest;
    std::string component;
    do {
        levels += "../";
        component = popFirstComponent(remaining);
    } while (!component.empty());
    return levels;
}

}  // namespace utilities
