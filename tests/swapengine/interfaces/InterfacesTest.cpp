#include "swapengine/interfaces/IObjectFactory.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace dtwst2 {
namespace {

// Hosts derive from these and copy them: every interface must stay abstract, polymorphic and
// copyable, with a virtual destructor.
template <typename Interface>
void expectHostUsable()
{
    EXPECT_TRUE(std::is_abstract<Interface>::value);
    EXPECT_TRUE(std::has_virtual_destructor<Interface>::value);
    EXPECT_TRUE(std::is_copy_assignable<Interface>::value);
}

TEST(Interfaces, AreAbstractWithVirtualDestructors)
{
    expectHostUsable<data::IConnectionPoint>();
    expectHostUsable<data::IConnection>();
    expectHostUsable<data::IComponent>();
    expectHostUsable<data::IDataModel>();
    expectHostUsable<clientCommunication::ISwapChecker>();
    expectHostUsable<clientCommunication::IDetailInfoFeeder>();
    expectHostUsable<clientCommunication::IConfigurator>();
    expectHostUsable<IDetwistEngine>();
    expectHostUsable<factories::IObjectFactory>();
    EXPECT_TRUE(std::has_virtual_destructor<clientCommunication::INotifications>::value);
    EXPECT_TRUE(std::has_virtual_destructor<clientCommunication::IStep>::value);
}

TEST(Interfaces, RecordsStartEmpty)
{
    const data::SModelStatistics statistics;
    EXPECT_EQ(statistics.totalLength, 0.0);
    EXPECT_EQ(statistics.crossingCount, 0u);

    const SGroupSpec spec;
    EXPECT_TRUE(spec.pointNames.empty());
    EXPECT_FALSE(spec.isDiffOnly);

    const clientCommunication::NetChange change("CLK", {"A1", "A2"});
    EXPECT_EQ(change.first, "CLK");
    EXPECT_EQ(change.second.first, "A1");
    EXPECT_EQ(change.second.second, "A2");
}

}  // namespace
}  // namespace dtwst2
