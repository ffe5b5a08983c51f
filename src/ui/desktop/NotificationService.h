#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop's notification service, as the program uses it: every call answers
// later, through its callback, so a service that is slow or gone never holds up
// the window. Tests put a fake in its place.
class NotificationService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Notice {
        uint replacesId = 0; // the notice this one takes the place of; 0 for a new one
        QString title;
        QString body;
        QString iconName;
        QStringList actions;   // key, label, key, label …
        bool critical = false; // stays until the user dismisses it
    };
    struct Abilities {
        bool reachable = false;
        bool actions = false;
        // More than three action buttons are shown; where fewer are, the choices are cut to three.
        bool manyActions = false;
    };

    virtual void abilities(std::function<void(Abilities)> answer) = 0;
    // Answers with the notice's id, or 0 when it could not be shown.
    virtual void notify(const Notice &notice, std::function<void(uint id)> shown) = 0;
    virtual void close(uint id) = 0;

Q_SIGNALS:
    void actionInvoked(uint id, const QString &actionKey);
    void closed(uint id);
};
