/*
 * Sets up components, points, pairs and connections for step tests and takes snapshots of them for
 * comparison. StepTestModel makes the objects and keeps them in creation order, filing points and
 * pairs in a component as it goes. The two ready-made models call it in a fixed order to get a
 * known layout. state() walks the same lists, so a test can compare the model before a step with
 * the model after an undo.
 */
#include "tests/swapengine/steps/StepTestModel.h"

namespace dtwst2 {
namespace testModels {

bool CCandidateChecker::isStepAllowed(boost::shared_ptr<clientCommunication::IStep>)
{
    return true;
}

void CCandidateChecker::notifyStepUndone(boost::shared_ptr<clientCommunication::IStep>) {}

void CCandidateChecker::notifyStepApplied(boost::shared_ptr<clientCommunication::IStep>) {}

bool CCandidateChecker::isPointUsable(data::CConnectionPointBase*)
{
    return true;
}

// An entry under the point's name wins even if it is empty, so a test can deny candidates to a
// single point. The result refers to the checker's own maps and shows later changes to them.
const std::map<double, std::string>& CCandidateChecker::getPartnerCandidates(
    data::CConnectionPointBase* point)
{
    const auto own = candidatesByPoint.find(point->getName());
    return own == candidatesByPoint.end() ? candidates : own->second;
}

void CCandidateChecker::spareNotification(int) {}

// Points are compared by address and position, so both snapshots must come from the same model
// with nothing added in between.
bool SModelState::operator==(const SModelState& other) const
{
    return nets == other.nets && connectionLists == other.connectionLists &&
           pairs == other.pairs && ends == other.ends;
}

StepTestModel::StepTestModel()
{
    addComponent("U1");
}

data::CComponent* StepTestModel::addComponent(const std::string& name, bool withChecker)
{
    boost::shared_ptr<CCandidateChecker> newChecker;
    if (withChecker) {
        newChecker.reset(new CCandidateChecker);
    }
    // A null checker is pushed too, which keeps checkers and components at matching indices.
    checkers.push_back(newChecker);
    components.emplace_back(new data::CComponent(name, newChecker));
    return components.back().get();
}

data::CComponent* StepTestModel::component() const
{
    return components.front().get();
}

boost::shared_ptr<CCandidateChecker> StepTestModel::checker() const
{
    return checkers.front();
}

data::CConnectionPoint* StepTestModel::point(const std::string& name, int x, int y,
                                             const std::string& net, data::CComponent* in)
{
    data::CComponent* owner = in ? in : component();
    data::CConnectionPoint* newPoint =
        new data::CConnectionPoint(name, geometry::Point(x, y), owner->addNetName(net));
    owner->addConnectionPoint(newPoint);
    points.push_back(newPoint);
    return newPoint;
}

data::CPairConnectionPoint* StepTestModel::pair(data::CConnectionPoint* first,
                                                data::CConnectionPoint* second,
                                                const std::string& net)
{
    // The pair goes to the first member's component, so that member must already be filed in one.
    data::IComponent* owner = first->getComponent();
    data::CPairConnectionPoint* newPair =
        new data::CPairConnectionPoint(first, second, owner->addNetName(net));
    owner->addConnectionPoint(newPair);
    pairPoints.push_back(newPair);
    return newPair;
}

data::CConnection* StepTestModel::connect(data::CConnectionPointBase* first,
                                          data::CConnectionPointBase* second)
{
    // The connection lives on the heap, so its address survives growth of the vector. Connections
    // are declared after the components and thus destroyed before them and their points.
    connections.emplace_back(new data::CConnection(first, second));
    return connections.back().get();
}

SModelState StepTestModel::state() const
{
    SModelState state;
    for (const data::CConnectionPoint* simple : points) {
        state.nets.push_back(simple->getData().netIndex);
        state.connectionLists.push_back(*simple->getConnections());
        state.pairs.push_back(simple->getPair());
    }
    for (const data::CPairConnectionPoint* pairPoint : pairPoints) {
        // Pair nets follow the nets of the simple points in one vector, and pair members follow
        // the memberships.
        state.nets.push_back(pairPoint->getNetIndex());
        state.pairs.push_back(pairPoint->getFirst());
        state.pairs.push_back(pairPoint->getSecond());
    }
    for (const auto& connection : connections) {
        state.ends.push_back(connection->getFirst());
        state.ends.push_back(connection->getSecond());
    }
    return state;
}

TwoPairsModel::TwoPairsModel(const std::string& netA, const std::string& netB,
                             const std::string& nameA1)
    : a1(model.point(nameA1, 0, 0, "a1")),
      a2(model.point("A2", 4, 0, "a2")),
      b1(model.point("B1", 0, 10, "b1")),
      b2(model.point("B2", 4, 10, "b2")),
      pairA(model.pair(a1, a2, netA)),
      pairB(model.pair(b1, b2, netB))
{
    // The two wires run in opposite directions, so a step meets one member at a first end and the
    // other at a second end.
    model.connect(a1, model.point("F1", 0, 12, "a1"));
    model.connect(model.point("F2", 4, 12, "a2"), a2);
}

PairAndFreePointsModel::PairAndFreePointsModel()
    : m1(model.point("M1", 0, 0, "n1")),
      m2(model.point("M2", 2, 0, "n2")),
      pair(model.pair(m1, m2, "PN")),
      s(model.point("S", 10, 0)),
      t(model.point("T", 12, 0))
{
    model.connect(m1, model.point("F1", 0, 5, "n1"));
    model.connect(model.point("F2", 2, 5, "n2"), m2);
    model.checker()->candidates = {{1.0, "T"}};
}

}  // namespace testModels
}  // namespace dtwst2
