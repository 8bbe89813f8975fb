#include "utilities/tempFiles.h"

#include "utilities/environment.h"
#include "utilities/fileOperations.h"
#include "utilities/pathNormalization.h"
#include "utilities/pathText.h"
#include "utilities/platform/files.h"
#include "utilities/platform/systemPaths.h"

#include <boost/regex.hpp>

#include <cstdio>

namespace utilities {

namespace {

const char* const tempDirectoryCandidates[] = {
    "%TMP%", "%TEMP%", "c:\\tmp", "c:\\temp", "%HOMEPATH%", "c:\\",
};

// '%NAME%' in a candidate replaced by the variable's trimmed value ('' when it is not set).
std::string withVariableExpanded(const std::string& candidate)
{
    static const boost::regex variable("^(?:.*)?(%(.*)%)(?:.*)?$", boost::regex::perl);
    boost::smatch match;
    if (!boost::regex_match(candidate, match, variable)) {
        return candidate;
    }
    std::string value;
    readEnv(match[2].str(), value);
    std::string expanded = candidate;
    expanded.replace(static_cast<std::size_t>(match.position(1)),
                     static_cast<std::size_t>(match.length(1)), value);
    return expanded;
}

}  // namespace

TempFileGuard::TempFileGuard() : m_path(new std::string)
{
}

TempFileGuard::TempFileGuard(const std::string& path) : m_path(new std::string(path))
{
}

TempFileGuard::~TempFileGuard()
{
    if (!m_path->empty()) {
        clearReadOnly(*m_path);
        std::remove(platform::systemPath(*m_path).c_str());
    }
}

std::string tempDirectory()
{
    for (const char* candidate : tempDirectoryCandidates) {
        const std::string directory = withVariableExpanded(candidate);
        if (isReadWritable(directory) == 1) {
            return toForwardSlashes(directory);
        }
    }
    return std::string();
}

std::string tempFileName()
{
    std::string name;
    if (!platform::createTempFile(tempDirectory(), name)) {
        return std::string();
    }
    return toForwardSlashes(nativePath(normalizePath(name)));
}

}  // namespace utilities
