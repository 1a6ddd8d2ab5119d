#pragma once
// The system calls of the file layer that fail in ways no test can bring about on a real
// disk: a read that reports an error, a flush that reports a lost write-back, a file changed
// by someone else between a read and the look at it afterwards, a file system without
// unnamed temporary files or one that refuses to link them in; the writes, so that a test can
// hold a background write until the flush it wants to see has run; and the moment before a
// save's rename, where a test ends the process. Without hooks (always, in the program) each is
// the plain call.
#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace vesparin::platform {

// Early: the background flush while a big file is still being written; Final: the commit's.
enum class FlushKind { Early, Final };

struct FileIoHooks {
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
    std::function<ssize_t(int fd, const void* bytes, std::size_t size, off_t offset)> writeAt;
    std::function<int(int fd, FlushKind kind)> flush;
    // Runs when a whole-file read has its bytes, before it checks that the file stayed as it was.
    std::function<void(int fd)> afterRead;
    // Gives the unnamed temporary file fd the name; 0, or -1 with errno, as linkat.
    std::function<int(int fd, const char* name)> linkUnnamed;
    // Runs when a save's temporary file is complete, with the target's permissions, just
    // before it is renamed over the target.
    std::function<void()> beforeRename;
    bool noUnnamedTemporary = false;
};

// Installs hooks and returns the ones they replace; never while a file is read or written.
FileIoHooks SetFileIoHooks(FileIoHooks hooks);

// The calls, through the hooks.
ssize_t ReadSome(int fd, void* buffer, std::size_t size);
ssize_t WriteSomeAt(int fd, const void* bytes, std::size_t size, off_t offset);
bool FlushFile(int fd, FlushKind kind);
void AfterWholeRead(int fd);
int LinkUnnamed(int fd, const char* name);
void BeforeRename();
bool UnnamedTemporaryAllowed();

}  // namespace vesparin::platform
