#pragma once
// Helpers for the window tests: a private profile and data directory, history
// files, and starting the window the way the program does.

#include <QByteArray>
#include <QString>
#include <memory>

namespace mirelk {
class MainWindow;
}

namespace mirelk::test {

// Points the per-user profile (QSettings) and the standard locations at
// `profileDir`, so no test reads or writes the real user's files. Call once in
// initTestCase, before anything touches QSettings.
void IsolateProfile(const QString& profileDir);
// Forgets the stored m_bTextTips, as on a machine where Mirelk never ran.
void ClearProfile();
// The stored m_bTextTips as text, empty when none is stored.
QString StoredTextTips();

// A "his.xml" body of `count` valid draws with varied numbers, oldest first,
// issues 2010001 upwards, CR LF line ends.
QByteArray HistoryText(int count);
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Sets the data directory and builds the window as main() does (frame, then the
// view's one-time set-up). The frame is not shown.
std::unique_ptr<MainWindow> StartProgram(const QString& dataDir);

}  // namespace mirelk::test
