#include "swapengine/engines/SSwapGroup.h"

#include "swapengine/factories/CDefaultFactory.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using dtwst2::SSwapGroup;
using dtwst2::data::PointList;
using dtwst2::data::PointListPtr;

std::string dumped(const SSwapGroup& group)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    group.dump(stream);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

TEST(SSwapGroup, CopiesShareThePointList)
{
    SSwapGroup group(PointListPtr(new PointList), true);
    SSwapGroup copy = group;

    EXPECT_EQ(copy.points, group.points);
    EXPECT_TRUE(copy.isDiffOnly);
    EXPECT_FALSE(SSwapGroup().isDiffOnly);
    EXPECT_FALSE(SSwapGroup().points);
}

TEST(SSwapGroup, DumpWritesOneLinePerPointBetweenBanners)
{
    hosttest::HostModel host(boost::shared_ptr<dtwst2::factories::IObjectFactory>(
        new dtwst2::factories::CDefaultFactory));
    dtwst2::data::IComponent* u = host.addComponent("U", {"CLK", "D0"});
    hosttest::CConnectionPointBase* a1 = host.addPoint(u, "A1", 0, 0, "CLK");
    hosttest::CConnectionPointBase* pair =
        host.addPair(u, host.addPoint(u, "A2", 1, 0, "D0"), host.addPoint(u, "LONGNAME", 2, 0));
    SSwapGroup group(PointListPtr(new PointList{a1, pair}), false);

    EXPECT_EQ(dumped(group),
              "############# group begin ###############\n"
              "isDiffOnly: false\n"
              "<                  CLK -    A1 >\n"
              "<                   D0 -    A2                      - LONGNAME >\n"
              "############# group end ###############\n");
}

TEST(SSwapGroup, DumpOfAnEmptyGroupWritesOnlyTheBanners)
{
    SSwapGroup group(PointListPtr(new PointList), true);

    EXPECT_EQ(dumped(group),
              "############# group begin ###############\n"
              "isDiffOnly: true\n"
              "############# group end ###############\n");
    group.dump(nullptr);
}

}  // namespace
