/*
 * Checks a visitor that strikes points from a shared list: a point accepts the remover, which
 * takes out the entries that go with that point. The fixture's list has repeated and mixed
 * entries, so the tests show what goes, what stays and that the order is kept.
 */
#include "swapengine/tools/CConPointRemover.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace dtwst2 {
namespace tools {
namespace {

using data::CConnectionPoint;
using data::CConnectionPointBase;
using data::PointList;
using data::PointListPtr;
using geometry::Point;

class ConPointRemoverTest : public ::testing::Test {
protected:
    ConPointRemoverTest()
        : a("A", Point(0, 0), -1),
          b("B", Point(1, 0), -1),
          m1("M1", Point(2, 0), -1),
          m2("M2", Point(3, 0), -1),
          pair(&m1, &m2, -1),
          target(new PointList{&a, &m2, &b, &a, &m1, &pair, &m2})
    {
        // A visit to m2 has to remove m1 as well, so the members must know their pair.
        m1.setPair(&pair);
        m2.setPair(&pair);
    }

    std::vector<CConnectionPointBase*> remaining() const
    {
        return std::vector<CConnectionPointBase*>(target->begin(), target->end());
    }

    CConnectionPoint a;
    CConnectionPoint b;
    CConnectionPoint m1;
    CConnectionPoint m2;
    data::CPairConnectionPoint pair;
    PointListPtr target;
};

TEST_F(ConPointRemoverTest, RemovesEveryEntryOfAnUnpairedPoint)
{
    CConPointRemover remover(target);
    a.accept(remover);
    EXPECT_EQ(remaining(), (std::vector<CConnectionPointBase*>{&m2, &b, &m1, &pair, &m2}));
}

TEST_F(ConPointRemoverTest, AMemberTakesBothMembersButNotThePair)
{
    {
        CConPointRemover remover(target);
        m2.accept(remover);
    }
    EXPECT_EQ(remaining(), (std::vector<CConnectionPointBase*>{&a, &b, &a, &pair}));
    // The remover shares the list while it lives. The inner block has ended it, so the fixture's
    // reference must be the last one.
    EXPECT_EQ(target.use_count(), 1);
}

TEST_F(ConPointRemoverTest, APairTakesItsMembers)
{
    CConPointRemover remover(target);
    pair.accept(remover);
    // The pair's own entry stays, just as after a visit to a member.
    EXPECT_EQ(remaining(), (std::vector<CConnectionPointBase*>{&a, &b, &a, &pair}));
}

}  // namespace
}  // namespace tools
}  // namespace dtwst2
