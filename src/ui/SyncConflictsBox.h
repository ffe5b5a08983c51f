#pragma once

#include "store/SyncConflicts.h"

#include <QDialog>
#include <QList>

#include <functional>

class QButtonGroup;

// "Sync conflicts": each bill that a synchronisation program left in two versions,
// both side by side, with the choice of which to keep.
class SyncConflictsBox : public QDialog {
    Q_OBJECT
public:
    explicit SyncConflictsBox(const QList<SyncConflict> &conflicts, QWidget *parent = nullptr);

    // The choice for each conflict, in order; all undecided when the box was closed
    // with "Later".
    QList<SyncConflictChoice> choices() const;
    void choose(int conflict, SyncConflictChoice choice);

    // Shows the box and waits for the answer.
    static QList<SyncConflictChoice> ask(const QList<SyncConflict> &conflicts, QWidget *parent);
    // Tests answer instead of the box; an empty function shows the box again.
    static void
    setAnswerer(std::function<QList<SyncConflictChoice>(const QList<SyncConflict> &)> answer);

private:
    QList<QButtonGroup *> m_groups;
};
