#pragma once
// The programming session's step machine: link, identify and check, read units pass by pass
// (the password step on the unit at 0x02FA0020), write the units the encoders marked, end.
// The receive pump calls it after every accepted reply; CommStep (in the link state) is the
// step word the pump's retry rule reads: 1 linking, 2 identifying, 3 reading, 4 writing,
// 68 ending after a failure, 69 ending after success.
#include <array>
#include <filesystem>
#include <optional>

#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "model/radio_info.h"
#include "radio/codec/comm_data.h"
#include "radio/link/comm_pump.h"
#include "radio/link/session/identify.h"
#include "radio/link/session/password.h"
#include "radio/link/session/picture_area.h"
#include "radio/link/session/session_outcome.h"
#include "radio/link/session/transfer_plan.h"

namespace vesparin {

// What a session works on and whom it tells.
struct SessionContext {
    CommImage& image;
    DataSet& working;     // replaced by a successful read; encoded (never changed) by a write
    DataSet& fileImage;   // refreshed after a successful read
    ModelIdentityData& identity;
    RadioInfoData& radioInfo;
    PasswordPrompt* prompt = nullptr;   // none: a radio with a password refuses the session
    SessionEvents* events = nullptr;
    std::filesystem::path logFile;      // where the communication log is saved (empty: not)
};

// The program's own image, copies, identity and information record.
SessionContext ProgramSessionContext();

class ProgrammingSessionMachine final : public ProgrammingSession {
public:
    enum class State { Idle, Linking, Identifying, Reading, Writing, Ending, Failed, Done };

    ProgrammingSessionMachine(SessionContext context, int operation, SessionProgress* progress);
    ~ProgrammingSessionMachine() override;
    ProgrammingSessionMachine(const ProgrammingSessionMachine&) = delete;
    ProgrammingSessionMachine& operator=(const ProgrammingSessionMachine&) = delete;

    // Opens the port, clears the image and plans the transfer; false (text 2002 shown, session
    // ended) when the port did not open.
    bool Open();
    // Sends "PROGRAM"; the first call runs the whole session and returns when it has ended.
    void SendProgramCmd();

    State state() const { return state_; }
    SessionEnd end() const { return end_; }
    const TransferPlan& plan() const { return plan_; }
    // The picture a picture session (operation 7 or 8) reads into or writes from; it must
    // outlive the session.
    void usePicture(PictureBuffer* picture) { picture_ = picture; }

    // ProgrammingSession (called by the receive pump).
    void CommNextStep() override;
    bool ParseIdentifyReply(std::span<const uint8_t> reply) override;
    bool CheckRadioModelMatch() override;
    bool CheckBootImageReadReply(std::span<const uint8_t> reply) override;
    bool IsReadBlockReply(std::span<const uint8_t> reply) override;
    void StoreReadBlock(std::span<const uint8_t> reply) override;
    bool PasswordStepPasses(std::span<const uint8_t> reply) override;
    void CommEnd(bool ok) override;
    void RestartLink() override;
    void LineFailed(bool reopen) override;

private:
    enum class Arrival { None, Identify, Unit };

    void advance();  // the next command of the step in force
    void SendIdentifyCmd();
    void SendReadNextBlock();
    void SendWriteNextBlock();
    void EndCommSession(bool ok);
    void SendEndCmd();
    void leavePass();
    void replyOutOfStep();
    bool encodeForWrite();
    bool isPictureSession() const { return operation_ == op::PictureRead || operation_ == op::PictureWrite; }
    // picture_session.cpp
    void SendBootImageReadBlock();
    void SendBootImageWriteBlock();
    bool nextPictureUnit();  // false: the whole area has moved, the session is ending
    void CopyBootImageFromMemory();

    // session_end.cpp
    void finish(SessionEnd end);
    void showFailure(SessionEnd end);
    void completeRead();
    void completeWrite();
    void completeRadioInfo();
    void completePicture();
    void saveLog();

    SessionContext ctx_;
    int operation_;
    SessionProgress* progress_;
    TransferPlan plan_;
    ProgrammingSession* previous_;

    State state_ = State::Idle;
    SessionEnd end_ = SessionEnd::Running;
    SessionEnd pendingFailure_ = SessionEnd::NoAnswer;  // why a CommEnd(false) from the pump fails
    int32_t commAddress_ = kNoUnit;
    Arrival arrived_ = Arrival::None;
    std::optional<IdentifyReply> identify_;
    bool identityAccepted_ = false;
    bool passwordChecked_ = false;
    bool dataUnitSent_ = false;  // a data write has sent a unit: the radio's memory has changed
    PictureBuffer* picture_ = nullptr;
    int32_t pictureOffset_ = kNoUnit;  // offset in the picture of the unit in flight
    int lastPicturePercent_ = -1;
};

}  // namespace vesparin
