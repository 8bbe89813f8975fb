/*
 * Drives CTextDumper into a memory stream and compares the complete text it leaves there. The
 * fixture builds a component U with three points, two of them on named nets, and a component J
 * that stays empty until the group test adds points. A test sets the depth if it matters, calls
 * the dump methods and then written(), which closes the stream before reading, because the buffer
 * and its size are dependable only after a flush or close.
 */
#include "swapengine/debug/CTextDumper.h"

#include "swapengine/factories/CDefaultFactory.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/model/SSwapInput.h"
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using dtwst2::CTextDumper;
using dtwst2::data::PointList;
using dtwst2::data::PointListPtr;
using hosttest::CConnectionPointBase;

class TextDumperTest : public ::testing::Test {
protected:
    TextDumperTest()
        : host(boost::shared_ptr<dtwst2::factories::IObjectFactory>(
              new dtwst2::factories::CDefaultFactory)),
          u(host.addComponent("U", {"CLK", "D0"})),
          j(host.addComponent("J", {})),
          a1(host.addPoint(u, "A1", 0, 0, "CLK")),
          a2(host.addPoint(u, "A2", 1, 0, "D0")),
          a3(host.addPoint(u, "A3", 2, 0))
    {
        // open_memstream keeps the addresses of both members and stores the text's place and
        // length there when the stream is flushed or closed.
        buffer = nullptr;
        size = 0;
        dumper.reset(new CTextDumper(open_memstream(&buffer, &size)));
    }

    // The body runs before the member dumper is destroyed, so a test must have closed the dumper
    // by then: the buffer may be freed only after its stream is closed.
    ~TextDumperTest() override { std::free(buffer); }

    // Everything written, once the dumper has closed its stream.
    std::string written()
    {
        dumper->close();
        return std::string(buffer, size);
    }

    hosttest::HostModel host;
    dtwst2::data::IComponent* u;
    dtwst2::data::IComponent* j;
    CConnectionPointBase* a1;
    CConnectionPointBase* a2;
    CConnectionPointBase* a3;
    char* buffer;
    std::size_t size;
    std::unique_ptr<CTextDumper> dumper;
};

TEST_F(TextDumperTest, PointsAreWrittenAsBracketedRecords)
{
    CConnectionPointBase* unnamed = host.factory->createUnnamedConnectionPoint({5, 5});
    u->addConnectionPoint(unnamed);
    dumper->dumpPoint(a1);
    dumper->dumpPoint(host.addPair(u, a2, a3, "CLK"));
    dumper->dumpPoint(unnamed);

    // Names are padded to four characters, a missing name or net leaves its place blank, and a
    // pair lists both members in one bracket without its own net CLK.
    EXPECT_EQ(written(), "[  A1-CLK,][  A2-D0,  A3-,][    -,]");
}

TEST_F(TextDumperTest, MessagesAndPairsAreIndentedByDepth)
{
    dumper->setDepth(2);
    dumper->dumpMessage("hello");
    dumper->setDepth(0);
    dumper->dumpPair(a1, a2, "note");

    // Each depth level adds three dashes, so depth 2 gives six and depth 0 none.
    EXPECT_EQ(written(), "------ #MSG#hello\n{ [  A1-CLK,] <--> [  A2-D0,]//note  }\n");
}

TEST_F(TextDumperTest, GroupNamesThePointEachSecondEndIsWiredTo)
{
    CConnectionPointBase* j1 = host.addPoint(j, "J1", 0, 10);
    CConnectionPointBase* j2 = host.addPoint(j, "J2", 1, 10);
    CConnectionPointBase* j3 = host.addPoint(j, "J3", 2, 10);
    host.connect(a1, j1);
    host.connect(a2, j3);
    dtwst2::SSwapInput input;
    input.firstEnds.reset(new PointList{a1, a2});
    input.secondEnds.reset(new PointList{j1, j2, j3});
    dumper->setDepth(1);

    dumper->dumpGroup(input, "top");

    // After //DST each second end shows the point it is wired to. J2 has no connection and prints
    // "empty." without a line break, so the entry for J3 follows on the same line.
    EXPECT_EQ(written(),
              "--- #group begin(top)#\n"
              "---[  A1-CLK,]\n"
              "---[  A2-D0,]\n"
              "---//DST\n"
              "---[  A1-CLK,]\n"
              "---empty.---[  A2-D0,]\n"
              "--- #group end#\n");
}

TEST_F(TextDumperTest, GroupWithoutFirstEndsReportsAnError)
{
    dtwst2::SSwapInput input;
    input.firstEnds.reset(new PointList);
    input.secondEnds.reset(new PointList{a1, a2});

    dumper->dumpGroup(input, "none");

    // The two second ends are not listed: ERROR! takes their place, and the end line still
    // follows.
    EXPECT_EQ(written(), " #group begin(none)#\n//DST\nERROR!\n #group end#\n");
}

TEST_F(TextDumperTest, WritersDoNothingWithoutAStream)
{
    dumper->close();
    dumper->setDepth(3);
    dumper->dumpMessage("lost");
    dumper->dumpPoint(a1);
    dumper->close();
    CTextDumper idle;
    idle.writeIndent();
    idle.dumpPair(a1, a2, "lost");

    EXPECT_EQ(std::string(buffer, size), "");
}

}  // namespace
