#pragma once
// The one serial port of the link (CommPortHandle) and the operations every link uses on it.
// A handle is a number naming the open port, 0 when none is open; every operation given
// handle 0 (or a handle that is no longer open) does nothing and returns 0 / false.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/serial/serial_port.h"

namespace vesparin {

int32_t CommPortHandle();

// Opens the port at the device path exclusively; 0 when it is missing or busy. Does not
// store anything in the settings file; the session openers do.
int32_t OpenCommPort(const std::string& path);
// Why the last OpenCommPort failed.
platform::OpenError LastCommOpenError();
// message, and under it why the last OpenCommPort failed when that says what to do.
std::string WithCommOpenFailureReason(std::string message);

bool SetCommPortState(int32_t handle, uint32_t baudRate, int byteSize, int stopBitsCode, int parityCode,
                      char endOfFileChar);
bool SetCommPortState2(int32_t handle, uint32_t baudRate, int byteSize, int stopBitsCode, int parityCode,
                       char endOfFileChar);
// Read interval, read multiplier and read constant := readMs; write multiplier and constant := writeMs.
bool SetCommPortTimeouts(int32_t handle, int readMs, int writeMs);
void PurgeCommPort(int32_t handle, bool receive, bool transmit);

// Reads up to the frame's ExpectedTotal bytes (at most the receive capacity) into the read
// buffer, which is resized to that total first; returns the count read. While it waits the
// window may repaint; closing the port meanwhile ends the read.
size_t ReadCommPort(int32_t handle);
const std::vector<uint8_t>& CommReadBuffer();

// Asked about every 50 ms of a read's silent waiting (slice counts from 0 in each read):
// false ends the read with what has arrived, as its time-out would. Unset, only the port's
// time-outs end a wait. Tests set one that lets the simulated radio decide when the line
// has fallen silent, so a slow machine never turns a late reply into a lost one.
using CommReadWait = std::function<bool(int slice)>;
CommReadWait SetCommReadWait(CommReadWait wait);

size_t WriteCommPort(int32_t handle, std::span<const uint8_t> bytes);

// True when the open port's line has failed (the cable pulled, the device gone): no reply
// can come any more, however long the link waits or resends. False when no port is open.
bool CommLineFailed();

// Closes the port (when open), clears CommPumpStart and writes the handle 0 to the mirror.
void CloseCommPort();

// The settings-file mirror of the handle (key CommHandle): the application sets the writer.
using CommHandleMirror = std::function<void(int32_t handle)>;
CommHandleMirror SetCommHandleMirror(CommHandleMirror mirror);
void WriteCommHandleMirror(int32_t handle);

}  // namespace vesparin
