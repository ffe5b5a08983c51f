#pragma once

#include "store/BillFileReader.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class Field;

// Dates read in the current regional format from files that record no date format,
// where day and month could be meant the other way round, noted while bills load.
class AmbiguousDateNotes {
    Q_DECLARE_TR_FUNCTIONS(AmbiguousDateNotes)

public:
    // Notes from here on, the earlier notes forgotten; stop ends it.
    void start();
    void stop() { m_noting = false; }
    bool noting() const { return m_noting; }

    // The field was just given text read from the file named name in folder: noted
    // when the text could be read as another day.
    void note(const Field &field, const QString &text, const BillFileReader::Result &read,
              const QString &folder, const QString &name);
    // The file named name was left out after all.
    void forget(const QString &name);
    // One line each naming the file, the key, the value and the date it was read as.
    QStringList lines() const;

private:
    bool m_noting = false;
    QList<std::pair<QString, QString>> m_notes; // file name, line
};
