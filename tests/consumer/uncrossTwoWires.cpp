// A host of its own: it builds two crossed wires through the standard factory and the exported
// interfaces alone, runs the engine once and checks that the wires no longer cross.
#include "AllowAll.h"
#include "swapengine/interfaces/IObjectFactory.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

using namespace dtwst2;
using data::CConnectionPointBase;

namespace {

// Both options are off, so the run has to succeed with the two wired pins alone.
class NoOptions : public clientCommunication::IConfigurator {
public:
    bool useUnusedPoints() override { return false; }
    bool useCounterpartSteps() override { return false; }
};

class NeverCancelled : public clientCommunication::IDetailInfoFeeder {
public:
    bool isCancelled() override { return false; }
};

// The interface can be instantiated without overriding anything, so an empty class will do.
class NoNotifications : public clientCommunication::INotifications {};

}  // namespace

int main()
{
    boost::shared_ptr<factories::IObjectFactory> factory = factories::getStandardFactory();
    boost::shared_ptr<data::IDataModel> model = factory->createDataModel("two wires");

    // U.A1 (0, 0) is wired to J.J2 (10, 10) and U.A2 (10, 0) to J.J1 (0, 10): they cross.
    data::IComponent* u = factory->createComponent("U", boost::shared_ptr<AllowAll>(new AllowAll));
    data::IComponent* j = factory->createComponent("J", boost::shared_ptr<AllowAll>(new AllowAll));
    // Each U pin gets a net of its own, while the J pins carry the index -1.
    CConnectionPointBase* a1 = factory->createConnectionPoint("A1", geometry::Point(0, 0),
                                                              u->addNetName("n1"));
    CConnectionPointBase* a2 = factory->createConnectionPoint("A2", geometry::Point(10, 0),
                                                              u->addNetName("n2"));
    CConnectionPointBase* j1 = factory->createConnectionPoint("J1", geometry::Point(0, 10), -1);
    CConnectionPointBase* j2 = factory->createConnectionPoint("J2", geometry::Point(10, 10), -1);
    u->addConnectionPoint(a1);
    u->addConnectionPoint(a2);
    j->addConnectionPoint(j1);
    j->addConnectionPoint(j2);
    model->addComponent(u);
    model->addComponent(j);
    // The pointer is kept to ask after the run which pin the wire starts from. The U pin is passed
    // as the first end, which is the one read back below.
    data::CConnection* toJ2 = factory->createConnection(a1, j2);
    model->addConnection(toJ2);
    model->addConnection(factory->createConnection(a2, j1));

    boost::shared_ptr<IDetwistEngine> engine = factory->createEngine(
        model, boost::shared_ptr<NoNotifications>(new NoNotifications),
        boost::shared_ptr<NoOptions>(new NoOptions),
        boost::shared_ptr<NeverCancelled>(new NeverCancelled));
    // Read before the run and stored as a number, so that it can be compared with the count
    // afterwards.
    const std::uint64_t before = model->getStatistics().crossingCount;
    // The group names the pins of U that may change places; J is not mentioned in the run, so its
    // pins are expected to stay where they are.
    SGroupSpec group;
    group.pointNames = {"A1", "A2"};
    const bool result = engine->run({{"U", {group}}});
    const std::uint64_t after = model->getStatistics().crossingCount;
    const std::string nowFrom = toJ2->getFirst()->getName();

    std::cout << "crossings " << before << " -> " << after << ", result "
              << (result ? "true" : "false") << ", the wire to J2 now from " << nowFrom << '\n';
    // The count of 1 beforehand proves that the wires did cross, without which 0 afterwards would
    // mean nothing. Once the pins are exchanged, the wires run from A2 (10, 0) to J2 (10, 10) and
    // from A1 (0, 0) to J1 (0, 10), side by side. The conditional binds more loosely than &&, so
    // all four conditions must hold for exit code 0.
    return before == 1 && after == 0 && result && nowFrom == "A2" ? 0 : 1;
}
