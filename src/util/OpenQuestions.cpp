#include "util/OpenQuestions.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace {

struct Waiting {
    QPointer<QObject> context;
    QByteArray key;
    std::function<void()> work;
};

struct State {
    int open = 0;
    bool runPosted = false;
    QList<Waiting> waiting;
};

State &state()
{
    static State s;
    return s;
}

void runWaiting();

void postRun()
{
    State &s = state();
    if (s.runPosted || s.waiting.isEmpty() || !QCoreApplication::instance())
        return;
    s.runPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &runWaiting, Qt::QueuedConnection);
}

void runWaiting()
{
    State &s = state();
    s.runPosted = false;
    while (s.open == 0 && !s.waiting.isEmpty()) {
        // One at a time: a piece of work may open a question of its own, and then the
        // rest waits for it to close.
        const Waiting next = s.waiting.takeFirst();
        if (!next.context)
            continue;
        try {
            next.work();
        } catch (...) {
            // Each piece reports its own errors; none may end the event loop.
        }
    }
}

} // namespace

namespace OpenQuestions {

Asking::Asking()
{
    ++state().open;
}

Asking::~Asking()
{
    if (--state().open == 0)
        postRun();
}

bool any()
{
    return state().open > 0;
}

void later(QObject *context, const QByteArray &key, std::function<void()> work)
{
    State &s = state();
    const auto same = [&](const Waiting &w) { return w.context == context && w.key == key; };
    s.waiting.removeIf(same);
    s.waiting.append({context, key, std::move(work)});
    if (s.open == 0)
        postRun();
}

void whenNoneOpen(QObject *context, const QByteArray &key, const std::function<void()> &work)
{
    if (any())
        later(context, key, work);
    else
        work();
}

} // namespace OpenQuestions
