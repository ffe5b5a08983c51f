#pragma once

#include <QString>

// The user's actions through the real main window under the offscreen platform,
// driven by real input events sent to its controls, each timed from the event
// until the window has been painted again. Taken in child processes of their own.
namespace WindowActions {

// Nanoseconds, medians; 0 where a figure was not taken.
struct Actions {
    double selectCard = 0;    // a click on another card
    double typeCharacter = 0; // one key typed into the payee box of a bill not yet edited
    double save = 0;          // a click on Save after an edit; the bill's file written
    double addNew = 0;        // a click on Add New
    double deleteBill = 0;    // a click on Delete, answered Yes
    double archive = 0;       // a click on Archive of a paid monthly bill
    double hourlyCheck = 0;   // the hourly reminder check with nothing to announce
    int bills = 0;            // bills loaded
};

// Starts the window over a copy of billsFolder's files, which should hold no bill
// inside its reminder window, and takes each action reps times.
Actions measure(const QString &billsFolder, int reps);

struct History {
    double open = 0;         // nanoseconds from the click on the page's tab until it is painted
    double scroll = 0;       // nanoseconds of one Page Down in the grid until painted (median)
    int rows = 0;            // rows of the grid
    int rowsVisible = 0;     // rows the grid has room for
    int rowsPaintedMost = 0; // the most rows painted by the opening or one Page Down
};

// Opens the History page for the first time over a copy of historyFolder's files,
// in reps fresh child processes; medians.
History history(const QString &historyFolder, int reps);

// The child's side; argv[1] names the child. Returns the exit code, or -1 when
// the arguments name no child of this kind.
int runChild(int argc, char **argv);

} // namespace WindowActions
