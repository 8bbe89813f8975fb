/*
 * Runs the host program on model files and compares a digest of each trace with the one recorded
 * for it, so a change in the program's output shows up as a changed digest. The example test walks
 * the recorded entries, while the generated test walks traceCases() and looks each name up among
 * them. The fixture supplies the records and a scratch directory for the generated models.
 */
#include "bench/TraceCases.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace dtwst2 {
namespace bench {
namespace {

// The recorded digests by kind ("example" or "generated") and name.
std::map<std::pair<std::string, std::string>, std::string> recordedDigests()
{
    std::map<std::pair<std::string, std::string>, std::string> digests;
    // A file that cannot be opened gives an empty map; the tests then fail on their minimum counts
    // or on the missing digest.
    std::ifstream file(TRACE_DIGESTS);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The kind ends at the first space and the digest starts after the last, so a name may
        // hold spaces: "generated a b 12ab" gives "generated", "a b" and "12ab".
        const std::size_t kindEnd = line.find(' ');
        const std::size_t digestStart = line.rfind(' ');
        digests[{line.substr(0, kindEnd), line.substr(kindEnd + 1, digestStart - kindEnd - 1)}] =
            line.substr(digestStart + 1);
    }
    return digests;
}

// A scratch directory of its own, removed at the end.
class TraceDigestsTest : public ::testing::Test {
protected:
    // unique_path puts a random hexadecimal digit in place of each percent sign, which keeps test
    // processes running side by side apart.
    TraceDigestsTest()
        : directory(boost::filesystem::temp_directory_path() /
                    boost::filesystem::unique_path("trace-cases-%%%%%%%%"))
    {
        boost::filesystem::create_directories(directory);
    }
    ~TraceDigestsTest() override { boost::filesystem::remove_all(directory); }

    std::string digestOf(const std::string& modelPath)
    {
        // Starts as a failure, so a status that is never set does not pass for success.
        int status = -1;
        const std::string trace = traceOf(DETWIST_PROGRAM, modelPath, status);
        EXPECT_EQ(status, 0);
        return traceDigest(trace);
    }

    const boost::filesystem::path directory;
    const std::map<std::pair<std::string, std::string>, std::string> recorded = recordedDigests();
};

TEST(TraceDigest, IsFnv1a64InHexadecimal)
{
    // Empty input leaves the FNV-1a offset basis unchanged.
    EXPECT_EQ(traceDigest(""), "cbf29ce484222325");
    EXPECT_EQ(traceDigest("a"), "af63dc4c8601ec8c");
}

TEST_F(TraceDigestsTest, EveryRecordedExampleTracesAsRecorded)
{
    std::size_t examples = 0;
    for (const auto& entry : recorded) {
        if (entry.first.first != "example") {
            continue;
        }
        SCOPED_TRACE(entry.first.second);
        ++examples;
        EXPECT_EQ(digestOf(std::string(DTWST2_EXAMPLES) + "/" + entry.first.second), entry.second);
    }
    // Without this, a record file with no examples would pass.
    EXPECT_GE(examples, 2u);
}

TEST_F(TraceDigestsTest, EveryGeneratedCaseTracesAsRecorded)
{
    const std::string modelPath = (directory / "model.json").string();
    std::set<std::string> names;
    for (const STraceCase& traceCase : traceCases()) {
        const std::string name = traceCaseName(traceCase);
        SCOPED_TRACE(name);
        names.insert(name);
        const auto found = recorded.find({"generated", name});
        // Fatal, because found is dereferenced below.
        ASSERT_NE(found, recorded.end()) << "no recorded digest";
        {
            // The block destroys the stream, which flushes and closes the file before the program
            // reads it. Opening it again for the next case discards the previous model.
            std::ofstream model(modelPath);
            writeTraceCaseModel(traceCase, model);
        }
        EXPECT_EQ(digestOf(modelPath), found->second);
    }
    EXPECT_GE(names.size(), 250u) << "every case has its own name";
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
