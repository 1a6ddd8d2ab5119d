// Arbitrary bytes from the radio as the reply to a frame in flight: the reply checks, the
// programming and play dispatch and the log must take any of them without harm.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/notifier.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_pump.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_state.h"
#include "radio/link/record_link.h"
#include "radio/link/reply_checks.h"

namespace {

using namespace vesparin;

class QuietNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Cancel; }
};

// Checks as a session would make them; it never reaches the radio (no port is open).
class CheckingSession final : public ProgrammingSession {
public:
    void CommNextStep() override {}
    // The length is compared first and && stops there, so r[echo] and r.back() are read only when
    // the size matches.
    bool ParseIdentifyReply(std::span<const uint8_t> r) override {
        const size_t echo = Link().frame.EchoOffset;
        return r.size() == echo + kIdentifyReplyLength && r[echo] == 'I' && r.back() == kAck;
    }
    bool CheckRadioModelMatch() override { return true; }
    bool IsReadBlockReply(std::span<const uint8_t> r) override {
        return ParseUnitFrame(r, Link().frame.EchoOffset).has_value();
    }
    // Adding the first data byte makes the run really read the parsed unit; the sum carries on
    // from input to input and wraps as unsigned.
    void StoreReadBlock(std::span<const uint8_t> r) override {
        if (auto unit = ParseUnitFrame(r, Link().frame.EchoOffset)) stored += unit->data[0];
    }
    bool PasswordStepPasses(std::span<const uint8_t>) override { return true; }
    void CommEnd(bool) override {}
    void RestartLink() override {}
    void LineFailed(bool) override {}
    unsigned stored = 0;
};

constexpr uint16_t kReplyLengths[] = {kProgramReplyLength, kIdentifyReplyLength, kReadUnitReplyLength,
                                      kWriteUnitReplyLength, kRecordCountReplyLength, kRecordInfoReplyLength,
                                      kRecordNameReplyLength, kRecordModeReplyLength};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietNotifier quiet;
    static CheckingSession session;
    platform::setNotifier(&quiet);
    SetProgrammingSession(&session);
    if (size < 2) return 0;

    // One process runs many inputs, so the link state is reset before the fields below are set.
    ResetLinkState();
    LinkState& L = Link();
    // Bit 0 turns the echo on, bit 1 picks operation 1 or 2, bit 3 the last command and the top
    // four bits the step. 0x2B gives echo, operation 2, a read unit frame and step 2.
    const uint8_t control = data[0];
    L.CommNoEcho = (control & 1) == 0;
    L.CommStep = static_cast<int16_t>(control >> 4);
    L.CommOperation = 1 + ((control >> 1) & 1);
    L.frame.LastCommand = (control & 8) ? MakeReadUnitFrame(0x02FA0020) : MakeProgramFrame();
    L.frame.LastCommandLength = static_cast<uint16_t>(L.frame.LastCommand.size());
    // The modulo keeps any byte inside the table: 10 % 8 picks entry 2, kReadUnitReplyLength.
    L.frame.ReplyLength = kReplyLengths[data[1] % std::size(kReplyLengths)];
    // With echo the reply starts behind the repeated command, so LastCommandLength has to be set
    // before this.
    L.frame.EchoOffset = L.CommNoEcho ? 0 : L.frame.LastCommandLength;
    L.frame.ExpectedTotal = static_cast<uint16_t>(L.frame.EchoOffset + L.frame.ReplyLength);
    L.frame.ResendCount = 2;

    // Bytes beyond the buffer's capacity are cut off; n is 0 when the input holds only the two
    // control bytes.
    const size_t n = std::min<size_t>(size - 2, CommFrame::kReceiveCapacity);
    std::copy_n(data + 2, n, L.frame.ReceiveBuffer.begin());
    L.frame.ReceivedCount = static_cast<uint16_t>(n);
    // A copy of its own, exactly n bytes long, stays the same whatever the dispatch does to the
    // receive buffer.
    const std::vector<uint8_t> reply(data + 2, data + 2 + n);

    CommLog log(64);
    log.addBytes(reply, 1, L.frame.EchoOffset);
    (void)IsProgramAck();
    DispatchProgrammingReply(reply);

    RecordList() = RecordListData{};
    // Set again in case the programming dispatch changed it.
    L.frame.ReceivedCount = static_cast<uint16_t>(n);
    DispatchPlayReply(reply);
    (void)IsRecordCountReply(reply);
    // The byte that chose the reply length serves again as the index, so values from 0 to 255 are
    // tried.
    RecordList().RecordIndex = data[1];
    if (IsRecordInfoReply(reply)) StoreRecordInfoReply(reply);
    return 0;
}
