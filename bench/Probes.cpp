/*
 * Times single operations on bill files and on a BillBook, beside floors that do the bare reading
 * and writing with POSIX calls. The write timings take the list made by loadFiles and put the same
 * contents back, so one after another can run on the same folder; they throw at the first file
 * they cannot write. Repeated measurements are reduced to a median, and preparation such as
 * building a book or encoding paths for the POSIX calls stays outside the timed stretch.
 */
#include "Probes.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "store/FolderWatch.h"
#include "ui/views/BillFilterModel.h"
#include "ui/views/BillListModel.h"
#include "util/Clock.h"
#include "util/DateValue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace Probes {

// Counts from an arbitrary start, so a single value means nothing by itself; a change of the wall
// clock does not disturb the differences.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sorts its own copy, so the caller's samples keep their order: 4, 1, 3, 2 gives (2 + 3) / 2 =
// 2.5, and no samples give 0.
double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

qint64 residentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   12345 kB" loses its six-character label, is trimmed and split,
        // and gives 12345; without such a line the result is 0.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

double readFloor(const QString &folder, qint64 *bytes)
{
    const QByteArray dirPath = QFile::encodeName(folder);
    // The buffer is shared between calls, so readFloor must not run in two threads at once.
    static char buffer[64 * 1024];
    qint64 total = 0;
    const qint64 start = nowNs();
    DIR *dir = opendir(dirPath.constData());
    if (!dir)
        throw std::runtime_error("cannot list the bench folder");
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        // The ending has 8 characters; the length is tested first because size() - 8 would wrap
        // around for a shorter name such as "..".
        if (name.size() < 8 || name.substr(name.size() - 8) != ".duelark")
            continue;
        const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ssize_t got;
        while ((got = read(fd, buffer, sizeof buffer)) > 0)
            total += got;
        close(fd);
    }
    closedir(dir);
    const qint64 elapsed = nowNs() - start;
    if (bytes)
        *bytes = total;
    return double(elapsed);
}

Files loadFiles(const QString &folder)
{
    Files files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({u"*.duelark"_s}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read a bench file");
        files.emplace_back(file.fileName(), file.readAll());
    }
    return files;
}

namespace {

std::vector<QByteArray> encodedPaths(const Files &files)
{
    std::vector<QByteArray> paths;
    paths.reserve(files.size());
    for (const auto &f : files)
        paths.push_back(QFile::encodeName(f.first));
    return paths;
}

// One open, one write, one close: the least a program can do to write a file.
bool writeWhole(const QByteArray &path, const QByteArray &bytes, int flags)
{
    // The caller's flag decides about an existing file: O_TRUNC empties it, O_EXCL makes the open
    // fail.
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0)
        return false;
    const bool written = write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close stands first so that the descriptor is released after a failed or short write too.
    return close(fd) == 0 && written;
}

} // namespace

double writeFloor(const Files &files)
{
    const std::vector<QByteArray> paths = encodedPaths(files);
    const qint64 start = nowNs();
    for (size_t i = 0; i < files.size(); ++i) {
        if (!writeWhole(paths[i], files[i].second, O_TRUNC))
            throw std::runtime_error("cannot write a bench file");
    }
    return double(nowNs() - start);
}

double writeSaveFile(const Files &files)
{
    const qint64 start = nowNs();
    for (const auto &[path, bytes] : files) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush() || !file.commit())
            throw std::runtime_error("cannot save a bench file");
    }
    return double(nowNs() - start);
}

double writeRenameNoSync(const Files &files)
{
    const std::vector<QByteArray> paths = encodedPaths(files);
    const qint64 start = nowNs();
    for (size_t i = 0; i < files.size(); ++i) {
        // The temporary file lies beside its target, since rename cannot cross file systems; one
        // left over from a broken run makes the O_EXCL open fail.
        const QByteArray temp = paths[i] + ".tmp";
        if (!writeWhole(temp, files[i].second, O_EXCL) ||
            rename(temp.constData(), paths[i].constData()) != 0)
            throw std::runtime_error("cannot replace a bench file");
    }
    return double(nowNs() - start);
}

// Works in three rounds: write the temporary files, sync, rename. The sync must come before the
// first rename, so that no bill's name points to contents that are not yet on disk.
double writeRenameOneSync(const Files &files)
{
    const std::vector<QByteArray> paths = encodedPaths(files);
    const qint64 start = nowNs();
    for (size_t i = 0; i < files.size(); ++i) {
        if (!writeWhole(paths[i] + ".tmp", files[i].second, O_EXCL))
            throw std::runtime_error("cannot write a bench file");
    }
    if (!paths.empty()) {
        // syncfs covers the whole file system of its descriptor, so one file stands for the set,
        // as long as the files lie on the same file system.
        const int fd = open(paths.front().constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || syncfs(fd) != 0)
            throw std::runtime_error("cannot sync the bench's file system");
        close(fd);
    }
    for (const QByteArray &path : paths) {
        if (rename((path + ".tmp").constData(), path.constData()) != 0)
            throw std::runtime_error("cannot replace a bench file");
    }
    return double(nowNs() - start);
}

void pointAt(BillBook &book, const QString &billsFolder)
{
    book.BillsFolder = billsFolder;
    book.HistoryFolder = billsFolder + u"History/"_s;
    // This creates the folder on disk, so pointing a book at a bills folder can change that
    // folder.
    QDir().mkpath(book.HistoryFolder);
}

double readBills(const QString &billsFolder, int *count)
{
    BillBook book;
    pointAt(book, billsFolder);
    const qint64 start = nowNs();
    book.OpenTables();
    const qint64 elapsed = nowNs() - start;
    if (count)
        *count = book.mtBills.RecordCount();
    return double(elapsed);
}

double calculateTotals(BillBook &book, int repetitions)
{
    // Enough passes per sample that one sample takes a few milliseconds.
    const int bills = std::max(1, book.mtBills.RecordCount());
    // 1000 bills give 200 passes; above 200000 bills the division gives 0 and one pass remains. An
    // empty book counts as one bill.
    const int passes = std::max(1, 200000 / bills);
    std::vector<double> samples;
    for (int r = 0; r < repetitions; ++r) {
        const qint64 start = nowNs();
        for (int p = 0; p < passes; ++p)
            book.CalculateTotals();
        samples.push_back(double(nowNs() - start) / passes);
    }
    return median(samples);
}

double getNotifications(BillBook &book, double day, int *announced)
{
    Clock::setFixed(QDateTime(DateValue::toDate(day), QTime(9, 0)));
    const qint64 start = nowNs();
    const QStringList lines = book.GetNotifications();
    const qint64 elapsed = nowNs() - start;
    Clock::reset();
    if (announced)
        *announced = int(lines.size());
    return double(elapsed);
}

// A round replaces the same bill twice: once for a plain read as the floor, then for the timed
// path through watch, follower and totals. The book must already be loaded from billsFolder, and
// the file keeps the notes of the last round.
ChangeFollowed followOneChange(BillBook &book, const QString &billsFolder, int repetitions)
{
    FolderWatch watch;
    watch.watch({billsFolder});
    const QStringList names = QDir(billsFolder).entryList({QStringLiteral("*.duelark")});
    if (names.isEmpty())
        throw std::runtime_error("no bill to change");
    const QString path = billsFolder + names.first();
    // Later versions are made from these bytes, so notes do not pile up from round to round.
    const QByteArray original = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    if (!original.contains("\r\nNotes="))
        throw std::runtime_error("the bill to change has no notes");
    std::vector<double> wholes, finds, reads, totals, plainReads;
    // Another program puts a new version in place, with other notes, outside the timing.
    const auto replace = [&](const QByteArray &notes) {
        // The name does not match *.duelark, and staying in the same folder keeps the rename
        // within one file system.
        const QString temporary = billsFolder + QStringLiteral(".bench-change");
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the changed bill");
        // With the notes "changed 3", a line "Notes=Gas" becomes "Notes=changed 3 Gas".
        file.write(QByteArray(original).replace("\r\nNotes=", "\r\nNotes=" + notes + ' '));
        file.close();
        // ::rename replaces an existing file, which QFile::rename refuses to do.
        if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()))
            throw std::runtime_error("cannot replace the bill");
    };
    for (int r = 0; r < repetitions; ++r) {
        // The floor: the same replacement, then nothing but a plain read of the file.
        replace("read " + QByteArray::number(r));
        {
            const qint64 start = nowNs();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
                throw std::runtime_error("cannot read the changed bill");
            file.close();
            plainReads.push_back(double(nowNs() - start));
        }
        // Uses up the floor's replacement untimed, so that the timed changesIn has one change to
        // find.
        book.Follower().FilesChanged(billsFolder, watch.changesIn(billsFolder));
        const QByteArray notes = "changed " + QByteArray::number(r);
        replace(notes);
        // The totals pass that any change of a bill costs waits until the controls are
        // back, and is timed alone.
        book.mtBills.DisableControls();
        const qint64 start = nowNs();
        const QStringList changed = watch.changesIn(billsFolder);
        const qint64 found = nowNs();
        book.Follower().FilesChanged(billsFolder, changed);
        const qint64 followed = nowNs();
        book.mtBills.EnableControls();
        const qint64 totalling = nowNs();
        book.CalculateTotals();
        const qint64 totalled = nowNs();
        const int row = book.mtBills.FindRow(BillTables::Filename, names.first());
        // A round counts if the watch named one file and the table shows this round's notes;
        // otherwise the times would describe some other work.
        if (changed.size() != 1 || row < 0 ||
            !book.mtBills.TextAt(row, BillTables::Notes).startsWith(QString::fromLatin1(notes)))
            throw std::runtime_error("the change was not followed once");
        // The time EnableControls takes is left out: with start 0, found 2, followed 5, totalling
        // 9 and totalled 12 the whole is 5 + 3 = 8, of which finding is 2.
        wholes.push_back(double(followed - start + totalled - totalling));
        finds.push_back(double(found - start));
        reads.push_back(double(followed - start));
        totals.push_back(double(totalled - totalling));
    }
    return {median(wholes), median(finds), median(reads), median(totals), median(plainReads)};
}

double searchKeystroke(BillBook &book, int repetitions, double *firstAfterChange)
{
    BillListModel cards(book.mtBills);
    BillFilterModel filter(&cards);
    const QString word = QStringLiteral("electricity 1");
    std::vector<double> samples, firsts;
    // Writing the sums to a volatile keeps the compiler from dropping the work that makes them.
    volatile double sink = 0;
    for (int r = 0; r < repetitions; ++r) {
        cards.refresh();
        const qint64 first = nowNs();
        filter.setSearchText(QStringLiteral("e"));
        sink = sink + filter.shownTotal();
        firsts.push_back(double(nowNs() - first));
        filter.setSearchText(QString());
        QStringList texts;
        // The 13 characters of the word give 13 growing texts and then 13 shrinking ones down to
        // the empty text, so a round adds 26 samples.
        for (int i = 1; i <= word.size(); ++i)
            texts << word.left(i);
        for (int i = word.size() - 1; i >= 0; --i)
            texts << word.left(i);
        for (const QString &text : texts) {
            const qint64 start = nowNs();
            filter.setSearchText(text);
            sink = sink + filter.shownTotal() + filter.rowCount();
            samples.push_back(double(nowNs() - start));
        }
    }
    (void)sink;
    if (firstAfterChange)
        *firstAfterChange = median(firsts);
    return median(samples);
}

} // namespace Probes
