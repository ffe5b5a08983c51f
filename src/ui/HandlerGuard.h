#pragma once

#include <functional>

// Runs a handler; an error it raises goes to the error report and ends only that
// handler. False when it raised one.
bool runGuarded(const std::function<void()> &handler);
