#include "utilities/FileWriter.h"

#include "tests/utilities/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace utilities {
namespace {

class FileWriterTest : public ::testing::Test {
protected:
    testing_support::ScratchDirectory scratch;
};

TEST_F(FileWriterTest, WritesCharactersBytesAndTexts)
{
    const std::string name = scratch / "out.txt";
    {
        FileWriter writer(name);
        EXPECT_EQ('a', writer.put('a'));
        EXPECT_EQ(0xe9, writer.put('\xe9'));
        EXPECT_EQ(3u, writer.write("b\0c", 3));
        EXPECT_GE(writer.writeString(std::string("de\0f", 4)), 0);
        writer.close();
    }
    EXPECT_EQ(std::string("a\xe9" "b\0cde", 7), testing_support::readWholeFile(name));
}

TEST_F(FileWriterTest, TruncatesAnExistingFile)
{
    const std::string name = scratch.writeFile("out.txt", "old content");
    {
        FileWriter writer(name);
        writer.writeString("new");
    }
    EXPECT_EQ("new", testing_support::readWholeFile(name));
}

TEST_F(FileWriterTest, SecondCloseDoesNothing)
{
    FileWriter writer(scratch / "out.txt");
    writer.close();
    EXPECT_NO_THROW(writer.close());
}

TEST_F(FileWriterTest, WritingAfterCloseIsRefused)
{
    FileWriter writer(scratch / "out.txt");
    writer.close();
    EXPECT_THROW(writer.put('a'), std::runtime_error);
    EXPECT_THROW(writer.write("ab", 2), std::runtime_error);
    EXPECT_THROW(writer.writeString("ab"), std::runtime_error);
}

TEST_F(FileWriterTest, FileThatCannotBeCreatedReportsTheSystemError)
{
    try {
        FileWriter writer(scratch / "missing/out.txt");
        FAIL() << "creating a file in a missing directory did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("No such file or directory", error.what());
    }
}

TEST_F(FileWriterTest, FailedWriteIsReportedAtTheLatestOnClose)
{
    FileWriter writer("/dev/full");
    std::string block(1 << 16, 'x');
    EXPECT_THROW(
        {
            writer.write(block.data(), block.size());
            writer.close();
        },
        std::runtime_error);
    EXPECT_NO_THROW(writer.close());
}

using FileWriterShareTest = testing_support::NetworkShareTest;

TEST_F(FileWriterShareTest, ANetworkNameNamesNoLocalFile)
{
    for (const char* name : {"f.txt", "new.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(FileWriter writer(shareName(name)), std::runtime_error);
    }
}

}  // namespace
}  // namespace utilities
