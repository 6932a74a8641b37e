#pragma once
// The fixture every window test builds on: a private profile, a fresh data
// folder per test, the program started on it, and the few moves a test makes
// on a page (find a control, click it, read the status line); modal_answerer.h
// answers its modal windows.

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "modal_answerer.h"
#include "shell_fixture.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"
#include "ui/state/workspace.h"

namespace mirelk::test {

class PageTest : public QObject {
protected:
    // For initTestCase: no test reads or writes the real user's profile, and
    // closing a window does not end the test program.
    void IsolateProfile() {
        QVERIFY(profile_.isValid());
        test::IsolateProfile(profile_.path());
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // A fresh data folder holding `history` as "his.xml".
    void NewDataFolder(const QByteArray& history) {
        data_ = std::make_unique<QTemporaryDir>();
        WriteFile(DataFile(QStringLiteral("his.xml")), history);
    }
    // The program started on the data folder; page P is the one under test. A
    // shown window shows that page and waits until it is on the screen.
    template <typename P>
    P* Start(bool show = true) {
        frame_ = StartProgram(data_->path());
        P* page = View()->PageOfType<P>();
        pageUnderTest_ = page;
        if (show) {
            for (int index = 0; index < kPageCount; ++index)
                if (View()->PageAt(index) == page) View()->SetCurrentPage(index);
            frame_->show();
            if (!QTest::qWaitForWindowExposed(frame_.get())) qWarning("the window was not exposed");
        }
        return page;
    }
    // For cleanup: the window and the data folder go.
    void Stop() {
        frame_.reset();
        data_.reset();
        pageUnderTest_ = nullptr;
    }

    QString DataFile(const QString& name) const { return data_->filePath(name); }
    QString DataFile(const char* name) const { return DataFile(QString::fromUtf8(name)); }
    PageStack* View() const { return frame_->View(); }
    Workspace& Shared() const { return frame_->View()->Shared(); }
    QString Status() const { return frame_->StatusText(); }

    // The control of the page under test with this object name; null (with a
    // warning) when there is none.
    template <typename T = QWidget>
    T* Child(const QString& name) const {
        T* child = pageUnderTest_->findChild<T*>(name);
        if (!child) qWarning("no control %s", qPrintable(name));
        return child;
    }
    template <typename T = QWidget>
    T* Child(const char* name) const {
        return Child<T>(QString::fromLatin1(name));
    }
    void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

    QTemporaryDir profile_;
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<MainWindow> frame_;
    QWidget* pageUnderTest_ = nullptr;
};

}  // namespace mirelk::test
