#ifndef SWAPENGINE_MODEL_CCOMPONENT_H
#define SWAPENGINE_MODEL_CCOMPONENT_H

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/PointLists.h"

#include <boost/scoped_ptr.hpp>

#include <set>
#include <string>

namespace dtwst2 {
namespace data {

struct SComponentData;

// The net name of index -1.
extern const std::string emptyString;
// The prefix of the keys of unnamed points: "!Z0", "!Z1", ...
extern const std::string unnamedPrefix;

// One named part of the model: its points by key, its pair points, its net-name table and the
// host's swap checker for it. Owns the points and pair points filed in it.
class CComponent : public IComponent {
public:
    CComponent(const std::string& name,
               boost::shared_ptr<clientCommunication::ISwapChecker> swapChecker);
    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;
    // Deletes the filed points in key order, then the pair points in filing order.
    ~CComponent() override;

    boost::shared_ptr<clientCommunication::ISwapChecker> getSwapChecker() const override;
    // Tells the point its component, then files it: a simple point under its name or, when
    // it has none, under the next generated key; a pair point in the pair list, telling its
    // members their pair. A key already filed keeps its point and the newcomer stays the
    // caller's. Ignores null. Each point is to be filed once: "A" twice under one name is
    // refused, but one unnamed point filed twice would take two keys.
    void addConnectionPoint(CConnectionPointBase* point) override;
    // Appends the name, also when it is already in the table: "VCC", "VCC" => 0, 1; "" => -1.
    int addNetName(const std::string& name) override;
    // -1, and any index outside the table, give the empty string.
    const std::string& getNetName(int index) const override;
    const std::string& getName() const override;
    IDataModel* getDataModel() const override;
    void setDataModel(IDataModel* model) override;
    // The point filed under exactly that key (an unnamed point only by its generated key);
    // null when there is none.
    virtual CConnectionPointBase* findConnectionPoint(const std::string& key) const;
    // The filed simple points without net and connection, in key order; never a pair point.
    virtual PointListPtr getUnusedConnectionPoints() const;

    // The points bearing the requested names, in key order; a named member of a pair brings
    // in both members, first then second, where the first of them is met.
    PointListPtr selectPoints(const std::set<std::string>& names) const;
    // Unpaired points and whole pair points as units, each once, in the order of their
    // identities; never a member of a pair.
    PointListPtr selectPointsAdvance(const std::set<std::string>& names) const;
    // Exactly the points bearing the requested names, in key order.
    PointListPtr selectPointsStrict(const std::set<std::string>& names) const;

private:
    boost::scoped_ptr<SComponentData> data_;
};

}  // namespace data
}  // namespace dtwst2

#endif
