// Built into every Qt test program: before the test's own code runs, the
// program's home, configuration, data, state and cache folders move into a
// temporary folder of its own, removed when the program ends. So no test reads
// or writes the user's profile (Qt's file dialog keeps its last folder and view
// in ~/.config/QtProject.conf, the window its tool bar choice in
// ~/.config/Velto/Velto.conf), and no two tests running side by side share one.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QTemporaryDir* profile = nullptr;

void RemoveProfile() {
    delete profile;
    profile = nullptr;
}

void IsolateFromUserProfile() {
    profile = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/mirelk-test-profile-XXXXXX"));
    if (!profile->isValid()) qFatal("cannot make a temporary profile folder: %s", qPrintable(profile->errorString()));
    const QString root = profile->path();
    const struct {
        const char* variable;
        const char* folder;
    } places[] = {{"HOME", ""},
                  {"XDG_CONFIG_HOME", "/.config"},
                  {"XDG_DATA_HOME", "/.local/share"},
                  {"XDG_STATE_HOME", "/.local/state"},
                  {"XDG_CACHE_HOME", "/.cache"}};
    for (const auto& place : places) {
        const QString path = root + QString::fromLatin1(place.folder);
        QDir().mkpath(path);
        qputenv(place.variable, QFile::encodeName(path));
    }
    // Nor does any test reach the internet: Qt's system proxy lookup reads these,
    // so a request to any host but this machine goes to a closed loopback port
    // and fails at once (loopback addresses never use a proxy).
    for (const char* variable : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        qputenv(variable, "http://127.0.0.1:9");
    qputenv("no_proxy", "127.0.0.1,localhost");
    QStandardPaths::setTestModeEnabled(true);
    qAddPostRoutine(RemoveProfile);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(IsolateFromUserProfile)
