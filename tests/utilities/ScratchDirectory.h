#ifndef TESTS_UTILITIES_SCRATCHDIRECTORY_H
#define TESTS_UTILITIES_SCRATCHDIRECTORY_H

#include "utilities/platform/systemPaths.h"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

// A fresh directory of this system for one test, removed with everything in it afterwards.
// It can stand for a drive root, so that the Windows-style paths of the tests ('D:/a') name
// real files here.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        const boost::filesystem::path pattern =
            boost::filesystem::temp_directory_path() / "utilities-test-%%%%-%%%%-%%%%";
        m_path = boost::filesystem::unique_path(pattern).string();
        boost::filesystem::create_directory(m_path);
    }

    ~ScratchDirectory()
    {
        for (char drive : m_drives) {
            utilities::platform::clearDriveRoot(drive);
        }
        boost::system::error_code ignored;
        makeTreeWritable(ignored);
        boost::filesystem::remove_all(m_path, ignored);
    }

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The directory's name on this system, without a trailing '/'.
    const std::string& path() const { return m_path; }

    // The system name of an entry below the directory.
    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

    // Lets 'X:' stand for this directory until the end of the test.
    void mapDrive(char drive)
    {
        utilities::platform::setDriveRoot(drive, m_path);
        m_drives += drive;
    }

    // Writes a file below the directory (binary, exactly the given bytes), making its parent
    // directories; answers its name.
    std::string writeFile(const std::string& relative, const std::string& content) const
    {
        const std::string name = *this / relative;
        boost::filesystem::create_directories(boost::filesystem::path(name).parent_path());
        std::ofstream file(name, std::ios::binary);
        file << content;
        if (!file) {
            throw std::runtime_error("cannot write " + name);
        }
        return name;
    }

    std::string makeDirectory(const std::string& relative) const
    {
        const std::string name = *this / relative;
        boost::filesystem::create_directories(name);
        return name;
    }

private:
    void makeTreeWritable(boost::system::error_code& error) const
    {
        namespace fs = boost::filesystem;
        for (fs::recursive_directory_iterator entry(m_path, error), end; !error && entry != end;
             entry.increment(error)) {
            fs::permissions(entry->path(), fs::add_perms | fs::owner_all, error);
        }
    }

    std::string m_path;
    std::string m_drives;
};

// A test whose drive D: stands for a fresh scratch directory.
class ScratchDriveTest : public ::testing::Test {
protected:
    ScratchDriveTest() { scratch.mapDrive('D'); }

    ScratchDirectory scratch;
};

inline std::string readWholeFile(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace testing_support

#endif
