#ifndef TESTS_UTILITIES_SCRATCHDIRECTORY_H
#define TESTS_UTILITIES_SCRATCHDIRECTORY_H

#include "utilities/platform/systemPaths.h"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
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

// A test whose scratch directory (D:) holds a file f.txt, a read-only file r.txt and a
// directory dir, and is spelt once more under a network root name: shareName("f.txt") is
// '//tmp/utilities-test-.../f.txt'. POSIX reads that spelling as the local file, the Windows
// rules as the file f.txt on the server 'tmp', which this system cannot reach. At the end
// nothing below the directory may have changed: no operation may reach a local file through
// the share.
class NetworkShareTest : public ScratchDriveTest {
protected:
    void SetUp() override
    {
        scratch.writeFile("f.txt", "x");
        scratch.writeFile("r.txt", "read-only");
        scratch.makeDirectory("dir");
        boost::filesystem::permissions(scratch / "r.txt", boost::filesystem::owner_read);
        for (const char* name : {"f.txt", "r.txt", "dir"}) {
            boost::filesystem::last_write_time(scratch / name, fixedTime);
        }
        ASSERT_EQ('/', scratch.path()[0]);
        ASSERT_NE('/', scratch.path()[1]);
        ASSERT_TRUE(boost::filesystem::is_regular_file(shareName("f.txt")))
            << "the system reads the share's spelling as the local file";
        m_before = entries();
    }

    void TearDown() override { EXPECT_EQ(m_before, entries()); }

    std::string shareName(const std::string& relative) const { return "/" + (scratch / relative); }

    // The network root name alone: '//tmp', a local directory for POSIX.
    std::string shareRoot() const
    {
        return "/" + scratch.path().substr(0, scratch.path().find('/', 1));
    }

    static constexpr std::time_t fixedTime = 1000000000;

private:
    // Every entry below the scratch directory with its type, permissions, time and content.
    std::map<std::string, std::string> entries() const
    {
        namespace fs = boost::filesystem;
        std::map<std::string, std::string> result;
        for (fs::recursive_directory_iterator entry(scratch.path()), end; entry != end; ++entry) {
            const fs::file_status status = entry->symlink_status();
            std::string description = std::to_string(status.type()) + " "
                                      + std::to_string(status.permissions()) + " "
                                      + std::to_string(fs::last_write_time(entry->path()));
            if (status.type() == fs::regular_file) {
                description += " " + readWholeFile(entry->path().string());
            }
            result[entry->path().string()] = description;
        }
        return result;
    }

    std::map<std::string, std::string> m_before;
};

}  // namespace testing_support

#endif
