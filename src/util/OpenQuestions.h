#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

// While the program asks the user something (a box, a dialog), work that could move
// what the question is about waits: the hourly check, what other programs changed in
// the folders, the actions of a desktop notification. A box runs an event loop of
// its own, in which timers and folder reports would otherwise run halfway through
// the handler that asked. The work runs from the event loop once the last question
// is closed, after the handler that asked has returned.
namespace OpenQuestions {

// Counts a question as open while it lives: every box and dialog is shown inside one.
class Asking {
public:
    Asking();
    ~Asking();
    Asking(const Asking &) = delete;
    Asking &operator=(const Asking &) = delete;
};

// Whether a question is open now.
bool any();

// Runs work from the event loop once no question is open. Work given again for the
// same context and key before then replaces what was given first; nothing runs once
// context is gone. What work throws is dropped: it reports its own errors.
void later(QObject *context, const QByteArray &key, std::function<void()> work);

// Runs work now when no question is open, otherwise as later does.
void whenNoneOpen(QObject *context, const QByteArray &key, const std::function<void()> &work);

} // namespace OpenQuestions
