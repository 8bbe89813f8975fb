#ifndef SWAPENGINE_STEPS_CPAIRTOSIMPLESTEP_H
#define SWAPENGINE_STEPS_CPAIRTOSIMPLESTEP_H

#include "swapengine/model/CPairConnectionPoint.h"
#include "swapengine/steps/CSimpleSwapStep.h"

#include <boost/scoped_ptr.hpp>

#include <map>
#include <string>

namespace dtwst2 {
namespace clientCommunication {

// Moves a pair onto a simple point and a partner that the component's checker proposes: the
// first member exchanges with the simple point, the second with the partner, and then the two
// take the old members' places in the pair. Call prepare once before anything else.
class CPairToSimpleStep : public CStepBase {
public:
    CPairToSimpleStep(data::CPairConnectionPoint* pairPoint, data::CConnectionPoint* simplePoint);
    ~CPairToSimpleStep() override;

    // The pair's component.
    data::IComponent* getComponent() const override;
    // Two records whatever firstOnly says, with the pair's net n, its members F and S, the
    // simple point P and the first candidate K the checker gives now ("" when none):
    // not applied => (n, P, F), (n, K, S); applied => (n, F, P), (n, S, K).
    void getChanges(std::vector<NetChange>& changes, bool firstOnly) override;
    // Either member exchange changes something.
    bool isValid() const override;
    // "CPairToSimpleStep: UN_PROCESSED S1: n F S S2: NO P2: P K\n".
    std::string toString() override;

    void apply() override;
    void undo() override;
    boost::shared_ptr<ISwapChecker> getSwapChecker() const override;
    // The pair and the simple point, then the points of the member exchanges.
    void collectPoints(data::PointSetPtr points) const override;
    // The gains of the two member exchanges.
    SGain getGain() const override;
    // Whether prepare found a usable partner for a simple point outside every pair.
    bool isReal() const override;

    // Builds the member exchanges. Only the smallest-keyed candidate is tried: the step is
    // real when it names a filed point without net or connections that is neither a member
    // of any pair nor the simple point itself, and the simple point is in no pair either.
    virtual void prepare();
    // The checker's candidates for the current simple point, by ascending key.
    virtual const std::map<double, std::string>& findPartnerCandidates();

protected:
    // Inserts the points of the member exchanges that exist.
    void collectInnerPoints(data::PointSetPtr points) const;
    // Appends the records of the member exchanges that exist.
    void appendInnerChanges(std::vector<NetChange>& changes, bool firstOnly);

private:
    bool canExchange() const;
    // The name of the first candidate the checker gives now; "" when there is none.
    std::string firstCandidateName();
    // The simple point filed under the name in the pair's component; null when none.
    data::CConnectionPoint* findPartner(const std::string& name) const;
    // Without net and connections, in no pair, and not the simple point itself.
    bool isUsablePartner(const data::CConnectionPoint* partner) const;
    // Trades pair membership between the pair's member and the outsider in the step's field,
    // first their containing-pair fields, then the pair's member field and the step's field.
    void tradeMembership(data::CConnectionPoint*& outsider, bool firstMember);
    void exchangeMembership();

    data::CPairConnectionPoint* pairPoint;
    data::CConnectionPoint* simplePoint;
    data::CConnectionPoint* partnerPoint;
    bool processed;
    bool performable;
    boost::scoped_ptr<CSimpleSwapStep> firstInnerStep;
    boost::scoped_ptr<CSimpleSwapStep> secondInnerStep;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
