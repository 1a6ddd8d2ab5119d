#pragma once
// The data set a data file is read into: every list and settings record at its reset
// values, so whatever a file does not carry ends at its default, never at the values of
// the data that was open before.
#include <memory>

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

std::unique_ptr<DataSet> MakeReaderDefaults();

}  // namespace vesparin::datafile
