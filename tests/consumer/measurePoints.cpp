// A host's swap checker computes with the points it is handed: it reaches the point class behind
// the interface, the connection between two points, the pair a point is a member of with the
// pair's own net, and the geometry of their locations. Every name here comes from the installed
// headers and must link against the installed library.
#include "AllowAll.h"
#include "geometry/Point.h"
#include "geometry/SafeArithmetic.h"
#include "swapengine/interfaces/IObjectFactory.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/model/CPairConnectionPoint.h"
#include "swapengine/model/PointLists.h"

#include <boost/shared_ptr.hpp>

#include <climits>
#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>

using namespace dtwst2;
using data::CConnectionPointBase;

namespace {

// Counts the mismatches of all checks; main turns it into the exit code.
int failures = 0;

// Reports a mismatch and carries on, so one run shows all wrong answers. Both values must deduce
// the same T, which is why callers write std::string("DP"), 7.0 or std::size_t(2) instead of plain
// literals.
template <typename T>
void expectEqual(const char* what, const T& actual, const T& expected)
{
    if (!(actual == expected)) {
        std::cout << what << " is " << actual << ", expected " << expected << '\n';
        ++failures;
    }
}

// Comparing the text also exercises the point's stream operator, so the expected strings follow
// its format, "(x, y)".
std::string printed(const geometry::Point& point)
{
    std::ostringstream out;
    out << point;
    return out.str();
}

// The expected values hold for a = (3, 4) and b = (0, 0) alone: the distance is the root of 9 +
// 16, which is 5.
void checkGeometry(const geometry::Point& a, const geometry::Point& b)
{
    using namespace geometry;
    expectEqual("b - a", printed(b - a), std::string("(-3, -4)"));
    expectEqual("a + b", printed(a + b), std::string("(3, 4)"));
    expectEqual("the distance of a and b", distance(a, b), 5);
    expectEqual("roundToInt(2.5)", roundToInt(2.5), 2);
    expectEqual("toDouble(7)", toDouble(7), 7.0);
    expectEqual("square(-3)", square(-3), 9.0);
    // Truncation goes towards zero, so -2.7 gives -2 where rounding down would give -3.
    expectEqual("truncateToInt(-2.7)", truncateToInt(-2.7), -2);
    expectEqual("sqrtOrZero(-1)", sqrtOrZero(-1.0), 0.0);
    expectEqual("saturateToInt(2^32)", saturateToInt(wide(INT_MAX) * 2), INT_MAX);
    // The exact product, -3000000000, lies below INT_MIN and is held there.
    expectEqual("saturatingProduct(-3, 10^9)", saturatingProduct(-3, 1000000000), INT_MIN);
    expectEqual("alwaysTrue()", alwaysTrue(), true);
}

void checkConnection(data::CConnection* wire, CConnectionPointBase* a, CConnectionPointBase* b)
{
    expectEqual("the wire's length", wire->getLength(), 5.0);
    expectEqual("the wire's other end from a", wire->getOtherEnd(a)->getName(), b->getName());
    // For a moment both ends of the wire are a. The setSecond call below puts b back, so the wire
    // leaves this function as it came.
    wire->replaceEnd(b, a);
    expectEqual("the second end after replaceEnd", wire->getSecond()->getName(), a->getName());
    wire->setSecond(b);
}

// The pair's own net, which only the pair object holds, and the members it exchanges as one.
void checkPair(data::IComponent* u, CConnectionPointBase* a, CConnectionPointBase* b)
{
    const data::CPairConnectionPoint* pair = a->getPair();
    expectEqual("the pair of a is the pair of b", pair == b->getPair() && pair != nullptr, true);
    // expectEqual only records the failure, so the null pair has to be stopped here before it is
    // dereferenced.
    if (pair == nullptr) {
        return;
    }
    // The pair holds an index, and the name comes from the component that handed it out through
    // addNetName.
    expectEqual("the pair's net", u->getNetName(pair->getNetIndex()), std::string("DP"));
    expectEqual("the pair's first member", pair->getFirst()->getName(), a->getName());
    expectEqual("the pair's second member", pair->getSecond()->getName(), b->getName());
    // The middle of (3, 4) and (0, 0) is (1.5, 2), which becomes (1, 2) in whole coordinates.
    expectEqual("the pair's location", printed(pair->getLocation()), std::string("(1, 2)"));
}

}  // namespace

int main()
{
    boost::shared_ptr<factories::IObjectFactory> factory = factories::getStandardFactory();
    boost::shared_ptr<data::IDataModel> model = factory->createDataModel("points");
    data::IComponent* u = factory->createComponent("U", boost::shared_ptr<AllowAll>(new AllowAll));
    CConnectionPointBase* a = factory->createConnectionPoint("A1", geometry::Point(3, 4), -1);
    CConnectionPointBase* b = factory->createConnectionPoint("A2", geometry::Point(0, 0), -1);
    u->addConnectionPoint(a);
    u->addConnectionPoint(b);
    // Both members carry the net index -1, so the name DP can be found through the pair alone.
    u->addConnectionPoint(factory->createPairConnectionPoint(a, b, u->addNetName("DP")));
    model->addComponent(u);
    data::CConnection* wire = factory->createConnection(a, b);
    model->addConnection(wire);

    // The detour through the interface pointer makes the cast look up the class at run time, which
    // needs the type information of the installed library.
    data::IConnectionPoint* seen = b;
    expectEqual("the point behind the interface", dynamic_cast<CConnectionPointBase*>(seen), b);
    checkGeometry(a->getLocation(), b->getLocation());
    checkConnection(wire, a, b);
    checkPair(u, a, b);
    // b is listed twice and counts once, hence a size of 2.
    const data::PointSet points = {b, a, b};
    expectEqual("the points in a set", points.size(), std::size_t(2));

    std::cout << (failures == 0 ? "every declared name links and answers" : "wrong answers")
              << '\n';
    return failures == 0 ? 0 : 1;
}
