#pragma once

#include "ui/desktop/NotificationService.h"

// org.freedesktop.Notifications on the session bus, called asynchronously only.
class DBusNotificationService : public NotificationService {
    Q_OBJECT
public:
    explicit DBusNotificationService(QObject *parent = nullptr);

    void abilities(std::function<void(Abilities)> answer) override;
    void notify(const Notice &notice, std::function<void(uint id)> shown) override;
    void close(uint id) override;

    // How long an answer may take before the service counts as gone.
    static constexpr int kAnswerMs = 3000;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);
};
