#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class BillBook;

// Timings of single operations, in nanoseconds of the monotonic clock, and the
// floors they are held against.
namespace Probes {

qint64 nowNs();
// Median of the samples (the mean of the middle two for an even count).
double median(std::vector<double> samples);
// VmRSS of this process in kB, from /proc/self/status.
qint64 residentKb();

// Lists the folder and reads every byte of each "*.duelark" file with plain reads;
// the least any loader must do. Returns the nanoseconds; bytes gets the total read.
double readFloor(const QString &folder, qint64 *bytes = nullptr);

using Files = std::vector<std::pair<QString, QByteArray>>;
// The paths and contents of the "*.duelark" files of a folder.
Files loadFiles(const QString &folder);
// Overwrites each file with plain writes (open, write, close).
double writeFloor(const Files &files);
// Replaces each file as the store does: QSaveFile, which writes a temporary file,
// syncs it to disk and renames it over the old one.
double writeSaveFile(const Files &files);
// Replaces each file with a temporary file renamed over it, without syncing.
double writeRenameNoSync(const Files &files);
// Writes a temporary file for each, syncs the file system once, then renames each
// over its file: atomic and durable with one sync for all of them.
double writeRenameOneSync(const Files &files);

// A bill book over the folder (ending with a separator), not yet opened.
void pointAt(BillBook &book, const QString &billsFolder);
// Opens the tables of a fresh book over the folder: every bill file is read,
// sorted and added up. Returns the nanoseconds; count gets the bills loaded.
double readBills(const QString &billsFolder, int *count = nullptr);
// One totals pass over the loaded bills, in nanoseconds (the median of several
// passes, each repeated enough times to be timed).
double calculateTotals(BillBook &book, int repetitions);
// One reminder scan with the clock fixed on the given day; announced gets the
// number of lines.
double getNotifications(BillBook &book, double day, int *announced = nullptr);
// One keystroke in the search field over the loaded bills: the cards filtered
// again by the longer or shorter text and the shown line's sum taken, as the
// Bills page does (the median over typing a word and deleting it again).
// shown gets the cards left after the longest text.
// firstAfterChange gets the median of the first keystroke after every card was
// repainted (as after a post), when each bill is read once more.
double searchKeystroke(BillBook &book, int repetitions, double *firstAfterChange = nullptr);

// One bill file replaced by another program, with other notes, while a book over
// the folder is loaded: the change found (the system's report taken and the named
// file looked at, or the folder listed where the system names no file) and that file
// read into the table, which runs the totals pass again, as the folder watch and the
// book do after the watch's pause. Medians of the repetitions, in nanoseconds.
struct ChangeFollowed {
    double whole = 0;        // found, read and totalled
    double finding = 0;      // of which finding the change
    double foundAndRead = 0; // of which finding it and reading the file into the table
    double totals = 0;       // of which the totals pass, the share that grows with the bills
    // A plain read of a file just replaced the same way, on its own: the floor of a
    // single change, which a read in a run of thousands does not show.
    double oneRead = 0;
};
ChangeFollowed followOneChange(BillBook &book, const QString &billsFolder, int repetitions);

} // namespace Probes
