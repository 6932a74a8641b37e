/*
 * Asks for one draw as two texts, an issue and its numbers, in a fixed-size window placed in
 * dialog units. The constructor pre-fills both fields from its arguments. OK goes through
 * accept(), which has CheckNewDraw judge the pair and closes the dialog only when it passes;
 * otherwise a status message is shown and the player can go on editing. The dialog stores nothing
 * itself: the texts are read back through IssueText() and NumbersText().
 */
#include "ui/pages/add_his_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/draw_entry.h"
#include "ui/common/design_font.h"
#include "ui/common/dialog_units.h"
#include "ui/shell/status.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// Returns the label so that the caller can name it in the same statement. The given rectangle is a
// minimum: a text 50 pixels wide in a 40-pixel rectangle gets 51, the extra pixel being added to
// the measured width.
QLabel* AddLabel(QWidget* parent, const char* text, const QRect& rect) {
    auto* label = new QLabel(texts::Q(text), parent);
    // Wider or taller than the design where this font's text needs it.
    const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    label->setGeometry(rect.x(), rect.y(), std::max(rect.width(), needed.width() + 1),
                       std::max(rect.height(), needed.height()));
    return label;
}
}  // namespace

CAddHisDlg::CAddHisDlg(const QString& issue, const QString& numbers, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("addHisDlg"));
    setWindowTitle(texts::Q(texts::kAddDrawCaption));
    // Set before any label is made, because AddLabel measures its text with the font the label
    // inherits from the dialog at that moment.
    setFont(DesignFont());
    setFixedSize(DesignRect(0, 0, 254, 106).size());

    AddLabel(this, texts::kAddDrawIssueLabel, DesignRect(25, 21, 36, 8))->setObjectName(QStringLiteral("issueLabel"));
    m_issue = new QLineEdit(issue, this);
    m_issue->setObjectName(QStringLiteral("issueEdit"));
    m_issue->setAccessibleName(texts::Q(texts::kAddDrawIssueLabel));
    // Digits only, pasted text included: the issue is written to "his.xml" as it is.
    m_issue->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_issue));
    m_issue->setGeometry(DesignRect(71, 18, 83, 14));

    AddLabel(this, texts::kAddDrawNumbersLabel, DesignRect(25, 47, 36, 8))->setObjectName(QStringLiteral("numbersLabel"));
    // Has no validator, so any text can be typed here; its format is judged only when OK is
    // pressed.
    m_numbers = new QLineEdit(numbers, this);
    m_numbers->setObjectName(QStringLiteral("numbersEdit"));
    m_numbers->setAccessibleName(texts::Q(texts::kAddDrawNumbersLabel));
    m_numbers->setGeometry(DesignRect(72, 44, 149, 14));

    AddLabel(this, texts::kAddDrawHint, DesignRect(71, 62, 148, 8))->setObjectName(QStringLiteral("hintLabel"));
    AddLabel(this, texts::kAddDrawExample, DesignRect(71, 72, 94, 8))->setObjectName(QStringLiteral("exampleLabel"));

    auto* ok = new QPushButton(texts::Q(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleName(ok->text());
    ok->setGeometry(DesignRect(46, 85, 50, 14));
    // Enter therefore takes the same path as a click on OK, including the check.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CAddHisDlg::accept);

    auto* cancel = new QPushButton(texts::Q(texts::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(cancel->text());
    cancel->setGeometry(DesignRect(135, 85, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &CAddHisDlg::reject);

    // Typing starts in the issue field. Tab then follows the order of creation: issue, numbers,
    // OK, cancel.
    m_issue->setFocus();
}

QString CAddHisDlg::IssueText() const { return m_issue->text(); }
QString CAddHisDlg::NumbersText() const { return m_numbers->text(); }

// Replaces QDialog's accept so that the dialog can't be accepted with a pair that fails the check.
// The early returns leave the window open with the typed texts untouched.
void CAddHisDlg::accept() {
    switch (CheckNewDraw(IssueText().toStdString(), NumbersText().toStdString())) {
        case NewDrawCheck::MissingField: ShowStatus(texts::Q(texts::kAddDrawMissingField)); return;
        case NewDrawCheck::BadNumbers: ShowStatus(texts::Q(texts::kAddDrawBadFormat)); return;
        case NewDrawCheck::Accepted: break;
    }
    QDialog::accept();
}

}  // namespace mirelk
