#pragma once

#include <QByteArray>

#include <functional>

// A seam for tests: makes chosen steps of the file layer fail as a full disk, an I/O
// error or a refused permission would, without filling a disk or dropping privileges.
// Unset in the program, where each step costs one test of an empty function.
namespace FileFaults {

enum class Step {
    CreateTemporary, // a new file beside its target
    Write,           // the bytes into it
    Sync,            // the bytes to the disk
    Rename,          // the new file put in place
    Remove,          // a name taken out of a folder (to the trash, or erased)
};

// Gives the errno a step on path is to fail with, or 0 to let it go ahead.
using Hook = std::function<int(Step step, const QByteArray &path)>;
void setHook(Hook hook);

// 0 when the step may go ahead; else the errno to fail with (errno is set to it too).
int injected(Step step, const QByteArray &path);

} // namespace FileFaults
