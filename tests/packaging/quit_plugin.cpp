// A Qt generic plugin that ends the program the way a user does, by closing its
// window, as soon as the event loop runs. Loaded into the installed program with
// QT_QPA_GENERIC_PLUGINS=mirelkquit, it lets the install check start the real
// binary offscreen and see it exit by itself. Before closing it prints the main
// window's title and its status line, so the check can read what start-up said.

#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QWidget* ShownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("mainWindow") && window->isVisible()) return window;
    return nullptr;
}

void ReportAndClose() {
    const QWidget* window = ShownMainWindow();
    if (window == nullptr) {
        // Start-up is still on its way (an event loop ran before the window was
        // shown): look again on the next turn.
        QTimer::singleShot(0, qApp, &ReportAndClose);
        return;
    }
    std::printf("window: %s\n", window->windowTitle().toUtf8().constData());
    if (const auto* status = window->findChild<QLabel*>(QStringLiteral("statusPane0")))
        std::printf("status: %s\n", status->text().toUtf8().constData());
    std::fflush(stdout);
    QApplication::closeAllWindows();
}

}  // namespace

class QuitPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quit_plugin.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QStringLiteral("mirelkquit"), Qt::CaseInsensitive) != 0) return nullptr;
        // Created while the application object is built, before main() makes the
        // window; a zero timer fires once main() has shown it and runs the loop.
        QTimer::singleShot(0, qApp, &ReportAndClose);
        return new QObject;  // the loader wants an object back; the timer is the whole job
    }
};

#include "quit_plugin.moc"
