#include "ui/history/add_draw_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/draw_entry.h"
#include "ui/common/dialog_font.h"
#include "ui/common/dialog_units.h"
#include "ui/state/status_line.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
QLabel* AddLabel(QWidget* parent, const char* text, const QRect& rect) {
    auto* label = new QLabel(texts::Q(text), parent);
    // Wider or taller than its dialog-unit size where this font's text needs it.
    const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    label->setGeometry(rect.x(), rect.y(), std::max(rect.width(), needed.width() + 1),
                       std::max(rect.height(), needed.height()));
    return label;
}
}  // namespace

AddDrawDialog::AddDrawDialog(const QString& issue, const QString& numbers, StatusLine& status, QWidget* parent)
    : QDialog(parent), status_(status) {
    setObjectName(QStringLiteral("addDrawDialog"));
    setWindowTitle(texts::Q(texts::kAddDrawCaption));
    setFont(DialogFont());
    setFixedSize(DluRect(0, 0, 254, 106).size());

    AddLabel(this, texts::kAddDrawIssueLabel, DluRect(25, 21, 36, 8))->setObjectName(QStringLiteral("issueLabel"));
    issue_ = new QLineEdit(issue, this);
    issue_->setObjectName(QStringLiteral("issueEdit"));
    issue_->setAccessibleName(texts::Q(texts::kAddDrawIssueLabel));
    // Digits only, pasted text included: the issue is written to "his.xml" as it is.
    issue_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), issue_));
    issue_->setGeometry(DluRect(71, 18, 83, 14));

    AddLabel(this, texts::kAddDrawNumbersLabel, DluRect(25, 47, 36, 8))->setObjectName(QStringLiteral("numbersLabel"));
    numbers_ = new QLineEdit(numbers, this);
    numbers_->setObjectName(QStringLiteral("numbersEdit"));
    numbers_->setAccessibleName(texts::Q(texts::kAddDrawNumbersLabel));
    numbers_->setGeometry(DluRect(72, 44, 149, 14));

    AddLabel(this, texts::kAddDrawHint, DluRect(71, 62, 148, 8))->setObjectName(QStringLiteral("hintLabel"));
    AddLabel(this, texts::kAddDrawExample, DluRect(71, 72, 94, 8))->setObjectName(QStringLiteral("exampleLabel"));

    auto* ok = new QPushButton(texts::Q(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleName(ok->text());
    ok->setGeometry(DluRect(46, 85, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AddDrawDialog::accept);

    auto* cancel = new QPushButton(texts::Q(texts::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(cancel->text());
    cancel->setGeometry(DluRect(135, 85, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &AddDrawDialog::reject);

    issue_->setFocus();
}

QString AddDrawDialog::IssueText() const { return issue_->text(); }
QString AddDrawDialog::NumbersText() const { return numbers_->text(); }

void AddDrawDialog::accept() {
    switch (CheckNewDraw(IssueText().toStdString(), NumbersText().toStdString())) {
        case NewDrawCheck::MissingField: status_.Show(texts::Q(texts::kAddDrawMissingField)); return;
        case NewDrawCheck::BadNumbers: status_.Show(texts::Q(texts::kAddDrawBadFormat)); return;
        case NewDrawCheck::Accepted: break;
    }
    QDialog::accept();
}

}  // namespace mirelk
