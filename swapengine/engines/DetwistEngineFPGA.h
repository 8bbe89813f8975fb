#ifndef SWAPENGINE_ENGINES_DETWISTENGINEFPGA_H
#define SWAPENGINE_ENGINES_DETWISTENGINEFPGA_H

#include "swapengine/engines/DetwistEngineBase.h"

namespace dtwst2 {

// The engine of the standard factory. Its first exchange puts the first pivot first; a
// refused exchange may give way to its counterpart, the exchange of the far ends, when the
// host allows counterparts; only valid exchanges are announced.
class DetwistEngineFPGA : public DetwistEngineBase {
public:
    DetwistEngineFPGA(boost::shared_ptr<data::IDataModel> dataModel,
                      boost::shared_ptr<clientCommunication::INotifications> notifications,
                      boost::shared_ptr<clientCommunication::IConfigurator> configurator,
                      boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder);
    ~DetwistEngineFPGA() override;

    bool unusedPointPass(std::vector<SSwapGroup>& groups) override;
    // The divide-and-swap search of one section, one level deeper.
    bool solveSection(SSwapInput input) override;
    void enterLevel() override;
    void leaveLevel() override;
    // Applies the step, records it and announces it when it is valid.
    virtual void commitStep(const clientCommunication::StepPtr& step);
    // Undoes the step, removes its own entry and announces it when it is valid.
    virtual void rollbackStep(const clientCommunication::StepPtr& step);

    // The depth of the search under way: -1 outside it, 0 in the outermost section.
    int getLevel() const { return level; }

protected:
    // The pivot's partner exchanges with the pivot: a simple step has the pivot first.
    clientCommunication::StepPtr firstExchange(data::CConnectionPointBase* firstPivot,
                                               data::CConnectionPointBase* linked) override;
    // The step itself when allowed, else its counterpart when the host allows counterparts
    // and the counterpart's own checker allows it, else null.
    clientCommunication::StepPtr acceptedStep(const clientCommunication::StepPtr& step) override;
    void commitExchange(const clientCommunication::StepPtr& step) override;
    void takeBackExchange(const clientCommunication::StepPtr& step) override;

private:

    int level;
};

}  // namespace dtwst2

#endif
