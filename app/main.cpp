// Mirelk: the desktop program. Chooses the data directory, builds the window and
// its pages in their fixed order, then runs the event loop.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>

#include "net/program_directory.h"
#include "settings/app_settings.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

int main(int argc, char* argv[]) {
    using mirelk::texts::Q;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Mirelk"));
    QApplication::setApplicationVersion(QString::fromUtf8(mirelk::kDefaultVersion));
    // Lets the desktop find the menu entry, and with it the icon, of this window.
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRELK_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(Q(mirelk::texts::kAppDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), Q(mirelk::texts::kOptionDataDir),
                                     Q(mirelk::texts::kOptionDataDirValue));
    parser.addOption(dataDir);
    parser.process(app);  // --help and --version print and end here

    const QString requested = parser.value(dataDir);
    const QString directory = mirelk::ChooseDataDirectory(requested);
    if (directory.isEmpty()) {
        const QString message = Q(mirelk::texts::kDataDirectoryFailed)
                                    .arg(requested.isEmpty() ? QCoreApplication::applicationDirPath() : requested);
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, Q(mirelk::texts::kWindowTitle), message);
        return 1;
    }
    mirelk::SetProgramDirectory(directory);

    mirelk::CMainFrame frame;
    frame.View()->InitialUpdate();
    frame.show();
    return app.exec();
}
