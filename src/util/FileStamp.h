#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <cstddef>

struct stat;

// What tells one version of a file from the next without reading it: its inode
// number, size, and the times it was last written and changed, as a look at it
// found them at a known moment. File systems count those times in steps, so a file
// written again within the step of a look can keep all of them; a stamp taken that
// soon after a change ("racily clean") cannot vouch for the file, and only the
// digest of its bytes tells.
struct FileStamp {
    quint64 inode = 0;
    qint64 size = -1; // -1 where only the inode is known, as a folder listing gives it
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // the status change time, which no program can set back
    qint64 takenNs = 0;   // when the look began
    size_t digest = 0;
    bool hasDigest = false;
    // A regular file, whose bytes can be compared; the times of anything else vouch
    // for it.
    bool regular = false;

    // The coarsest step of file times a data folder may have (two seconds on a FAT
    // drive), which also covers a clock that lags the one the file system uses.
    static constexpr qint64 kTimeStepNs = 2'000'000'000;

    // The time to take a stamp at, before the look.
    static qint64 now();
    static FileStamp of(const struct stat &info, qint64 takenNs);
    // The digest of a file's bytes.
    static size_t digestOf(QByteArrayView bytes);

    // More than the inode number is known.
    bool known() const { return size >= 0; }
    // A regular file changed within a time step of the look: a change after it may
    // keep the same times.
    bool racy() const;
    // The same inode number, size and times.
    bool sameTimes(const FileStamp &other) const;
};
