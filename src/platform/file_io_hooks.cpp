#include "platform/file_io_hooks.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace vesparin::platform {

namespace {
FileIoHooks g_hooks;
}  // namespace

FileIoHooks SetFileIoHooks(FileIoHooks hooks) { return std::exchange(g_hooks, std::move(hooks)); }

ssize_t ReadSome(int fd, void* buffer, std::size_t size) {
    return g_hooks.read ? g_hooks.read(fd, buffer, size) : ::read(fd, buffer, size);
}

ssize_t WriteSomeAt(int fd, const void* bytes, std::size_t size, off_t offset) {
    return g_hooks.writeAt ? g_hooks.writeAt(fd, bytes, size, offset) : ::pwrite(fd, bytes, size, offset);
}

bool FlushFile(int fd, FlushKind kind) {
    if (g_hooks.flush) return g_hooks.flush(fd, kind) == 0;
    return (kind == FlushKind::Early ? ::fdatasync(fd) : ::fsync(fd)) == 0;
}

void AfterWholeRead(int fd) {
    if (g_hooks.afterRead) g_hooks.afterRead(fd);
}

int LinkUnnamed(int fd, const char* name) {
    if (g_hooks.linkUnnamed) return g_hooks.linkUnnamed(fd, name);
    const std::string open = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, open.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
}

void BeforeRename() {
    if (g_hooks.beforeRename) g_hooks.beforeRename();
}

bool UnnamedTemporaryAllowed() { return !g_hooks.noUnnamedTemporary; }

}  // namespace vesparin::platform
