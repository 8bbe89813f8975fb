#ifndef SWAPENGINE_ENGINES_DETWISTENGINEKXB_H
#define SWAPENGINE_ENGINES_DETWISTENGINEKXB_H

#include "swapengine/engines/DetwistEngineBase.h"

namespace dtwst2 {

// The engine of the KXB factory. Its first exchange puts the pivot's partner first; a refused
// exchange is simply refused; every exchange it makes or takes back is announced.
class DetwistEngineKXB : public DetwistEngineBase {
public:
    DetwistEngineKXB(boost::shared_ptr<data::IDataModel> dataModel,
                     boost::shared_ptr<clientCommunication::INotifications> notifications,
                     boost::shared_ptr<clientCommunication::IConfigurator> configurator,
                     boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder);
    ~DetwistEngineKXB() override;

    bool unusedPointPass(std::vector<SSwapGroup>& groups) override;
    // The divide-and-swap search of one section, one level deeper.
    bool solveSection(SSwapInput input) override;
    void enterLevel() override;
    void leaveLevel() override;

    // The depth of the search under way: -1 outside it, 0 in the outermost section.
    int getLevel() const { return level; }

protected:
    // The pivot exchanges with its partner: a simple step has the partner first.
    clientCommunication::StepPtr firstExchange(data::CConnectionPointBase* firstPivot,
                                               data::CConnectionPointBase* linked) override;
    // The step itself when allowed, else null.
    clientCommunication::StepPtr acceptedStep(const clientCommunication::StepPtr& step) override;
    // Applies, records and announces the step.
    void commitExchange(const clientCommunication::StepPtr& step) override;
    // Undoes and announces the step, and removes its own entry.
    void takeBackExchange(const clientCommunication::StepPtr& step) override;

private:
    int level;
};

}  // namespace dtwst2

#endif
