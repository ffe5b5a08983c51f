#pragma once

#include "../support/RegionalPresets.h"
#include "text/RegionalSettings.h"
#include "util/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise: tells which one and aborts, so the fuzzer keeps the input.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Shared by the fuzz targets: the input as text, the two regional settings every
// reader is tried under, and a fixed "today" so that each input always behaves alike.
namespace FuzzSupport {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QString text(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

using TestSupport::german;
using TestSupport::usEnglish;

// Both settings, made once.
inline const std::array<RegionalSettings, 2> &bothSettings()
{
    static const std::array<RegionalSettings, 2> settings{usEnglish(), german()};
    return settings;
}

inline void fixClock()
{
    static const bool fixed = [] {
        Clock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        return true;
    }();
    (void)fixed;
}

} // namespace FuzzSupport
