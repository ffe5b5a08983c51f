#include "util/NativeFileName.h"
#include "util/Trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// The trash lives under XDG_DATA_HOME; each test points it into its own folder.
class tst_Trash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"data"_s)));
        QDir().mkpath(m_home.filePath(u"bills"_s));
    }

    void movesTheFileWhereItCanBeRestored()
    {
        const QString path = m_home.filePath(u"bills/Rent.duelark"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[main]\r\nPayee=Rent\r\n");
        file.close();

        QString trashed;
        QVERIFY(MoveToTrash(path, &trashed));
        QVERIFY(!QFile::exists(path));
        QVERIFY2(trashed.startsWith(m_home.filePath(u"data/Trash/files/"_s)), qPrintable(trashed));
        QFile moved(trashed);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("[main]\r\nPayee=Rent\r\n"));
        // The trash records where the file came from, so it can go back there.
        QVERIFY(QFile::exists(m_home.filePath(u"data/Trash/info/"_s) +
                              QFileInfo(trashed).fileName() + u".trashinfo"_s));
    }

    void leavesWhatItCannotMove()
    {
        QVERIFY(!MoveToTrash(m_home.filePath(u"bills/missing.duelark"_s)));

        // A name that is not UTF-8 would reach the system changed: it stays.
        const QString odd =
            m_home.filePath(u"bills/"_s) + FileNameFromNative(QByteArrayView("Caf\xe9.duelark"));
        const int fd = ::open(NativeFileName(odd).constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(!MoveToTrash(odd));
        QCOMPARE(::access(NativeFileName(odd).constData(), F_OK), 0);
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(tst_Trash)
#include "tst_Trash.moc"
