// The floor of what the user sees: a main window with a list of N strings and a
// tray icon, nothing read from disk. The black-box benchmark holds Duelark against it.
#include <QApplication>
#include <QIcon>
#include <QListView>
#include <QMainWindow>
#include <QPixmap>
#include <QStringListModel>
#include <QSystemTrayIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList rows;
    rows.reserve(argc);
    for (int i = 1; i < argc; ++i)
        rows.append(QString::fromLocal8Bit(argv[i]));
    QStringListModel model(rows);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *list = new QListView(&window);
    list->setUniformItemSizes(true);
    list->setModel(&model);
    window.setCentralWidget(list);
    QPixmap dot(22, 22);
    dot.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(dot)};
    tray.show();
    window.resize(960, 640); // Duelark's first size
    window.show();
    return app.exec();
}
