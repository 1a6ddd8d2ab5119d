// The simulated radio as a program: prints the device path to open, answers until it gets
// SIGINT or SIGTERM, then dumps its memory when asked to.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "radio_sim.h"

namespace {

// The handler does nothing but set this flag, as a signal can arrive in the middle of almost any
// library call. volatile sig_atomic_t is the type the language lets a handler write, and main
// polls it about every 100 ms.
volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

void usage() {
    std::fprintf(stderr,
                 "usage: radiosim [--model TEXT] [--band N] [--version TEXT] [--password TEXT]\n"
                 "                [--baud N] [--echo] [--load FILE] [--dump FILE]\n"
                 "                [--fault KIND[:FROM[:TIMES[:PARAM]]]]...\n"
                 "  KIND: silence garbage short badsum wrongaddress wronglead extra delay hangup\n");
}

// Splits the text at its colons into at most four pieces. "delay:3:1:200" holds back the reply to
// command 3, once, by 200 ms; "silence:5" leaves times at its default, so nothing is answered from
// command 5 on. An empty piece also keeps its default, as in "short:::4". Only an unknown kind
// gives false, and fault is then untouched.
bool parseFault(const std::string& text, vesparin::sim::Fault& fault) {
    using vesparin::sim::FaultKind;
    static const std::map<std::string, FaultKind> kinds = {
        {"silence", FaultKind::Silence},           {"garbage", FaultKind::Garbage},
        {"short", FaultKind::Short},               {"badsum", FaultKind::BadSum},
        {"wrongaddress", FaultKind::WrongAddress}, {"wronglead", FaultKind::WrongLead},
        {"extra", FaultKind::Extra},               {"delay", FaultKind::Delay},
        {"hangup", FaultKind::HangUp}};
    std::string parts[4];
    size_t n = 0, start = 0;
    while (n < 4) {
        const size_t colon = text.find(':', start);
        parts[n++] = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    const auto kind = kinds.find(parts[0]);
    if (kind == kinds.end()) return false;
    fault.kind = kind->second;
    if (n > 1 && !parts[1].empty()) fault.fromCommand = std::strtoull(parts[1].c_str(), nullptr, 10);
    if (n > 2 && !parts[2].empty()) fault.times = std::strtoull(parts[2].c_str(), nullptr, 10);
    if (n > 3 && !parts[3].empty()) fault.param = std::atoi(parts[3].c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    vesparin::sim::RadioSimOptions options;
    std::string loadFile, dumpFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--echo") {
            options.echo = true;
        } else if (arg == "--model" && hasValue) {
            options.model = argv[++i];
        } else if (arg == "--band" && hasValue) {
            options.bandCode = static_cast<uint8_t>(std::atoi(argv[++i]));
        } else if (arg == "--version" && hasValue) {
            options.version = argv[++i];
        } else if (arg == "--password" && hasValue) {
            options.password = argv[++i];
        } else if (arg == "--baud" && hasValue) {
            options.baudRate = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--load" && hasValue) {
            loadFile = argv[++i];
        } else if (arg == "--dump" && hasValue) {
            dumpFile = argv[++i];
        } else if (arg == "--fault" && hasValue) {
            vesparin::sim::Fault fault;
            if (!parseFault(argv[++i], fault)) {
                usage();
                // Exit code 2 means a bad command line; a load or dump that fails gives 1.
                return 2;
            }
            options.faults.push_back(fault);
        } else {
            usage();
            return 2;
        }
    }

    vesparin::sim::RadioSim radio(options);
    // The image goes in before start(), because the memory may only be touched while no command is
    // being served.
    if (!loadFile.empty()) {
        std::string error;
        if (!radio.load(loadFile, &error)) {
            std::fprintf(stderr, "radiosim: %s\n", error.c_str());
            return 1;
        }
    }
    // The handlers are in place before the path is printed, so a caller that reads the path and
    // signals at once still gets the orderly stop and the dump.
    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);
    radio.start();
    std::printf("%s\n", radio.devicePath().c_str());
    // Output into a pipe is buffered in full, so without the flush a program waiting for the path
    // would not see it while the loop below runs.
    std::fflush(stdout);
    while (!g_stop) usleep(100000);
    // Stopping comes before the dump for the same reason that loading comes before the start.
    radio.stop();
    if (!dumpFile.empty() && !radio.dump(dumpFile)) {
        std::fprintf(stderr, "radiosim: cannot write %s\n", dumpFile.c_str());
        return 1;
    }
    return 0;
}
