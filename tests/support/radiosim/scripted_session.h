#pragma once
// A small programming session for tests and benchmarks: link, identify, read the units
// listed, write the units listed, end. It stands in for the real step machine so the link
// can be exercised on its own; it keeps what it saw for the assertions.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "radio/codec/comm_data.h"
#include "radio/link/comm_pump.h"

namespace vesparin::sim {

class ScriptedSession : public ProgrammingSession {
public:
    ScriptedSession();
    ~ScriptedSession() override;

    std::vector<uint32_t> readUnits;
    std::vector<uint32_t> writeUnits;  // sent from `image`
    CommImage image;
    std::string sessionPassword;  // compared with the radio's at 0x02FA0020
    bool endOnModelMismatch = true;

    // Opens the port (CommOperation 1) and runs the whole session; false when the port
    // did not open.
    bool run(int operation = 1);

    std::optional<bool> endedOk;  // set by CommEnd
    int restarts = 0;
    int lineFailures = 0;  // LineFailed calls; each ends the session
    std::string modelText;
    std::string versionText;
    uint8_t bandCode = 0;

    void CommNextStep() override;
    bool ParseIdentifyReply(std::span<const uint8_t> reply) override;
    bool CheckRadioModelMatch() override;
    bool IsReadBlockReply(std::span<const uint8_t> reply) override;
    void StoreReadBlock(std::span<const uint8_t> reply) override;
    bool PasswordStepPasses(std::span<const uint8_t> reply) override;
    void CommEnd(bool ok) override;
    void RestartLink() override;
    void LineFailed(bool reopen) override;

private:
    void sendProgram();
    void sendNextUnit();

    ProgrammingSession* previous_;
    size_t next_ = 0;
    int32_t address_ = -16;
};

}  // namespace vesparin::sim
