#pragma once
// Helpers for the chart and recommendation page tests: small histories whose
// figures are known, the program started on a page, and pixel checks.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPaintEvent>
#include <QRadioButton>
#include <QRect>
#include <QRegion>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "shell_fixture.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_stack.h"

namespace mirelk::test {

// `count` copies of one numbers text, issues 2020001 upwards.
inline QByteArray RepeatedDraws(int count, const char* numbers) {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += QByteArray::number(2020001 + i) + ':' + numbers + "\r\n";
    return text;
}

// The program started on `page` over `history`, shown (offscreen) so the page has
// its size in the window.
struct RunningProgram {
    std::unique_ptr<QTemporaryDir> data = std::make_unique<QTemporaryDir>();
    std::unique_ptr<MainWindow> frame;

    RunningProgram(const QByteArray& history, int page) {
        WriteFile(data->filePath(QStringLiteral("his.xml")), history);
        frame = StartProgram(data->path());
        frame->View()->SetCurrentPage(page);
        frame->show();
    }
    template <typename Page>
    Page* PageAs(int page) const {
        return static_cast<Page*>(frame->View()->PageAt(page));
    }
};

// The region that the widget's paint events covered since the last Take().
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion Take() {
        QRegion painted = painted_;
        painted_ = {};
        return painted;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion painted_;
};

// The region of `widget` painted after `change`, once the window has painted
// what was pending before it.
inline QRegion PaintedAfter(QWidget* widget, PaintRecorder& recorder, const std::function<void()>& change) {
    if (!QTest::qWaitForWindowExposed(widget->window())) return {};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    recorder.Take();
    change();
    // Waits for the paint, not for a time: up to the test's own limit.
    QRegion painted;
    (void)QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            painted = recorder.Take();
            return !painted.isEmpty();
        },
        60'000);
    return painted;
}

// Whether `region` covers all of `area` (QRegion::contains only asks for overlap).
inline bool Covers(const QRegion& region, const QRegion& area) { return (area - region).isEmpty(); }

inline bool SameColour(QRgb pixel, const QColor& colour) { return QColor(pixel).rgb() == colour.rgb(); }

// How many pixels of `area` have exactly this colour.
inline int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    int n = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) n += SameColour(image.pixel(x, y), colour);
    return n;
}

// The width a radio button's indicator and caption take.
inline int RadioTextExtent(const QRadioButton* radio) {
    const QStyle* style = radio->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
           radio->fontMetrics().horizontalAdvance(radio->text());
}

inline QImage Grab(QWidget* page) { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace mirelk::test
