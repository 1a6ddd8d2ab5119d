/*
 * Creates a pseudo-terminal pair in a fixed order: the master is opened, granted and unlocked
 * before its device path is opened, since a locked device side refuses to open. Both descriptors
 * belong to the object and close with it.
 */
#include "platform/serial/pseudo_terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <system_error>

namespace vesparin::platform {
namespace {
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void makeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
}
}  // namespace

PseudoTerminal::PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        // A constructor that throws never gets its destructor run, so the master is closed by hand
        // here and in the later failure branches. errno is saved because close may overwrite it
        // before fail reads it.
        int e = errno;
        ::close(master_);
        errno = e;
        fail("unlockpt");
    }
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) {
        int e = errno;
        ::close(master_);
        errno = e;
        fail("ptsname");
    }
    path_ = name;
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    makeRaw(master_);
    keepAlive_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keepAlive_ < 0) {
        int e = errno;
        ::close(master_);
        errno = e;
        fail("open pseudo-terminal");
    }
}

PseudoTerminal::~PseudoTerminal() {
    if (keepAlive_ >= 0) ::close(keepAlive_);
    if (master_ >= 0) ::close(master_);
}

}  // namespace vesparin::platform
