/*
 * Builds a page's header as two rows of labels in one strip widget: PlaceHintLines places the
 * strip and stacks the rows, Line makes the labels of a row.
 */
#include "ui/controls/ticket_hints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/placed_controls.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
QHBoxLayout* Line(QWidget* strip, std::initializer_list<std::pair<const char*, const char*>> labels) {
    auto* line = new QHBoxLayout;
    // No gap between the labels, so that their texts read on as one sentence.
    line->setSpacing(0);
    for (const auto& [text, name] : labels) {
        auto* label = new QLabel(texts::Q(text), strip);
        label->setObjectName(QString::fromLatin1(name));
        label->setAccessibleName(label->text());
        line->addWidget(label);
    }
    // Takes up the spare width; otherwise the labels would grow into it and gaps would open
    // between the texts.
    line->addStretch(1);
    return line;
}
}  // namespace

void PlaceHintLines(QWidget* page, const char* firstText, const QRect& dluRect) {
    // The page owns the strip, and the strip owns its labels and layouts.
    auto* strip = new QWidget(page);
    Place(strip, dluRect, "hintLines");
    auto* lines = new QVBoxLayout(strip);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addLayout(Line(strip, {{firstText, "pageHeader"}, {texts::kInputLineHint, "lineHint"}}));
    lines->addLayout(Line(strip, {{texts::kInputSeparatorHint, "separatorHint"}, {texts::kInputCopyHint, "copyHint"}}));
    lines->activate();  // the labels take their places now, shown or not
}

}  // namespace mirelk
