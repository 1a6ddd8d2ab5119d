#pragma once
// The receive pump: collects the reply of the frame in flight, driven by the port becoming
// readable, and hands a complete reply to the link that owns the session (programming,
// firmware update or recording play). It is entered by the first send after a port was
// opened and runs until the port is closed.
#include <cstdint>
#include <span>

namespace vesparin {

// The programming session's side of the dispatch, in the order the pump tries it.
class ProgrammingSession {
public:
    virtual ~ProgrammingSession() = default;
    virtual void CommNextStep() = 0;
    // True when this is an identify reply (its values are then taken over).
    virtual bool ParseIdentifyReply(std::span<const uint8_t> reply) = 0;
    virtual bool CheckRadioModelMatch() = 0;
    virtual bool CheckBootImageReadReply(std::span<const uint8_t> reply) { return false; }
    virtual bool IsReadBlockReply(std::span<const uint8_t> reply) = 0;
    virtual void StoreReadBlock(std::span<const uint8_t> reply) = 0;
    // After a stored block: the password step for the unit at 0x02FA0020 (true = go on);
    // true for every other unit.
    virtual bool PasswordStepPasses(std::span<const uint8_t> reply) = 0;
    virtual void CommEnd(bool ok) = 0;
    virtual void RestartLink() = 0;
    // The line failed while linking or moving units; the port is already closed. reopen:
    // the user asked to open the port again and start over; otherwise the session ends.
    virtual void LineFailed(bool reopen) = 0;
};

// The question when the line fails: the connection is lost, Retry opens the port again.
inline constexpr int kTextConnectionLost = 70501;
inline constexpr int kTextRetryReopensPort = 70502;

// The firmware-update link's side.
class UpdateSession {
public:
    virtual ~UpdateSession() = default;
    virtual int UpdateStep() const = 0;
    virtual void UpdateNextStep() = 0;
    virtual bool ParseUpdateIdentifyReply(std::span<const uint8_t> reply) = 0;
    virtual void AskRetryUpdateLink() = 0;
    virtual void EndUpdateSession(bool ok) = 0;
};

// The sessions in force (nullptr: none); each returns the previous one.
ProgrammingSession* SetProgrammingSession(ProgrammingSession* session);
UpdateSession* SetUpdateSession(UpdateSession* session);

void RunCommPump();
void RunPlayPump();

// The programming loop's dispatch of a complete reply (the collected bytes, echo included):
// the first check that accepts it decides the next step; none does: the retry rule.
void DispatchProgrammingReply(std::span<const uint8_t> reply);

// One turn of each loop: wait for the reply, then dispatch it or apply the retry rule.
void CommPumpStep();
void CommPumpStepUpdate();
void CommPumpStepPlay();

}  // namespace vesparin
