#include "store/BillFileReader.h"

#include "model/RecordTable.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/DateValue.h"
#include "util/NativeFileName.h"
#include "util/PreparedInOrder.h"
#include "util/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>

#include <vector>

namespace BillFileReader {

namespace {
const QString kShortDateKey = QStringLiteral("Regional.ShortDate");
const QString kLongTimeKey = QStringLiteral("Regional.LongTime");
const QString kAmKey = QStringLiteral("Regional.AM");
const QString kPmKey = QStringLiteral("Regional.PM");
const QString kDecimalKey = QStringLiteral("Regional.Decimal");
// A recorded format longer than this is no format the program wrote.
constexpr int kMaxFormatLength = 64;

const QStringList &formatKeys()
{
    static const QStringList keys = {kShortDateKey, kLongTimeKey, kAmKey, kPmKey, kDecimalKey};
    return keys;
}

// The regional formats a file records, from the values it holds for formatKeys,
// which start at first.
std::optional<RegionalSettings>
recordedFormats(std::vector<std::optional<QString>>::const_iterator first)
{
    if (!first[0] && !first[4])
        return std::nullopt;
    RegionalSettings settings = RegionalSettings::current();
    QString *const into[] = {&settings.shortDateFormat, &settings.longTimeFormat,
                             &settings.amDesignator, &settings.pmDesignator,
                             &settings.decimalSeparator};
    for (size_t i = 0; i < std::size(into); ++i) {
        if (first[i] && !first[i]->isEmpty())
            *into[i] = first[i]->left(kMaxFormatLength);
    }
    settings.deriveSeparators();
    return settings;
}

std::optional<RegionalSettings> recordedFormats(const IniFile &ini)
{
    return recordedFormats(ini.readValues(kMainSection, formatKeys()).cbegin());
}

// The keys a file of table's records is read with: the fields' names, then the
// formats the file may record.
IniFile::Keys recordKeys(const RecordTable &table)
{
    QStringList names;
    for (const auto &field : table.Fields())
        names << field->FieldName();
    return IniFile::Keys(names + formatKeys());
}

} // namespace

namespace {

// Text holds no NUL. Our own files are UTF-8 and may carry any other character
// a user pasted into a note, so only text in another code page has to be free
// of control characters other than tab, CR and LF.
bool looksLikeText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    if (QByteArrayView(bytes).isValidUtf8())
        return true;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n')
            return false;
    }
    return true;
}

} // namespace

namespace {

// What reading a bill file gave, from its bytes or the reason it could not be read.
// Without formats, the formats the file records are left for the caller to find.
Result resultOf(WholeFile file, bool withFormats = true)
{
    Result result;
    switch (file.status) {
    case WholeFile::Ok:
        break;
    case WholeFile::Missing:
        result.status = Vanished;
        return result;
    case WholeFile::TooLarge:
        result.status = Unreadable;
        result.error = QCoreApplication::translate("BillFileReader",
                                                   "the file is too large to be a bill file");
        return result;
    case WholeFile::NotRegular: // a named pipe, a device or a socket is no bill file
    case WholeFile::Failed:
        result.status = Unreadable;
        result.error = file.error;
        return result;
    }
    const QByteArray &bytes = file.bytes;
    if (!looksLikeText(bytes)) {
        result.status = Unreadable;
        result.error = QCoreApplication::translate("BillFileReader", "the file does not hold text");
        return result;
    }
    result.ini = IniFile::fromBytes(bytes);
    result.bytes = bytes;
    result.stamp = file.stamp;
    result.stamp.digest = result.digest = FileStamp::digestOf(bytes);
    result.stamp.hasDigest = true;
    if (withFormats)
        result.formats = recordedFormats(result.ini);
    return result;
}

// Appends and posts the record of the file name in folder from what reading it gave.
bool loadRead(RecordTable &table, const QString &folder, const QString &name, Result read,
              const IniFile::Keys &keys, int fileNameField, const RecordLoader &loader,
              QStringList &problems, QStringList *notes);

} // namespace

Result Read(const QString &path)
{
    return resultOf(WholeFile::read(path, kMaxFileSize));
}

Reloaded ReloadRecord(RecordTable &table, RecordTable &scratch, const QString &folder,
                      const QString &name, int fileNameField, const RecordLoader &loader,
                      QStringList &problems)
{
    const int row = table.FindRow(fileNameField, name);
    if (row >= 0 && row == table.CurrentRow() && table.GetState() == RecordTable::State::Edit)
        return Reloaded::Edited;
    RecordLoader quiet = loader;
    quiet.posted = nullptr;
    const int before = problems.size();
    if (!ReadFile(scratch, folder, name, fileNameField, quiet, problems)) {
        if (problems.size() > before)
            return Reloaded::Failed;
        if (row < 0)
            return Reloaded::Unchanged;
        table.RemoveRow(row);
        return Reloaded::Removed;
    }
    Reloaded result = Reloaded::Added;
    if (row < 0) {
        table.AddRow(scratch);
    } else {
        result = Reloaded::Unchanged;
        for (int i = 0; i < table.FieldCount(); ++i) {
            if (!table.Fields()[size_t(i)]->Def().calculated &&
                table.TextAt(row, i) != scratch.Fields()[size_t(i)]->AsString())
                result = Reloaded::Changed;
        }
        if (result == Reloaded::Changed)
            table.ReplaceRow(row, scratch);
    }
    scratch.Delete();
    return result;
}

class FolderReadAhead {
public:
    explicit FolderReadAhead(const QString &folder)
        : folder(folder)
    {
    }

    const QString folder;
    // Set by the listing on the reading thread; read here once files.count() returned.
    QStringList names;
    QStringList leftovers;
    QStringList problems;
    QStringList conflicts;
    FolderListing listed;
    std::unique_ptr<WholeFile::Folder> opened;
    // Last, so that the reading stops before what it fills goes.
    PreparedInOrder<Result> files{[this] { return list(); }, [this](size_t i) { return read(i); },
                                  kWindow};

private:
    // A head start of this many files: what the reading thread gets through while the
    // window is built.
    static constexpr size_t kWindow = 2048;

    size_t list()
    {
        names = ListFolder(folder, &leftovers, &problems, &conflicts, &listed);
        opened = std::make_unique<WholeFile::Folder>(folder);
        return size_t(names.size());
    }

    Result read(size_t i) const
    {
        return resultOf(WholeFile::readIn(*opened, names[qsizetype(i)], kMaxFileSize), false);
    }
};

void FolderReadAheadDeleter::operator()(FolderReadAhead *ahead) const
{
    delete ahead;
}

ReadAhead StartReadAhead(const QString &folder)
{
    if (folder.isEmpty())
        return nullptr;
    return ReadAhead(new FolderReadAhead(folder));
}

namespace {

// Gives each listed file that was read the stamp of that read, which tells more than
// the inode number the listing gave: a file written in place keeps its inode. A file
// whose read found another inode was replaced in between, or is a link, and keeps
// what the listing said. names are in the order of the listing, a part of it.
void stampListing(FolderListing &listed, const QStringList &names,
                  const std::vector<FileStamp> &stamps)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        qsizetype found = at;
        while (found < listed.size() && listed[found].name != names[i])
            ++found;
        if (found == listed.size())
            continue; // a name the listing passed over; the next is looked for from here
        at = found + 1;
        const FileStamp &read = stamps[size_t(i)];
        if (read.known() && read.inode == listed[found].stamp.inode)
            listed[found].stamp = read;
    }
}

} // namespace

QStringList ReadFolder(RecordTable &table, const QString &folder, int fileNameField,
                       const RecordLoader &loader, QStringList *notes, QStringList *conflicts,
                       ReadAhead ahead, FolderListing *listed)
{
    // Reading a file and splitting it into lines touches nothing but the file, so a
    // second thread does it too, started here unless it was started ahead. The values
    // become texts and records on this thread, in the order of the names: a text made
    // on the other thread would be freed here, which costs more than making it here.
    if (!ahead || ahead->folder != folder)
        ahead = ReadAhead(new FolderReadAhead(folder));
    ahead->files.count();
    QStringList problems = ahead->problems;
    if (conflicts)
        *conflicts += ahead->conflicts;
    if (listed)
        *listed = std::move(ahead->listed);
    RemoveLeftovers(folder, ahead->leftovers);
    const IniFile::Keys keys = recordKeys(table);
    std::vector<FileStamp> stamps;
    if (listed)
        stamps.resize(size_t(ahead->names.size()));
    ahead->files.consume([&](size_t i, Result read) {
        if (listed)
            stamps[i] = read.stamp;
        loadRead(table, folder, ahead->names[qsizetype(i)], std::move(read), keys, fileNameField,
                 loader, problems, notes);
    });
    if (listed)
        stampListing(*listed, ahead->names, stamps);
    return problems;
}

bool ReadFile(RecordTable &table, const QString &folder, const QString &name, int fileNameField,
              const RecordLoader &loader, QStringList &problems, QStringList *notes)
{
    // A link is read only where the listing would read it: a file another program links
    // in while the program runs is no more a bill than one linked in before it started.
    struct stat info {};
    if (::lstat(NativeFileName(folder + name).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const QString reason = LinkProblem(folder + name, QFileInfo(folder).canonicalFilePath());
        if (!reason.isEmpty()) {
            problems << Problem(folder + name, QString(), reason);
            return false;
        }
    }
    return loadRead(table, folder, name, Read(folder + name), recordKeys(table), fileNameField,
                    loader, problems, notes);
}

namespace {

bool loadRead(RecordTable &table, const QString &folder, const QString &name, Result read,
              const IniFile::Keys &keys, int fileNameField, const RecordLoader &loader,
              QStringList &problems, QStringList *notes)
{
    const QString path = folder + name;
    if (read.status == Vanished)
        return false;
    if (read.status == Unreadable) {
        problems << Problem(path, QString(), read.error);
        return false;
    }
    const auto &fields = table.Fields();
    const std::vector<std::optional<QString>> values = read.ini.readValues(kMainSection, keys);
    const auto formatValues = values.cbegin() + qsizetype(fields.size());
    read.formats = recordedFormats(formatValues);
    read.dateFormatRecorded = formatValues[0] && !formatValues[0]->isEmpty();
    table.Append();
    QString key;
    QString text;
    QStringList kept;
    try {
        for (size_t i = 0; i < fields.size(); ++i) {
            Field &field = *fields[i];
            key = field.FieldName();
            if (field.Tag() == 1 || !values[i])
                continue;
            text = *values[i];
            if (field.Tag() == 0)
                loader.assign(field, text, read, name);
            else if (loader.assignKept)
                loader.assignKept(field, text, path, kept);
        }
        table.Fields()[fileNameField]->SetAsString(name);
    } catch (const AppError &error) {
        // The file stays on disk untouched and out of the table, so no later
        // edit can write it again under a new name.
        table.Cancel();
        if (loader.leftOut)
            loader.leftOut(name);
        problems << Problem(path,
                            read.ini.readString(kMainSection, QStringLiteral("Name"), QString()),
                            error.message(), key, text);
        return false;
    }
    if (notes)
        *notes << kept;
    if (loader.readFile)
        loader.readFile(name, read);
    table.Post();
    if (loader.posted)
        loader.posted(path, problems);
    return true;
}

} // namespace

void RecordFormats(IniFile &ini, const RecordTable &table)
{
    const RegionalSettings &settings = RegionalSettings::current();
    bool withTime = ini.hasKey(kMainSection, kLongTimeKey);
    for (const auto &field : table.Fields()) {
        if (field->Tag() == 0 && field->DataType() == FieldKind::DateTime && !field->IsNull() &&
            DateValue::toTime(field->AsDateTime()).msecsSinceStartOfDay() != 0)
            withTime = true;
    }
    ini.writeString(kMainSection, kShortDateKey, settings.shortDateFormat);
    if (withTime) {
        ini.writeString(kMainSection, kLongTimeKey, settings.longTimeFormat);
        ini.writeString(kMainSection, kAmKey, settings.amDesignator);
        ini.writeString(kMainSection, kPmKey, settings.pmDesignator);
    }
    ini.writeString(kMainSection, kDecimalKey, settings.decimalSeparator);
}

QList<IniKeyChange> TimeFormatKeys(const IniFile &ini, const RegionalSettings &settings)
{
    if (ini.hasKey(kMainSection, kLongTimeKey))
        return {};
    return {{kLongTimeKey, settings.longTimeFormat},
            {kAmKey, settings.amDesignator},
            {kPmKey, settings.pmDesignator}};
}

void AssignField(Field &field, const QString &text, const RegionalSettings &settings)
{
    if (text.isEmpty()) {
        field.Clear();
        return;
    }
    double value = 0;
    switch (field.DataType()) {
    case FieldKind::Float:
        if (!FieldText::tryTextToFloat(text, value, settings) &&
            !FieldText::tryPlainFloat(text, value, settings))
            FieldText::textToFloat(text, field.FieldName(), settings); // throws its message
        field.SetAsFloat(value);
        return;
    case FieldKind::Date:
        if (!FieldText::tryTextToDate(text, value, settings) &&
            !FieldText::tryIsoDateTime(text, value))
            FieldText::textToDate(text, settings);
        field.SetAsDateTime(value);
        return;
    case FieldKind::DateTime:
        if (!FieldText::tryTextToDateTime(text, value, settings) &&
            !FieldText::tryIsoDateTime(text, value))
            FieldText::textToDateTime(text, settings);
        field.SetAsDateTime(value);
        return;
    default:
        field.SetAsString(text);
        return;
    }
}

} // namespace BillFileReader
