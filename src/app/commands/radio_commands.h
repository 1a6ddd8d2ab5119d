#pragma once
// The main window's commands that talk to the radio: Read from radio, Write to radio and
// Radio information. Each checks with the user, lets the user choose what to transfer,
// opens the port, clears the image, plans the blocks and hands over to the transfer; the
// transfer itself and what comes back from it are the link's.
#include <functional>
#include <string>

namespace vesparin::commands {

class FileCommands;

// The link's session runner: clears the image, opens the port (it reports a failure), plans
// the blocks and runs the transfer to its end (reads and writes under the progress window).
class TransferSession {
public:
    virtual ~TransferSession() = default;
    virtual void Run(int operation) = 0;
};

inline constexpr int kOperationRead = 1;
inline constexpr int kOperationWrite = 2;
inline constexpr int kOperationRadioInfo = 3;

inline constexpr int kTextConfirmRead = 99105;
inline constexpr int kTextConfirmWrite = 99106;
inline constexpr int kTextListIsEmpty = 99125;  // follows the list's name

struct RadioCommandHooks {
    std::function<void(const std::string&)> showHelp;
    // Shows the transfer-object dialog; CommObjSel holds the choice afterwards.
    std::function<void()> chooseTransferObjects;
};

class RadioCommands {
public:
    RadioCommands(TransferSession& session, FileCommands& files, RadioCommandHooks hooks);

    void mnuProRead_Click();
    void MnuProWrite_Click();
    void ReadRMGDataFromRadio();

private:
    // The transfer-object choice; false (operation back to 0) when nothing was chosen.
    bool chooseObjects();
    bool confirm(int textId);

    TransferSession& session_;
    FileCommands& files_;
    RadioCommandHooks hooks_;
};

}  // namespace vesparin::commands
