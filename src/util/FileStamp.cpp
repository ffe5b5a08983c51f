#include "util/FileStamp.h"

#include <QHashFunctions>

#include <chrono>

#include <sys/stat.h>

qint64 FileStamp::now()
{
    // The wall clock, as file times are: nanoseconds since the epoch.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

FileStamp FileStamp::of(const struct stat &info, qint64 takenNs)
{
    FileStamp stamp;
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    stamp.takenNs = takenNs;
    stamp.regular = S_ISREG(info.st_mode);
    return stamp;
}

size_t FileStamp::digestOf(QByteArrayView bytes)
{
    return qHash(bytes);
}

bool FileStamp::racy() const
{
    // A time set ahead of the clock, as a copy from another machine may have, counts
    // as recent until the clock has passed it.
    return regular && qMax(modifiedNs, changedNs) + kTimeStepNs > takenNs;
}

bool FileStamp::sameTimes(const FileStamp &other) const
{
    return known() && other.known() && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}
