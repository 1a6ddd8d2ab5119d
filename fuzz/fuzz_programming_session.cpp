// The programming session's reply handling as it runs for the user: the real step machine,
// plan, frames and serial port (a pseudo-terminal whose other end nobody answers) take the
// fuzzer's bytes as the radio's replies, one complete reply after another, through identify,
// the password unit, the transfer plan's tables and units and the information block. Any
// replies must end the session cleanly or leave it waiting, never crash or write outside
// the image or the data.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/app_options.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "model/radio_info.h"
#include "platform/notifier.h"
#include "platform/serial/pseudo_terminal.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/comm_data.h"
#include "radio/link/comm_port.h"
#include "radio/link/comm_pump.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/session/programming_session.h"

namespace {

using namespace vesparin;

// Cancels every question (a retry ends the session) and types a fixed password.
class Answers final : public platform::Notifier, public PasswordPrompt {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Cancel; }
    std::optional<std::u16string> askPassword() override { return u"1234"; }
};

// What the program wrote to the port goes nowhere: it is read away so the port never fills.
void drain(int fd) {
    uint8_t sink[4096];
    while (::read(fd, sink, sizeof sink) > 0) {
    }
}

constexpr int kOperations[] = {op::Read, op::Write, op::RadioInfo};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Answers answers;
    static bool installed = (platform::setNotifier(&answers), true);
    static platform::PseudoTerminal pty;
    static CommImage image;
    static std::unique_ptr<DataSet> working = makeDataSet();
    static std::unique_ptr<DataSet> file = makeDataSet();
    (void)installed;
    if (size < 2) return 0;

    ResetLinkState();
    CodecState() = CodecStateData{};
    SetCommHandleMirror([](int32_t) {});  // no settings file is written
    LinkConfig().comPort = pty.devicePath();
    LinkConfig().sessionReadMs = LinkConfig().sessionWriteMs = 1;
    const uint8_t control = data[0];
    AppOptions().CommObjSel = {static_cast<int16_t>(control >> 2 & 1), static_cast<int16_t>(control >> 3 & 1)};
    Link().CommNoEcho = (control & 0x10) == 0;
    const int operation = kOperations[(control & 3) % 3];

    ModelIdentityData identity;
    InitModelIdentity(identity);
    RadioInfoData info{};
    SessionPassWord().clear();
    SessionContext context{image, *working, *file, identity, info, &answers, nullptr, {}};
    {
        ProgrammingSessionMachine machine(context, operation, nullptr);
        if (!machine.Open()) return 0;
        // The pump is not entered: each reply below is handed over as the pump would.
        Link().CommPumpStart = false;
        machine.SendProgramCmd();
        size_t pos = 1;
        while (pos < size && machine.end() == SessionEnd::Running && CommPortHandle() != 0) {
            drain(pty.masterFd());
            CommFrame& f = Link().frame;
            // Even selector: a reply of the length expected; odd: of a length of its own.
            const uint8_t selector = data[pos++];
            const size_t want = selector % 2 == 0 ? f.ExpectedTotal : selector >> 1;
            const size_t n = std::min({want, size - pos, static_cast<size_t>(CommFrame::kReceiveCapacity - 1)});
            std::copy_n(data + pos, n, f.ReceiveBuffer.begin());
            f.ReceivedCount = static_cast<uint16_t>(n);
            const std::vector<uint8_t> reply(data + pos, data + pos + n);
            pos += n;
            DispatchProgrammingReply(reply);
        }
        if (CommPortHandle() != 0) CloseCommPort();
    }
    drain(pty.masterFd());
    return 0;
}
