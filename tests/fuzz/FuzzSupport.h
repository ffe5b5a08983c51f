#pragma once

#include "model/RegionalSettings.h"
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

// Month first, 12-hour clock, "." decimals, English month names.
inline RegionalSettings usEnglish()
{
    RegionalSettings s = RegionalSettings::invariant();
    s.shortDateFormat = QStringLiteral("M/d/yyyy");
    s.longTimeFormat = QStringLiteral("h:mm:ss AP");
    return s;
}

// Day first with ".", 24-hour clock, "," decimals, German month names.
inline RegionalSettings german()
{
    RegionalSettings s = RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    s.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    s.longTimeFormat = QStringLiteral("HH:mm:ss");
    s.dateSeparator = QStringLiteral(".");
    s.timeSeparator = QStringLiteral(":");
    s.decimalSeparator = QStringLiteral(",");
    s.groupSeparator = QStringLiteral(".");
    return s;
}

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
