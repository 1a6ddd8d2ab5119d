#pragma once
// The codec driver: the whole data model into the radio memory image before a write, and the
// image back into the data model after a read, record type by record type in the radio's
// order. CommObjSel (AppOptions) selects the contact database ([0]) and all other data ([1]).
#include "model/dataset.h"
#include "radio/codec/comm_data.h"

namespace vesparin {

// The change a write makes to the data model so that it matches what the radio will hold:
// used contacts, database entries and call book entries to the front (references to list
// contacts following them), and each receive group list cut before its first empty member
// (no longer in use when none is left).
void PrepareDataForWrite(DataSet& data);

// Encodes data into image and marks the units written. data is never changed: the image is
// what PrepareDataForWrite(data) would encode to (contacts are compacted in a copy, group
// lists tidied as they are written). Sets and returns
// CommEncodeOk; every failing encoder has shown its message.
bool SetAllCommData(const DataSet& data, CommImage& image);

// Decodes image into data, normally a scratch copy of the working copy that the caller keeps
// only when this returns true. Runs while CommDecodeOk is true (the caller sets it before the
// read is decoded) and returns it; a failing decoder has shown its message.
bool GetAllCommData(const CommImage& image, DataSet& data);

// The program's forms: the working copy is tidied and encoded into CommData(); the image
// is decoded into a scratch copy that replaces the working copy on success (and then sets
// the FM range of the model identity from the radio's FM band setting).
bool SetAllCommData();
bool GetAllCommData();

}  // namespace vesparin
