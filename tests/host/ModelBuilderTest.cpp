/*
 * Checks the sequence of library calls by which a parsed model is turned into components, points,
 * pairs and connections. A recording factory stands in for the library: it makes a recording model
 * and recording components, and these append to the one log that the factory owns. Points are
 * numbered tokens, so a log line shows which point made earlier is handed on later. The factory
 * must outlive what it makes, since those objects hold references to its members. The log is then
 * compared whole, order included.
 */
#include "host/ModelBuilder.h"

#include "host/ModelReader.h"
#include "host/TracePrinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace dtwst2;

typedef std::vector<std::string> CallLog;

// Points are tokens: the builder only hands them on, so #n names the n-th point made.
class PointTokens {
public:
    // Numbering starts at 1 because the count goes up first, so #1 is the first point made.
    data::CConnectionPointBase* next() { return token(++count_); }
    std::string name(const data::CConnectionPointBase* point) const
    {
        // The number is the distance of the address from the start of storage_, the reverse of
        // token().
        return "#" + std::to_string(reinterpret_cast<const char*>(point) - storage_);
    }
    data::CConnectionPointBase* token(int number)
    {
        // The address is a label and nothing more: a point must not be read through it, as no such
        // object lives there.
        return reinterpret_cast<data::CConnectionPointBase*>(storage_ + number);
    }

private:
    // Bounds the count: tokens up to 63 lie inside the array; the test makes 6.
    char storage_[64] = {};
    int count_ = 0;
};

class RecordingComponent : public data::IComponent {
public:
    RecordingComponent(std::string name, boost::shared_ptr<clientCommunication::ISwapChecker> checker,
                       CallLog& log, const PointTokens& points)
        : name_(std::move(name)), checker_(checker), log_(log), points_(points)
    {
    }

    boost::shared_ptr<clientCommunication::ISwapChecker> getSwapChecker() const override
    {
        return checker_;
    }
    void addConnectionPoint(data::CConnectionPointBase* point) override
    {
        log_.push_back(name_ + ".addConnectionPoint " + points_.name(point));
    }
    int addNetName(const std::string& net) override
    {
        log_.push_back(name_ + ".addNetName " + net);
        // The builder must take net indexes from the model description, not from this answer: the
        // test expects net 0 for A1 although -1 is returned here.
        return -1;
    }
    const std::string& getNetName(int) const override { return name_; }
    const std::string& getName() const override { return name_; }
    data::IDataModel* getDataModel() const override { return nullptr; }
    void setDataModel(data::IDataModel*) override {}

private:
    std::string name_;
    boost::shared_ptr<clientCommunication::ISwapChecker> checker_;
    CallLog& log_;
    const PointTokens& points_;
};

class RecordingModel : public data::IDataModel {
public:
    explicit RecordingModel(CallLog& log) : log_(log) {}

    void addComponent(data::IComponent* component) override
    {
        log_.push_back("addComponent " + component->getName());
        // Takes ownership: the raw pointer that createComponent made with new is deleted together
        // with the model.
        components_.emplace_back(component);
    }
    void addConnection(data::CConnection*) override { log_.push_back("addConnection"); }
    void spareOperation(int) override {}
    data::IComponent* findComponent(const std::string&) const override { return nullptr; }
    data::SModelStatistics getStatistics() const override { return data::SModelStatistics(); }

private:
    CallLog& log_;
    std::vector<std::unique_ptr<data::IComponent> > components_;
};

class RecordingFactory : public factories::IObjectFactory {
public:
    boost::shared_ptr<data::IDataModel> createDataModel(const std::string& name) override
    {
        log.push_back("createDataModel " + name);
        // The model keeps a reference to this factory's log rather than a copy, so its calls land
        // between the factory's own in the order they happen.
        return boost::shared_ptr<data::IDataModel>(new RecordingModel(log));
    }
    data::IComponent* createComponent(
        const std::string& name, boost::shared_ptr<clientCommunication::ISwapChecker> checker) override
    {
        // Notes whether a checker came along, so the test sees that one is passed even for J1,
        // which gives no checker rules.
        log.push_back("createComponent " + name + (checker ? " with checker" : ""));
        return new RecordingComponent(name, checker, log, points);
    }
    data::CConnectionPointBase* createUnnamedConnectionPoint(const geometry::Point& at) override
    {
        data::CConnectionPointBase* point = points.next();
        log.push_back("createUnnamedConnectionPoint " + place(at) + " = " + points.name(point));
        return point;
    }
    data::CConnectionPointBase* createConnectionPoint(const std::string& name,
                                                      const geometry::Point& at, int net) override
    {
        data::CConnectionPointBase* point = points.next();
        log.push_back("createConnectionPoint '" + name + "' " + place(at) + " net " +
                      std::to_string(net) + " = " + points.name(point));
        return point;
    }
    data::CConnectionPointBase* createPairConnectionPoint(data::CConnectionPointBase* first,
                                                          data::CConnectionPointBase* second,
                                                          int net) override
    {
        data::CConnectionPointBase* pair = points.next();
        log.push_back("createPairConnectionPoint " + points.name(first) + " " +
                      points.name(second) + " net " + std::to_string(net) + " = " +
                      points.name(pair));
        return pair;
    }
    data::CConnection* createConnection(data::CConnectionPointBase* first,
                                        data::CConnectionPointBase* second) override
    {
        log.push_back("createConnection " + points.name(first) + " " + points.name(second));
        // A null connection is enough: the recording model logs addConnection without looking at
        // its argument.
        return nullptr;
    }
    boost::shared_ptr<IDetwistEngine> createEngine(
        boost::shared_ptr<data::IDataModel>, boost::shared_ptr<clientCommunication::INotifications>,
        boost::shared_ptr<clientCommunication::IConfigurator>,
        boost::shared_ptr<clientCommunication::IDetailInfoFeeder>) override
    {
        return boost::shared_ptr<IDetwistEngine>();
    }

    CallLog log;
    PointTokens points;

private:
    static std::string place(const geometry::Point& at)
    {
        return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
    }
};

TEST(ModelBuilder, BuildsInFileOrderFilingEachPointAtOnce)
{
    // Covers the cases that differ: a point with a name, with none and with an empty one, a net
    // given by name and by index, a pair whose first member comes later in the file, and
    // connections across components. The empty net name takes no index, so index 1 is DP.
    const detwist::ModelDescription model = detwist::readModel(R"({"model": "board",
        "components": [
          {"name": "U1", "nets": ["CLK", "", "DP"],
           "points": [{"name": "A1", "x": 0, "y": 0, "net": "CLK"}, {"x": 20, "y": -5},
                      {"name": "", "x": 30, "y": 0}, {"name": "A2", "x": 10, "y": 0}],
           "pairs": [{"first": "A2", "second": "A1", "net": 1}]},
          {"name": "J1", "points": [{"name": "1", "x": 0, "y": 50}]}],
        "connections": [[["J1", "1"], ["U1", "!Z0"]], [["U1", "A1"], ["J1", "1"]]]})");
    RecordingFactory factory;
    std::ostringstream out;
    detwist::TracePrinter events(out);
    detwist::buildModel(model, factory, events);

    // A point is filed right after it is made, and a component is added once its points and pairs
    // are in. The pair lists #4 before #1 because A2 is its first member. !Z0 is the key of the
    // first point without a name, #2, so the first connection reads #6 #2.
    const CallLog expected = {
        "createDataModel board",
        "createComponent U1 with checker",
        "U1.addNetName CLK",
        "U1.addNetName ",
        "U1.addNetName DP",
        "createConnectionPoint 'A1' (0, 0) net 0 = #1",
        "U1.addConnectionPoint #1",
        "createUnnamedConnectionPoint (20, -5) = #2",
        "U1.addConnectionPoint #2",
        "createConnectionPoint '' (30, 0) net -1 = #3",
        "U1.addConnectionPoint #3",
        "createConnectionPoint 'A2' (10, 0) net -1 = #4",
        "U1.addConnectionPoint #4",
        "createPairConnectionPoint #4 #1 net 1 = #5",
        "U1.addConnectionPoint #5",
        "addComponent U1",
        "createComponent J1 with checker",
        "createConnectionPoint '1' (0, 50) net -1 = #6",
        "J1.addConnectionPoint #6",
        "addComponent J1",
        "createConnection #6 #2",
        "addConnection",
        "createConnection #1 #6",
        "addConnection",
    };
    EXPECT_EQ(factory.log, expected);
    EXPECT_EQ(out.str(), "") << "building asks no checker anything";
}

}  // namespace
