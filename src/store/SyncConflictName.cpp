#include "store/SyncConflictName.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringMatcher>

namespace {

struct Pattern {
    QString program;
    QRegularExpression expression; // captures: the base name, the origin, the suffix
};

const std::vector<Pattern> &patterns()
{
    static const std::vector<Pattern> all = [] {
        const auto options = QRegularExpression::CaseInsensitiveOption;
        return std::vector<Pattern>{
            {QStringLiteral("Syncthing"),
             QRegularExpression(
                 QStringLiteral(
                     R"re(^(.+)\.sync-conflict-\d{8}-\d{6}-([A-Z0-9]+)()(\.duelark)$)re"),
                 options)},
            {QStringLiteral("Nextcloud"),
             QRegularExpression(
                 QStringLiteral(
                     R"re(^(.+) \(conflicted copy \d{4}-\d{2}-\d{2} \d{6}\)()()(\.duelark)$)re"),
                 options)},
            // The apostrophe may be the typographic one.
            {QStringLiteral("Dropbox"),
             QRegularExpression(QStringLiteral(R"re(^(.+) \((.+)['’]s conflicted copy )re"
                                               R"re(\d{4}-\d{2}-\d{2}\)( \(\d+\))?(\.duelark)$)re"),
                                options)},
        };
    }();
    return all;
}

} // namespace

std::optional<SyncConflictName> SyncConflictName::parse(const QString &fileName)
{
    // Every form says "conflict"; the patterns run only on the few names that do. The
    // matcher is made once: every name of a folder of thousands of bills is looked at.
    static const QStringMatcher conflict(QStringLiteral("conflict"), Qt::CaseInsensitive);
    if (conflict.indexIn(fileName) < 0)
        return std::nullopt;
    for (const Pattern &pattern : patterns()) {
        const QRegularExpressionMatch match = pattern.expression.match(fileName);
        if (!match.hasMatch())
            continue;
        SyncConflictName name;
        name.originalName = match.captured(1) + match.captured(4);
        name.program = pattern.program;
        name.origin = match.captured(2);
        return name;
    }
    return std::nullopt;
}

QString SyncConflictName::make(const QString &originalName, const QString &device)
{
    const qsizetype dot = originalName.lastIndexOf(u'.');
    const QString base = dot > 0 ? originalName.left(dot) : originalName;
    const QString suffix = dot > 0 ? originalName.mid(dot) : QString();
    return QStringLiteral("%1.sync-conflict-%2-%3%4")
        .arg(base, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), device,
             suffix);
}
