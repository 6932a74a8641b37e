// The window on a screen smaller than its design: a 1920 × 1080 screen at a
// scale factor of 2 leaves 960 × 540 of the window's pixels. The window fits it
// whole, the status line included, and the page scrolls to its last controls.
// The program sets up that screen itself (the offscreen platform's screen
// configuration and QT_SCALE_FACTOR) before the application starts.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "page_test.h"
#include "ui/screening/screening_page.h"

using namespace mirelk;

class HighDpiTest : public test::PageTest {
    Q_OBJECT
private slots:
    void initTestCase() { IsolateProfile(); }
    void cleanup() { Stop(); }

    void theWindowFitsTheScreenAndItsPageScrolls() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        const QRect room = screen->availableGeometry();
        QCOMPARE(room.size(), QSize(960, 540));

        NewDataFolder(test::HistoryText(40));
        auto* page = Start<ScreeningPage>();
        QVERIFY(page);
        // Whole on the screen, frame and status line included.
        QTRY_VERIFY2(room.contains(frame_->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3,%4")
                                                                            .arg(frame_->frameGeometry().width())
                                                                            .arg(frame_->frameGeometry().height())
                                                                            .arg(frame_->x())
                                                                            .arg(frame_->y())));
        QVERIFY(frame_->width() >= 800);
        QVERIFY(frame_->height() < 650);
        QStatusBar* bar = frame_->statusBar();
        QVERIFY(bar->isVisible());
        const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QVERIFY(room.contains(barOnScreen));

        // The page keeps its design size and scrolls to its bottom row.
        auto* scroller = frame_->findChild<QScrollArea*>(QStringLiteral("pageScroller"));
        QVERIFY(scroller);
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(page->height() >= 540);
        auto* exportButton = Child<QPushButton>("exportButton");
        const auto shown = [&] {
            const QRect viewport(QPoint(0, 0), scroller->viewport()->size());
            return viewport.contains(
                QRect(exportButton->mapTo(scroller->viewport(), QPoint(0, 0)), exportButton->size()));
        };
        QVERIFY(!shown());
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        QVERIFY(shown());
        // And the window draws it there: its text, not a blank stretch.
        const QImage window = frame_->grab().toImage();
        const QRect button(exportButton->mapTo(frame_.get(), QPoint(0, 0)), exportButton->size());
        QVERIFY(QRect(QPoint(0, 0), frame_->size()).contains(button));
        const qreal ratio = window.devicePixelRatio();
        int dark = 0;
        for (int y = int(button.top() * ratio); y < int(button.bottom() * ratio); ++y)
            for (int x = int(button.left() * ratio); x < int(button.right() * ratio); ++x)
                dark += qGray(window.pixel(x, y)) < 90;
        QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "fhd", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
