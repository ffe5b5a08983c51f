// Fuzz target for the field text readers.
//
// Input: the text of a field value.
//
// Checked under a month-first English and a day-first German setting: a text that
// reads as an integer, a number, a date or a date and time is written back as a text
// that reads as the same value. Numbers are written with 15 significant digits, so the
// first write may round; from then on the value stays exactly the same. Times are
// written in the long time format, which shows no milliseconds, so a time read with
// milliseconds comes back to the second.
#include "FuzzSupport.h"

#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

template<typename Read> auto tryRead(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const AppError &) {
        return std::nullopt;
    }
}

void checkInteger(const QString &text)
{
    const auto value = tryRead([&] { return FieldText::textToInteger(text, u"Period"_s); });
    if (!value)
        return;
    const QString written = FieldText::integerToText(*value);
    FUZZ_REQUIRE(FieldText::textToInteger(written, u"Period"_s) == *value);
}

void checkFloat(const QString &text, const RegionalSettings &rs)
{
    const auto value = tryRead([&] { return FieldText::textToFloat(text, u"Amount"_s, rs); });
    double same = 0;
    FUZZ_REQUIRE(FieldText::tryTextToFloat(text, same, rs) == value.has_value());
    if (!value)
        return;
    FUZZ_REQUIRE(std::isfinite(*value));
    const QString written = FieldText::floatToText(*value, rs);
    const auto back = tryRead([&] { return FieldText::textToFloat(written, u"Amount"_s, rs); });
    FUZZ_REQUIRE(back.has_value());
    // Within half a unit of the 15th significant digit (a little more for the binary form).
    FUZZ_REQUIRE(*back == *value || std::fabs(*back - *value) <= std::fabs(*value) * 1e-14);
    // The rounded value is written and read without any further change.
    const QString again = FieldText::floatToText(*back, rs);
    FUZZ_REQUIRE(again == written);
    FUZZ_REQUIRE(FieldText::textToFloat(again, u"Amount"_s, rs) == *back);
    (void)FieldText::formatMoney(*value, rs);
}

void checkDate(const QString &text, const RegionalSettings &rs)
{
    const auto value = tryRead([&] { return FieldText::textToDate(text, rs); });
    double same = 0;
    FUZZ_REQUIRE(FieldText::tryTextToDate(text, same, rs) == value.has_value());
    if (!value)
        return;
    FUZZ_REQUIRE(std::floor(*value) == *value);
    FUZZ_REQUIRE(*value >= DateValue::minimum() && *value <= DateValue::maximum());
    const QString written = FieldText::dateToText(*value, rs);
    const auto back = tryRead([&] { return FieldText::textToDate(written, rs); });
    FUZZ_REQUIRE(back.has_value() && *back == *value);
}

int secondOfDay(double value)
{
    return DateValue::toTime(value).msecsSinceStartOfDay() / 1000;
}

void checkDateTime(const QString &text, const RegionalSettings &rs)
{
    const auto value = tryRead([&] { return FieldText::textToDateTime(text, rs); });
    double same = 0;
    FUZZ_REQUIRE(FieldText::tryTextToDateTime(text, same, rs) == value.has_value());
    if (!value)
        return;
    FUZZ_REQUIRE(DateValue::toDate(*value).isValid());
    const QString written = FieldText::dateTimeToText(*value, rs);
    const auto back = tryRead([&] { return FieldText::textToDateTime(written, rs); });
    FUZZ_REQUIRE(back.has_value());
    FUZZ_REQUIRE(DateValue::toDate(*back) == DateValue::toDate(*value));
    FUZZ_REQUIRE(secondOfDay(*back) == secondOfDay(*value));
    // From then on it comes back exactly: what reads back writes as a text that
    // reads as the same day and millisecond.
    const double again = FieldText::textToDateTime(FieldText::dateTimeToText(*back, rs), rs);
    FUZZ_REQUIRE(DateValue::toDate(again) == DateValue::toDate(*back));
    FUZZ_REQUIRE(DateValue::toTime(again) == DateValue::toTime(*back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::fixClock();
    const QString text = FuzzSupport::text(FuzzSupport::bytes(data, size));
    checkInteger(text);
    for (const RegionalSettings &rs : FuzzSupport::bothSettings()) {
        RegionalSettings::setCurrent(rs);
        checkFloat(text, rs);
        checkDate(text, rs);
        checkDateTime(text, rs);
        (void)FieldText::cutToWidth(text, int(text.size() % 64));
    }
    return 0;
}
