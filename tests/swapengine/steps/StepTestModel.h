#ifndef TESTS_SWAPENGINE_STEPS_STEPTESTMODEL_H
#define TESTS_SWAPENGINE_STEPS_STEPTESTMODEL_H

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dtwst2 {
namespace testModels {

// A host's checker that allows everything and proposes partners per point: the candidates
// set for a point's name, else the ones set for every point.
class CCandidateChecker : public clientCommunication::ISwapChecker {
public:
    bool isStepAllowed(boost::shared_ptr<clientCommunication::IStep> step) override;
    void notifyStepUndone(boost::shared_ptr<clientCommunication::IStep> step) override;
    void notifyStepApplied(boost::shared_ptr<clientCommunication::IStep> step) override;
    bool isPointUsable(data::CConnectionPointBase* point) override;
    const std::map<double, std::string>& getPartnerCandidates(
        data::CConnectionPointBase* point) override;
    void spareNotification(int argument) override;

    std::map<double, std::string> candidates;
    std::map<std::string, std::map<double, std::string> > candidatesByPoint;
};

// What a set of points and connections looks like at one moment: nets, connection lists,
// pair membership, pair members and nets, and connection ends.
struct SModelState {
    std::vector<int> nets;
    std::vector<data::ConnectionList> connectionLists;
    std::vector<const data::CConnectionPointBase*> pairs;
    std::vector<const data::CConnectionPointBase*> ends;
    bool operator==(const SModelState& other) const;
};

// Builds small models by hand. Components own their points; the model owns the components
// and the connections.
class StepTestModel {
public:
    StepTestModel();

    // A component with its own checker; the first one, "U1", exists from the start.
    data::CComponent* addComponent(const std::string& name, bool withChecker = true);
    data::CComponent* component() const;
    boost::shared_ptr<CCandidateChecker> checker() const;

    // A filed simple point; net "" means none.
    data::CConnectionPoint* point(const std::string& name, int x, int y,
                                  const std::string& net = "", data::CComponent* in = nullptr);
    // A filed pair point of two filed points, with its own net.
    data::CPairConnectionPoint* pair(data::CConnectionPoint* first, data::CConnectionPoint* second,
                                     const std::string& net = "");
    data::CConnection* connect(data::CConnectionPointBase* first, data::CConnectionPointBase* second);

    // The state of every point and connection made so far.
    SModelState state() const;

private:
    std::vector<std::unique_ptr<data::CComponent> > components;
    std::vector<boost::shared_ptr<CCandidateChecker> > checkers;
    std::vector<data::CConnectionPoint*> points;
    std::vector<data::CPairConnectionPoint*> pairPoints;
    std::vector<std::unique_ptr<data::CConnection> > connections;
};

// Pair A of A1 (0, 0) and A2 (4, 0) with net "PA", pair B of B1 (0, 10) and B2 (4, 10) with
// net "PB"; each member has a net of its own, and A's members are wired to far points F1
// (0, 12) and F2 (4, 12): A1-F1 and F2-A2.
struct TwoPairsModel {
    explicit TwoPairsModel(const std::string& netA = "PA", const std::string& netB = "PB",
                           const std::string& nameA1 = "A1");

    StepTestModel model;
    data::CConnectionPoint* a1;
    data::CConnectionPoint* a2;
    data::CConnectionPoint* b1;
    data::CConnectionPoint* b2;
    data::CPairConnectionPoint* pairA;
    data::CPairConnectionPoint* pairB;
};

// Pair P of M1 (0, 0) and M2 (2, 0) with net "PN", its members wired to far points
// M1-F1 (0, 5) and F2 (2, 5)-M2, and two unused points S (10, 0) and T (12, 0); the checker
// proposes T for every point.
struct PairAndFreePointsModel {
    PairAndFreePointsModel();

    StepTestModel model;
    data::CConnectionPoint* m1;
    data::CConnectionPoint* m2;
    data::CPairConnectionPoint* pair;
    data::CConnectionPoint* s;
    data::CConnectionPoint* t;
};

}  // namespace testModels
}  // namespace dtwst2

#endif
