// Mirelk: the desktop program. Chooses the data directory, builds the window and
// its pages in their fixed order, then runs the event loop.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <string_view>

#include "core/game.h"
#include "net/program_directory.h"
#include "settings/app_settings.h"
#include "ui/shell/data_folder_access.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/qt_translations.h"
#include "ui/shell/window_raise.h"
#include "ui/texts.h"

namespace {

using mirelk::texts::Q;

void SetIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("Mirelk"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(mirelk::kDefaultVersion));
}

QCommandLineOption DataDirOption() {
    return {QStringLiteral("data-dir"), Q(mirelk::texts::kOptionDataDir), Q(mirelk::texts::kOptionDataDirValue)};
}

// --game ssq|dlt: the game of this run, whatever the window was last left on.
QCommandLineOption GameOption() {
    return {QStringLiteral("game"), Q(mirelk::texts::kOptionGame), Q(mirelk::texts::kOptionGameValue)};
}

void AddOptions(QCommandLineParser& parser, const QCommandLineOption& dataDir, const QCommandLineOption& game) {
    parser.setApplicationDescription(Q(mirelk::texts::kAppDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(dataDir);
    parser.addOption(game);
}

// True when the arguments ask for the help or the version text, which print and
// end the program. Those need no display, so they are answered before the
// window's application object (which does) is made.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication text(argc, argv);
        SetIdentity();
        QCommandLineParser parser;
        const QCommandLineOption dataDir = DataDirOption();
        const QCommandLineOption game = GameOption();
        AddOptions(parser, dataDir, game);
        parser.process(text);  // prints and ends
        return 0;
    }

    QApplication app(argc, argv);
    SetIdentity();
    mirelk::InstallQtTranslations();
    // Lets the desktop find the menu entry, and with it the icon, of this window.
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRELK_APP_ID));

    QCommandLineParser parser;
    const QCommandLineOption dataDir = DataDirOption();
    const QCommandLineOption gameOption = GameOption();
    AddOptions(parser, dataDir, gameOption);
    parser.process(app);

    const mirelk::GameDescription* game = nullptr;
    if (parser.isSet(gameOption)) {
        const QString key = parser.value(gameOption);
        game = mirelk::FindGame(key.toStdString());
        if (!game) {
            const QString message = Q(mirelk::texts::kOptionGameUnknown).arg(key);
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
            return 1;
        }
    }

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
    const mirelk::DataFolderAccess access = mirelk::ClaimDataFolder(directory, nullptr);
    if (!access.open) {
        // The player chose to quit rather than open a folder another window may hold.
        if (access.refusal.isEmpty()) return 1;
        std::fprintf(stderr, "%s\n", access.refusal.toLocal8Bit().constData());
        // The window that holds the folder comes to the front: that is the one
        // to work in. Only when none answers does a box say why nothing opened.
        if (mirelk::AskRunningWindowToRaise(directory)) return 1;
        QMessageBox::critical(nullptr, Q(mirelk::texts::kWindowTitle), access.refusal);
        return 1;
    }
    if (!access.notice.isEmpty()) std::fprintf(stderr, "%s\n", access.notice.toLocal8Bit().constData());

    mirelk::MainWindow frame;
    mirelk::ApplyDataFolderAccess(access, directory, *frame.View());
    if (game) frame.View()->SetStartGame(*game);
    // Holding the folder's lock, the window answers a second start on it.
    std::unique_ptr<mirelk::RaiseServer> raiser;
    if (access.lock)
        raiser = std::make_unique<mirelk::RaiseServer>(directory, [&frame] {
            frame.showNormal();
            frame.raise();
            frame.activateWindow();
        });
    // The window first: a big history then loads behind a progress dialog over it.
    frame.show();
    frame.View()->InitialUpdate();
    // Closed while start-up still loaded: nothing is left to run.
    if (!frame.isVisible()) return 0;
    return app.exec();
}
