// Fuzz target for reading date texts of unknown format.
//
// Input: the date text on the first line; an optional second line is the format to try
// first, and an optional third line a comma-separated list of formats to try instead
// of the default ones.
//
// Checked under a month-first English and a day-first German setting: a date read is a
// whole day within the years 1 to 9999 and comes with a format of the list; a text not
// read leaves date and format unchanged; and a date read with a default format, written
// again in that format's order, reads back as the same day.
#include "FuzzSupport.h"

#include "text/TDateHelper.h"
#include "util/DateValue.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

void checkDay(double date)
{
    FUZZ_REQUIRE(std::floor(date) == date);
    FUZZ_REQUIRE(date >= DateValue::minimum() && date <= DateValue::maximum());
    FUZZ_REQUIRE(DateValue::toDate(date).isValid());
}

// The date in the order of a default format ("m/d/y" and so on), with a four-digit year.
QString writeInOrder(const QDate &date, const QString &format)
{
    QStringList parts;
    for (const QString &part : format.split(u'/')) {
        if (part == u"d")
            parts << QString::number(date.day());
        else if (part == u"m")
            parts << QString::number(date.month());
        else
            parts << QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    }
    return parts.join(u'/');
}

void convert(const QString &text, const QString &startFormat, const QStringList *formats)
{
    const double unset = -1e9;
    double date = unset;
    QString format = startFormat;
    if (!TDateHelper::ConvertDate(text, date, format, formats)) {
        FUZZ_REQUIRE(date == unset && format == startFormat);
        return;
    }
    checkDay(date);
    const QStringList &list = formats ? *formats : TDateHelper::GetDefaultDateFormats();
    FUZZ_REQUIRE(list.contains(format));
    if (formats)
        return;

    // Years below 100 read as two-digit years, so only later ones can come back.
    const QDate day = DateValue::toDate(date);
    if (day.year() < 100)
        return;
    double again = unset;
    QString againFormat = format;
    FUZZ_REQUIRE(TDateHelper::ConvertDate(writeInOrder(day, format), again, againFormat));
    FUZZ_REQUIRE(again == date && againFormat == format);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::fixClock();
    const QString input = FuzzSupport::text(FuzzSupport::bytes(data, size));
    const QStringList lines = input.split(u'\n');
    const QString text = lines.value(0);
    const QString startFormat = lines.value(1);
    const QStringList customFormats = lines.value(2).split(u',');

    for (const RegionalSettings &settings : FuzzSupport::bothSettings()) {
        RegionalSettings::setCurrent(settings);
        TDateHelper::ResetSharedLists();

        double date = -1e9;
        if (TDateHelper::ConvertDate(text, date))
            checkDay(date);
        (void)TDateHelper::LocateMonth(text);

        convert(text, startFormat, nullptr);
        convert(text, TDateHelper::GetCurrentDateFormat(), nullptr);
        if (lines.size() > 2)
            convert(text, startFormat, &customFormats);
        // The whole input, line breaks and all, as one text.
        convert(input, startFormat, nullptr);
    }
    return 0;
}
