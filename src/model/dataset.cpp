#include "model/dataset.h"

namespace vesparin {

std::unique_ptr<DataSet> makeDataSet() {
    // Value-initialisation zero-fills every record before the vector member is constructed.
    return std::unique_ptr<DataSet>(new DataSet());
}

DataSet& workingCopy() {
    static const std::unique_ptr<DataSet> instance = makeDataSet();
    return *instance;
}

DataSet& fileImage() {
    static const std::unique_ptr<DataSet> instance = makeDataSet();
    return *instance;
}

}  // namespace vesparin
