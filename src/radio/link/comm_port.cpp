/*
 * Owns the link's single serial port and gives callers a number for it instead of the object. The
 * operations that take a handle check it through portFor, so an old number does nothing. An open
 * attempt records its error and path, which WithCommOpenFailureReason uses until the next attempt
 * replaces them. A read takes its length from the link's frame, so ExpectedTotal has to be set
 * before it, and it serves window events while it waits.
 */
#include "radio/link/comm_port.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/event_loop.h"
#include "platform/lang_text.h"
#include "radio/link/comm_open_reason.h"
#include "radio/link/link_silence.h"
#include "radio/link/link_state.h"
#include "radio/link/session_port.h"

namespace vesparin {
namespace {

// Shared so that a read in progress keeps its port object alive when the window, served
// while the read waits, closes the port.
std::shared_ptr<platform::SerialPort> g_port;
int32_t g_handle = 0;
int32_t g_nextHandle = 1;
platform::OpenError g_lastError = platform::OpenError::None;
bool g_lastHeldHere = false;  // the last open failed because this program holds the port
std::string g_lastPath;
std::vector<uint8_t> g_readBuffer;
CommHandleMirror g_mirror;
CommReadWait g_readWait;

platform::SerialPort* portFor(int32_t handle) {
    // Zero needs its own test because g_handle is also 0 while no port is open.
    if (handle == 0 || handle != g_handle || !g_port) return nullptr;
    return g_port.get();
}

bool applyState(int32_t handle, uint32_t baud, int byteSize, int stopBits, int parity, char eof) {
    platform::SerialPort* port = portFor(handle);
    if (!port) return false;
    return port->applyLineSettings({baud, byteSize, stopBits, parity, eof});
}

}  // namespace

int32_t CommPortHandle() { return g_handle; }

int32_t OpenCommPort(const std::string& path) {
    g_lastPath = path;
    // Set on each attempt, so an earlier refusal for a port already open here doesn't colour the
    // reason for a later failure.
    g_lastHeldHere = static_cast<bool>(g_port);
    if (g_port) {
        g_lastError = platform::OpenError::Other;  // exactly one port at a time
        return 0;
    }
    std::unique_ptr<platform::SerialPort> port = platform::SerialPort::open(path, &g_lastError);
    if (!port) return 0;
    g_port = std::move(port);
    ResetLinkSilence();
    g_handle = g_nextHandle++;
    if (g_nextHandle <= 0) g_nextHandle = 1;
    return g_handle;
}

platform::OpenError LastCommOpenError() { return g_lastError; }

std::string WithCommOpenFailureReason(std::string message) {
    // The refusal of a second port is recorded as OpenError::Other, for which
    // CommOpenFailureReason returns nothing, so this case needs its own text.
    const std::string reason =
        g_lastHeldHere ? GetLangText(kTextTransferUnderWay, "OTHER") : CommOpenFailureReason(g_lastError, g_lastPath);
    if (!reason.empty()) message += "\r\n" + reason;
    return message;
}

bool SetCommPortState(int32_t handle, uint32_t baud, int byteSize, int stopBits, int parity, char eof) {
    return applyState(handle, baud, byteSize, stopBits, parity, eof);
}

bool SetCommPortState2(int32_t handle, uint32_t baud, int byteSize, int stopBits, int parity, char eof) {
    return applyState(handle, baud, byteSize, stopBits, parity, eof);
}

bool SetCommPortTimeouts(int32_t handle, int readMs, int writeMs) {
    platform::SerialPort* port = portFor(handle);
    if (!port) return false;
    port->setTimeouts({readMs, readMs, readMs, writeMs, writeMs});
    return true;
}

void PurgeCommPort(int32_t handle, bool receive, bool transmit) {
    if (platform::SerialPort* port = portFor(handle)) port->purge(receive, transmit);
}

size_t ReadCommPort(int32_t handle) {
    const size_t want = std::min<size_t>(Link().frame.ExpectedTotal, CommFrame::kReceiveCapacity);
    g_readBuffer.assign(want, 0);
    if (!portFor(handle)) {
        g_readBuffer.clear();
        return 0;
    }
    std::shared_ptr<platform::SerialPort> port = g_port;
    int slice = 0;
    NoteReadWaiting();
    // The events are served first, since they may close the port; the last test then sees that and
    // ends the read. The slice number advances only while a wait function is set.
    size_t n = port->read(g_readBuffer, [&] {
        NoteReadWaiting();
        platform::processEvents();
        if (g_readWait && !g_readWait(slice++)) return false;
        return port->isOpen() && g_handle == handle;
    });
    // Cuts off the zeros that filled the buffer up to the wanted length, so CommReadBuffer holds
    // just the received bytes.
    g_readBuffer.resize(n);
    NoteReadBytes(n);
    return n;
}

const std::vector<uint8_t>& CommReadBuffer() { return g_readBuffer; }

// Hands back the previous function so that the caller can restore it afterwards.
CommReadWait SetCommReadWait(CommReadWait wait) { return std::exchange(g_readWait, std::move(wait)); }

size_t WriteCommPort(int32_t handle, std::span<const uint8_t> bytes) {
    platform::SerialPort* port = portFor(handle);
    if (!port || bytes.empty()) return 0;
    return port->write(bytes);
}

bool CommLineFailed() { return g_port && g_port->lineFailed(); }

void CloseCommPort() {
    if (g_port) {
        g_port->close();
        g_port.reset();
    }
    // The pump's loops run only while the handle is not 0, so this is what ends them.
    g_handle = 0;
    ResetLinkSilence();
    Link().CommPumpStart = false;
    // Written even when no port was open, so the mirror shows 0 after any close.
    WriteCommHandleMirror(0);
}

CommHandleMirror SetCommHandleMirror(CommHandleMirror mirror) { return std::exchange(g_mirror, std::move(mirror)); }

void WriteCommHandleMirror(int32_t handle) {
    if (g_mirror) g_mirror(handle);
}

}  // namespace vesparin
