#include "utilities/FileReader.h"

#include "tests/utilities/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace utilities {
namespace {

class FileReaderTest : public ::testing::Test {
protected:
    std::string file(const std::string& content) { return scratch.writeFile("in.bin", content); }

    static std::string errorOf(FileReader& reader)
    {
        try {
            reader.get();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }

    testing_support::ScratchDirectory scratch;
};

TEST_F(FileReaderTest, FullBlockEndsWithEndOfFileThenUnexpectedEnd)
{
    std::string content(8192, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<char>(i * 7);
    }
    FileReader reader(file(content));
    for (std::size_t i = 0; i < content.size(); ++i) {
        ASSERT_EQ(static_cast<signed char>(content[i]), reader.get()) << "at " << i;
    }
    EXPECT_EQ("End of file", errorOf(reader));
    EXPECT_EQ("Unexpected end of file", errorOf(reader));
}

TEST_F(FileReaderTest, ReadsAcrossBlockBoundaries)
{
    const std::string content = std::string(8192, 'a') + "bc";
    FileReader reader(file(content));
    for (int i = 0; i < 8192; ++i) {
        reader.get();
    }
    EXPECT_EQ('b', reader.get());
    EXPECT_EQ(8193, reader.tell());
    EXPECT_EQ('c', reader.get());
    EXPECT_EQ("Unexpected end of file", errorOf(reader));
}

TEST_F(FileReaderTest, ShortFileEndsWithUnexpectedEnd)
{
    FileReader reader(file("0123456789"));
    for (char expected : std::string("0123456789")) {
        EXPECT_EQ(expected, reader.get());
    }
    EXPECT_EQ("Unexpected end of file", errorOf(reader));

    FileReader empty(scratch.writeFile("empty", ""));
    EXPECT_EQ("Unexpected end of file", errorOf(empty));
}

TEST_F(FileReaderTest, HighBytesComeBackNegative)
{
    FileReader reader(file("\x80\xff\x7f"));
    EXPECT_EQ(-128, reader.get());
    EXPECT_EQ(-1, reader.get());
    EXPECT_EQ(127, reader.get());
}

TEST_F(FileReaderTest, CountsLinesButNotPushedBackNewlines)
{
    FileReader reader(file("a\nb\n"));
    EXPECT_EQ(1, reader.line());
    reader.get();
    reader.get();
    EXPECT_EQ('b', reader.get());
    EXPECT_EQ(2, reader.line());
    reader.unget('b');
    EXPECT_EQ('b', reader.get());
    EXPECT_EQ(2, reader.line());
    EXPECT_EQ('\n', reader.get());
    EXPECT_EQ(3, reader.line());
    reader.unget('\n');
    reader.get();
    EXPECT_EQ(3, reader.line());
}

TEST_F(FileReaderTest, PushedBackBytesComeBackInReverseOrder)
{
    FileReader reader(file("abc"));
    EXPECT_EQ('a', reader.get());
    reader.unget('x');
    reader.unget('y');
    EXPECT_EQ('y', reader.get());
    EXPECT_EQ('x', reader.get());
    EXPECT_EQ('b', reader.get());
}

TEST_F(FileReaderTest, TellCountsPushedBackBytes)
{
    FileReader reader(file("abcdef"));
    EXPECT_EQ(0, reader.tell());
    reader.get();
    reader.get();
    reader.get();
    EXPECT_EQ(3, reader.tell());
    reader.unget('c');
    EXPECT_EQ(2, reader.tell());
}

TEST_F(FileReaderTest, PushBackBeyondItsCapacityIsRefused)
{
    FileReader reader(file("a"));
    for (int i = 0; i < 1024; ++i) {
        reader.unget(static_cast<char>(i));
    }
    EXPECT_THROW(reader.unget('z'), std::runtime_error);
    EXPECT_EQ(static_cast<signed char>(1023), reader.get());
}

TEST_F(FileReaderTest, SeekGoesBackAfterTheEndAndKeepsTheLine)
{
    FileReader reader(file("x\ny"));
    reader.get();
    reader.get();
    reader.get();
    EXPECT_EQ("Unexpected end of file", errorOf(reader));
    reader.unget('q');
    reader.seek(0);
    EXPECT_EQ(0, reader.tell());
    EXPECT_EQ('x', reader.get());
    EXPECT_EQ(2, reader.line());
    reader.seek(2);
    EXPECT_EQ('y', reader.get());
}

TEST_F(FileReaderTest, FailedSeekIsReportedAndLeavesThePosition)
{
    const std::string name = file("abc");
    FileReader reader(name);
    reader.get();
    try {
        reader.seek(-1);
        FAIL() << "seek to -1 did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(0u, std::string(error.what()).find(name + ": "));
    }
    EXPECT_EQ(1, reader.tell());
    EXPECT_EQ('b', reader.get());
}

TEST_F(FileReaderTest, MissingFileNamesThePathInItsError)
{
    const std::string name = scratch / "missing.txt";
    try {
        FileReader reader(name);
        FAIL() << "opening a missing file did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(name + ": No such file or directory", error.what());
    }
}

TEST_F(FileReaderTest, KeepsItsName)
{
    const std::string name = file("a");
    EXPECT_EQ(name, FileReader(name).name());
}

class ReadLineTest : public FileReaderTest {
protected:
    std::FILE* open(const std::string& content)
    {
        m_file = std::fopen(file(content).c_str(), "rb");
        return m_file;
    }
    ~ReadLineTest() override
    {
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }

private:
    std::FILE* m_file = nullptr;
};

TEST_F(ReadLineTest, DropsEveryLineEndCharacterAtTheEnd)
{
    std::FILE* in = open("abc\r\n\n\rdef\r\r\n");
    std::string line = "sentinel";
    ASSERT_TRUE(readLine(line, in));
    EXPECT_EQ("abc", line);
    ASSERT_TRUE(readLine(line, in));
    EXPECT_EQ("", line);
    ASSERT_TRUE(readLine(line, in));
    EXPECT_EQ("\rdef", line);
    line = "sentinel";
    EXPECT_FALSE(readLine(line, in));
    EXPECT_EQ("sentinel", line);
}

TEST_F(ReadLineTest, ReturnsALongLineInPiecesThatJoinedGiveTheLine)
{
    const std::string x4093(4093, 'x');
    const std::string x4094(4094, 'x');
    const std::string x4095(4095, 'x');
    struct Row {
        const char* what;
        std::string content;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"5000 characters", std::string(5000, 'x') + "\n", {x4095, std::string(905, 'x')}},
        {"4096 characters", x4095 + "x\n", {x4095, "x"}},
        {"8190 characters", x4095 + x4095 + "\nnext", {x4095, x4095, "next"}},
        {"4095 before LF", x4095 + "\nnext\n", {x4095, "next"}},
        {"4094 before CR LF", x4094 + "\r\nnext\n", {x4094, "next"}},
        {"4095 before CR LF", x4095 + "\r\nnext\n", {x4095, "next"}},
        {"4095 before CR CR LF", x4095 + "\r\r\nnext\n", {x4095, "next"}},
        {"4095 before CR CR CR LF", x4095 + "\r\r\r\nnext\n", {x4095, "next"}},
        {"4094 before CR CR LF", x4094 + "\r\r\nnext\n", {x4094, "next"}},
        {"4093 before CR CR CR LF", x4093 + "\r\r\r\nnext\n", {x4093, "next"}},
        {"10 before CR CR LF", "0123456789\r\r\nnext\n", {"0123456789", "next"}},
        {"4095 at the end", x4095, {x4095}},
        {"4095 before an empty line", x4095 + "\n\nnext", {x4095, "", "next"}},
        {"4094 before CR at the end", x4094 + "\r", {x4094}},
        {"4095 before CR CR at the end", x4095 + "\r\r", {x4095}},
        {"a short line with CR CR inside", "ab\r\rnext\n", {"ab\r\rnext"}},
        {"4093 before CR CR then text", x4093 + "\r\rnext\n", {x4093, "\r\rnext"}},
        {"4093 before CR CR CR then text", x4093 + "\r\r\rnext\n", {x4093, "\r\r\rnext"}},
        {"4094 before CR then text", x4094 + "\rnext\n", {x4094, "\rnext"}},
        {"4094 before CR CR then text", x4094 + "\r\rnext\n", {x4094, "\r\rnext"}},
        {"4095 before CR then text", x4095 + "\rnext\n", {x4095, "\rnext"}},
        {"4095 before CR CR then text", x4095 + "\r\rnext\n", {x4095, "\r\rnext"}},
        {"5000 CRs then LF", std::string(5000, '\r') + "\nnext", {"", "next"}},
        {"5000 CRs then text", std::string(5000, '\r') + "t\n",
         {std::string(4095, '\r'), std::string(905, '\r') + "t"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::FILE* in = std::fopen(file(row.content).c_str(), "rb");
        ASSERT_NE(in, nullptr);
        std::vector<std::string> lines;
        std::string line;
        while (readLine(line, in)) {
            lines.push_back(line);
        }
        std::fclose(in);
        EXPECT_EQ(lines, row.lines);
    }
}

using FileReaderShareTest = testing_support::NetworkShareTest;

TEST_F(FileReaderShareTest, ANetworkNameNamesNoLocalFile)
{
    const std::string name = shareName("f.txt");
    try {
        FileReader reader(name);
        FAIL() << "a file on a network share was opened";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(name + ": No such file or directory", error.what());
    }
}

}  // namespace
}  // namespace utilities
