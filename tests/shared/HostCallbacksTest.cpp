// A host's view of the library: only the exported interfaces, linked against the shared
// library. A missing export fails the link; the slot checks below fail when an interface's
// operations change their order, which a host built against an older header would call by
// position.
#include "swapengine/interfaces/IObjectFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace dtwst2;
using namespace dtwst2::clientCommunication;

class HostChecker : public ISwapChecker {
public:
    bool isStepAllowed(boost::shared_ptr<IStep>) override { return true; }
    void notifyStepUndone(boost::shared_ptr<IStep>) override { ++undone; }
    void notifyStepApplied(boost::shared_ptr<IStep>) override { ++applied; }
    bool isPointUsable(data::CConnectionPointBase*) override { return false; }
    const std::map<double, std::string>& getPartnerCandidates(data::CConnectionPointBase*) override
    {
        return partners;
    }
    void spareNotification(int) override {}

    int applied = 0;
    int undone = 0;
    std::map<double, std::string> partners{{1.5, "A4"}};
};

class HostFeeder : public IDetailInfoFeeder {
public:
    bool isCancelled() override { return ++polls > 2; }
    int polls = 0;
};

class HostNotifications : public INotifications {};

class HostConfigurator : public IConfigurator {
public:
    bool useUnusedPoints() override { return true; }
    bool useCounterpartSteps() override { return false; }
};

// The Itanium C++ ABI, used by g++ and clang on Linux, gives a virtual destructor two slots.
const int destructorSlots = 2;

typedef bool (*BoolOperation)(void* self);

BoolOperation slot(void* object, int index)
{
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<BoolOperation>(table[index]);
}

TEST(HostCallbacks, ConfiguratorOptionsComeBeforeItsDestructor)
{
    HostConfigurator configurator;
    IConfigurator& asInterface = configurator;
    EXPECT_TRUE(slot(&asInterface, 0)(&asInterface));   // useUnusedPoints
    EXPECT_FALSE(slot(&asInterface, 1)(&asInterface));  // useCounterpartSteps
}

TEST(HostCallbacks, DetailInfoFeederPollsAfterItsDestructor)
{
    HostFeeder feeder;
    IDetailInfoFeeder& asInterface = feeder;
    EXPECT_FALSE(slot(&asInterface, destructorSlots)(&asInterface));
    EXPECT_EQ(feeder.polls, 1);
}

TEST(HostCallbacks, SwapCheckerOperationsKeepTheirPlaces)
{
    HostChecker checker;
    ISwapChecker& asInterface = checker;
    typedef bool (*PointQuery)(void*, data::CConnectionPointBase*);
    typedef const std::map<double, std::string>& (*PartnerQuery)(void*, data::CConnectionPointBase*);
    void** table = *reinterpret_cast<void***>(&asInterface);
    EXPECT_FALSE(reinterpret_cast<PointQuery>(table[destructorSlots + 3])(&asInterface, nullptr));
    EXPECT_EQ(&reinterpret_cast<PartnerQuery>(table[destructorSlots + 4])(&asInterface, nullptr),
              &checker.partners);
}

TEST(HostCallbacks, HostObjectsAreCopyableThroughTheExportedMembers)
{
    HostChecker checker;
    HostChecker copy(checker);
    copy = checker;
    EXPECT_EQ(copy.partners, checker.partners);

    HostNotifications notifications;
    HostNotifications otherNotifications(notifications);
    otherNotifications = notifications;

    boost::shared_ptr<IConfigurator> configurator(new HostConfigurator);
    EXPECT_TRUE(configurator->useUnusedPoints());
    configurator.reset();  // deleted through the exported virtual destructor
}

}  // namespace
