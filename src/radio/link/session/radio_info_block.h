#pragma once
// The radio information block (0x02FA0000..0x02FA00FF of the image) into its record.
#include "model/radio_info.h"
#include "radio/codec/comm_data.h"

namespace vesparin {

// Every text field from the image; BandIndex is left as it is.
void GetEMGFromCommData(const CommImage& image, RadioInfoData& info);

}  // namespace vesparin
