#pragma once

#include <QObject>

// Tells when the computer wakes from sleep, from the login manager's signal on
// the system bus where there is one; elsewhere it simply never fires.
class SleepWatcher : public QObject {
    Q_OBJECT
public:
    explicit SleepWatcher(QObject *parent = nullptr);

Q_SIGNALS:
    void resumed();

private Q_SLOTS:
    void prepareForSleep(bool starting);
};
