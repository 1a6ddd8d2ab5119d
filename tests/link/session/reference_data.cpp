// The codec's own reference data set (every list full, random storable values), shared
// with the session tests so a read is checked against exactly what the codec writes.
#include "../../codec/lists/random_lists.cpp"
#include "../../codec/driver/full_data.cpp"
