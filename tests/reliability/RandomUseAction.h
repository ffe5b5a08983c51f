#pragma once

#include <QString>
#include <QStringList>

#include <cerrno>

// One step of the random use test, kept as data so that a failing sequence can be
// played again from a fresh folder and cut down to the steps that matter.
namespace RandomUse {

enum class Kind {
    // The user.
    AddBill,
    EditBill,
    Archive,
    Delete,
    Undo,
    Snooze,
    Announce,
    SaveAgain,
    ShowHistory,
    // Another program.
    ReplaceFile,
    RewriteInPlace,
    AddFile,
    RemoveFile,
    StampCopy,
    AmountCopy,
    LinkOut,
    LinkedCopy,
    ArchivedOverHistory,
    // The program following what changed, or settling everything.
    Follow,
    Settle,
    KindCount
};

inline QString kindName(Kind kind)
{
    static const char *const names[] = {
        "add bill",
        "edit bill",
        "archive",
        "delete",
        "undo",
        "snooze",
        "announce",
        "save again",
        "show history",
        "replace file",
        "rewrite in place",
        "add file",
        "remove file",
        "stamp copy",
        "amount copy",
        "link out",
        "linked copy",
        "archived over history",
        "follow",
        "settle",
    };
    static_assert(sizeof names / sizeof *names == size_t(Kind::KindCount));
    return QString::fromLatin1(names[int(kind)]);
}

inline bool isProgramStep(Kind kind)
{
    return kind <= Kind::ShowHistory || kind == Kind::Follow;
}

enum class Edited { Payee, Amount, Notes, Period };

// A conflict copy offered to the user is answered so.
enum class Answer { Later, KeepThis, KeepOther };

// Which write steps of one action fail: the first from the at-th (counted from 1 over
// every step the file layer asks about during the action), and with sticky every
// later one too, as a disk that stays full would.
struct FaultPlan {
    int at = 0;
    int code = 0;
    bool sticky = false;
};

struct Action {
    Kind kind = Kind::Follow;
    int bill = -1;    // the model's number of the bill acted on
    int creates = -1; // the number a bill this step makes gets
    Edited edited = Edited::Amount;
    Answer answer = Answer::Later;
    QString text;  // a payee, notes, or a file name
    QString notes; // the notes of a new bill
    qint64 cents = 0;
    int number = 0; // a period, or a number of days
    bool yes = false;
    FaultPlan faults;

    QString describe() const
    {
        QStringList parts{kindName(kind)};
        if (bill >= 0)
            parts << QStringLiteral("bill=%1").arg(bill);
        if (creates >= 0)
            parts << QStringLiteral("creates=%1").arg(creates);
        switch (kind) {
        case Kind::EditBill:
            parts << QStringLiteral("field=%1")
                         .arg(QStringList{QStringLiteral("payee"), QStringLiteral("amount"),
                                          QStringLiteral("notes"), QStringLiteral("period")}
                                  .value(int(edited)));
            break;
        case Kind::Follow:
            parts << QStringLiteral("answer=%1")
                         .arg(QStringList{QStringLiteral("later"), QStringLiteral("keep-this"),
                                          QStringLiteral("keep-other")}
                                  .value(int(answer)));
            break;
        default:
            break;
        }
        if (!text.isEmpty())
            parts << QStringLiteral("text=\"%1\"").arg(shortened(text));
        if (!notes.isEmpty())
            parts << QStringLiteral("notes=\"%1\"").arg(shortened(notes));
        if (cents != 0)
            parts << QStringLiteral("cents=%1").arg(cents);
        if (number != 0)
            parts << QStringLiteral("number=%1").arg(number);
        if (yes)
            parts << QStringLiteral("yes");
        if (faults.at > 0)
            parts << QStringLiteral("fault at write step %1 %2%3")
                         .arg(faults.at)
                         .arg(QLatin1StringView(faults.code == ENOSPC ? "ENOSPC"
                                                : faults.code == EIO  ? "EIO"
                                                                      : "EACCES"))
                         .arg(faults.sticky ? QStringLiteral(" and every later step") : QString());
        return parts.join(u' ');
    }

private:
    static QString shortened(const QString &text)
    {
        QString shown = text.size() > 40
                            ? text.left(30) + QStringLiteral("…(%1 characters)").arg(text.size())
                            : text;
        shown.replace(u'\n', QStringLiteral("\\n"));
        return shown;
    }
};

} // namespace RandomUse
