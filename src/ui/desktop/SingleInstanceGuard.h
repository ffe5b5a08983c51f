#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;

// Lets one copy of the program run per user. The first copy holds a lock file
// in the user's runtime folder and listens on a local socket; a later copy
// finds the lock taken, asks the first one to come to the front (passing its
// arguments, which the first ignores) and ends. A lock left by a copy that
// crashed is taken over. A folder where no lock or socket can be made (full,
// not writable, no folder at all) is told apart from a lock another copy holds.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Verdict {
        First,           // this copy runs, and listens for later ones
        AnotherCopyRuns, // the lock is held: ask that copy to come to the front
        CannotGuard      // no lock or socket can be made; problem() says why
    };

    // folder: where the lock and the socket live; empty means the runtime folder.
    explicit SingleInstanceGuard(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    Verdict tryToRun();
    // After CannotGuard: a sentence for the user that names the folder and the reason.
    const QString &problem() const { return m_problem; }
    // For a later copy: asks the running copy to come to the front. Waits up to
    // timeoutMs for it to listen; returns whether the request was delivered.
    bool activateRunningCopy(const QStringList &arguments, int timeoutMs = 5000);

Q_SIGNALS:
    // A later copy asked this one to come to the front.
    void activationRequested(const QStringList &arguments);

private:
    void acceptConnection();
    Verdict cannotGuard(const QString &folder, const QString &reason);

    QString m_folder;
    QString m_problem;
    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
