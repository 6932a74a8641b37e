/*
 * Prepares the surroundings a window test runs in and starts the window there. The profile has to
 * be redirected first, because QSettings paths affect just the objects made after the call; the
 * helpers that clear or read the stored setting then open that same profile. History bytes are
 * made in memory, go to disk through WriteFile, and StartProgram names the data folder before it
 * builds the window.
 */
#include "shell_fixture.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <array>

#include "net/program_directory.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"

namespace mirelk::test {

void IsolateProfile(const QString& profileDir) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profileDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profileDir);
}

void ClearProfile() {
    QSettings profile(QStringLiteral("Velto"), QStringLiteral("Velto"));
    profile.clear();
}

QString StoredTextTips() {
    QSettings profile(QStringLiteral("Velto"), QStringLiteral("Velto"));
    return profile.value(QStringLiteral("setting/m_bTextTips")).toString();
}

QByteArray HistoryText(int count) {
    QByteArray text;
    // The fixed start value and unsigned wrap-around give the same draws on every run, so
    // HistoryText(95) is the first 95 lines of HistoryText(100). The numbers come from the high
    // bits because the low bits of such a generator repeat quickly.
    unsigned state = 12345;
    auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % range);
    };
    for (int draw = 0; draw < count; ++draw) {
        std::array<int, 6> reds{};
        for (size_t i = 0; i < reds.size(); ++i) {
            int red;
            do red = 1 + next(33);
            while (std::find(reds.begin(), reds.begin() + static_cast<long>(i), red) !=
                   reds.begin() + static_cast<long>(i));
            reds[i] = red;
        }
        std::sort(reds.begin(), reds.end());
        QByteArray line = QByteArray::number(2010001 + draw) + ':';
        for (size_t i = 0; i < reds.size(); ++i) {
            if (i) line += ' ';
            line += QByteArray::number(reds[i]).rightJustified(2, '0');
        }
        line += '|' + QByteArray::number(1 + next(16)).rightJustified(2, '0') + "\r\n";
        text += line;
    }
    return text;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check here returns from this helper alone; the calling test runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

std::unique_ptr<MainWindow> StartProgram(const QString& dataDir) {
    SetProgramDirectory(dataDir);
    auto frame = std::make_unique<MainWindow>();
    frame->View()->InitialUpdate();
    return frame;
}

}  // namespace mirelk::test
