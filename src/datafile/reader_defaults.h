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

// The same in place, for every member but the contact database, which is left as it is.
void ResetToReaderDefaultsButContactDb(DataSet& d);

}  // namespace vesparin::datafile
