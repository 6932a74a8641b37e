// The application icon: the window shows the same drawing that the install puts
// into the icon theme for the menu entry, a red ball and a blue ball.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "shell_fixture.h"
#include "ui/shell/main_window.h"

using namespace mirelk;

namespace {
// The file installed as share/icons/hicolor/scalable/apps/<id>.svg.
QString InstalledIconSource() { return QStringLiteral(MIRELK_RES_DIR "/icons/mirelk.svg"); }

QImage Render(const QString& svg, int size) {
    QSvgRenderer renderer(svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}
}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowShowsTheInstalledDrawing();
    void drawingIsARedAndABlueBall();

private:
    QTemporaryDir profile_;
};

void AppIconTest::initTestCase() { test::IsolateProfile(profile_.path()); }

void AppIconTest::windowShowsTheInstalledDrawing() {
    QTemporaryDir data;
    const auto frame = test::StartProgram(data.path());
    const QIcon icon = frame->windowIcon();
    QVERIFY(!icon.isNull());
    for (int size : {32, 64}) {
        const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(size, size));
        QCOMPARE(shown, Render(InstalledIconSource(), size));
    }
}

void AppIconTest::drawingIsARedAndABlueBall() {
    // Drawn on a 128 grid: the red ball round (48, 52), the blue one round (88, 84).
    const QImage image = Render(InstalledIconSource(), 128);
    const QColor red = image.pixelColor(48, 60);
    const QColor blue = image.pixelColor(90, 92);
    QVERIFY2(red.red() > 150 && red.green() < 90 && red.blue() < 90, qPrintable(red.name()));
    QVERIFY2(blue.blue() > 150 && blue.red() < 90 && blue.green() < 150, qPrintable(blue.name()));
    QCOMPARE(image.pixelColor(2, 125).alpha(), 0);  // transparent round the balls
    QCOMPARE(image.pixelColor(125, 2).alpha(), 0);
}

QTEST_MAIN(AppIconTest)
#include "test_app_icon.moc"
