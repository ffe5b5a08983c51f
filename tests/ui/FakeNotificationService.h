/*
 * Stands in for the desktop's notification service in tests, calling back within the call itself
 * so that no event loop is needed. Each accepted notice is appended to a log under its id, and
 * open() and latest() work out from that log and the closed ids what a user would see.
 */
#pragma once

#include "ui/desktop/NotificationService.h"

#include <QList>

// A notification service that answers at once, or never, and records every notice.
struct FakeNotificationService : NotificationService {
    explicit FakeNotificationService(Abilities abilities = {true, true, false})
        : can(abilities)
    {
    }
    Abilities can;
    bool answers = true; // false: a service that never answers
    bool refuseNotify = false;
    struct Shown {
        uint id;
        Notice notice;
    };
    QList<Shown> shown;
    QList<uint> closedIds;
    uint lastId = 0;

    void abilities(std::function<void(Abilities)> answer) override
    {
        if (answers)
            answer(can);
    }
    void notify(const Notice &notice, std::function<void(uint id)> done) override
    {
        if (!answers)
            return;
        if (refuseNotify) {
            done(0);
            return;
        }
        // A replacement keeps the id of the notice it replaces, so the log may hold one id several
        // times.
        const uint id = notice.replacesId ? notice.replacesId : ++lastId;
        shown.append({id, notice});
        done(id);
    }
    void close(uint id) override { closedIds << id; }

    // The ids on screen now: each notice's latest, less those closed.
    QList<uint> open() const
    {
        QList<uint> ids;
        for (const Shown &s : shown) {
            if (!ids.contains(s.id) && !closedIds.contains(s.id))
                ids << s.id;
        }
        return ids;
    }
    const Notice *latest(uint id) const
    {
        // Searches backwards to find the newest version. The pointer leads into the log and may
        // dangle after the next notify.
        for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
            if (it->id == id)
                return &it->notice;
        }
        return nullptr;
    }
    void invoke(uint id, const QString &key) { Q_EMIT actionInvoked(id, key); }
};
