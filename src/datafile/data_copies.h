#pragma once
// The working copy and the file image: the copies between them and the modified-data check.
#include <cstdint>

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

// Stamps the working header (Model "VESPARIN", Version "V100", Band = bandSet), then the
// file image becomes a copy of the working copy.
void GetCurAllData(DataSet& working, DataSet& image, int16_t bandSet);
// The working copy becomes a copy of the file image. The header's model and band reach the
// model identity through ApplyHeaderIdentity (identity_sync.h).
void SetCurAllData(const DataSet& image, DataSet& working);
// The same for an open that has made the contact databases equal already.
void SetCurAllDataButContactDb(const DataSet& image, DataSet& working);

// True when any member of the two copies differs. Every member is compared whole, so no
// edit a user can make goes unnoticed; copies made by GetCurAllData and SetCurAllData are
// always equal.
bool IsDataChanged(const DataSet& working, const DataSet& image);

// What an opened data set is tidied to before it becomes both copies: MsgRing and CallRing
// of the general settings to their remainder after division by 2, and no repeated members
// in zones and scan lists. Done before the commit, so the fresh copies stay equal.
void NormaliseOpenedData(DataSet& data);

// Program-wide forms over workingCopy() and fileImage() and the model identity.
void GetCurAllData();
void SetCurAllData();
bool IsDataChanged();

}  // namespace vesparin::datafile
