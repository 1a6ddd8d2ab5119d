#pragma once
// What the application configures for the link: the port of the programming cable and the
// time-outs the senders set. Tests shorten the time-outs to keep silent-radio cases quick.
#include <string>

namespace vesparin {

struct LinkSettings {
    std::string comPort;           // device path of the programming cable; empty = none
    int sessionReadMs = 300;       // programming and update sessions
    int sessionWriteMs = 300;
    int timedShortReadMs = 100;    // recording commands
    int timedLongReadMs = 1000;    // a recording link's "PROGRAM"
    int timedWriteMs = 300;
};

LinkSettings& LinkConfig();

}  // namespace vesparin
