#pragma once
// The identify reply of a programming session and the check of the radio it names.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/identity/model_identity.h"

namespace vesparin {

struct IdentifyReply {
    std::string modelText;    // bytes 1-7, up to the first 0x00 or 0xFF
    uint8_t bandCode = 0;     // byte 8
    std::string versionText;  // bytes 9-12, 0x00 and 0xFF skipped
};

// The 16 bytes after the echo: 'I', model, band code, version, two bytes, 0x06; nothing
// when the reply has another length or frame.
std::optional<IdentifyReply> ParseIdentifyBytes(std::span<const uint8_t> reply, size_t echoOffset);

// Takes the radio's values into the identity (ModelText, VersionText, RadioBandSet and its
// band text), also for a radio that is then rejected.
void TakeIdentify(const IdentifyReply& reply, ModelIdentityData& identity);

struct ModelCheck {
    bool accepted = false;
    bool wrongBand = false;
    std::vector<int> messages;  // language texts to show, in order
};

// The radio of the identity against this program: model and version, and for a write the
// radio's band against the band of the data.
ModelCheck CheckRadioModelMatch(const ModelIdentityData& identity, int operation);

// The band the identified radio reported becomes the data's band set and limits; false (and
// nothing changed) when the radio reported a band code this program does not know.
bool GetModel(ModelIdentityData& identity);

}  // namespace vesparin
