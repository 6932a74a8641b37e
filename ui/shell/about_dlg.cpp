/*
 * Builds a modal about box that looks up its version itself instead of being given one.
 * RefreshVersion reads it from the current view and sizes the box to suit; it runs at the end of
 * construction and again on each show event, so one dialog object can be reused after the version
 * changes.
 */
#include "ui/shell/about_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/app_settings.h"
#include "ui/common/dialog_units.h"
#include "ui/shell/page_commands.h"
#include "ui/shell/svg_icon.h"
#include "ui/shell/velto_view.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kIconSize = 32;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDlg"));
    setWindowTitle(texts::Q(texts::kAboutCaption));
    // With CustomizeWindowHint the title bar carries just what is listed: a title and a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(SvgIcon(QString::fromLatin1(kAppIcon), kIconSize).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* product = new QLabel(texts::Q(texts::kAboutProductLine), this);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    m_version->setTextFormat(Qt::PlainText);
    auto* info1 = new QLabel(texts::Q(texts::kAboutInfoLine1), this);
    auto* info2 = new QLabel(texts::Q(texts::kAboutInfoLine2), this);

    const DialogBaseUnits units = BaseUnitsOf(font());
    auto* productLine = new QHBoxLayout;
    productLine->setSpacing(DialogXToPixels(units, 2));
    productLine->addWidget(product);
    productLine->addWidget(m_version);
    productLine->addStretch();

    auto* lines = new QVBoxLayout;
    lines->addLayout(productLine);
    lines->addWidget(info1);
    lines->addWidget(info2);
    lines->addStretch();

    auto* layout = new QGridLayout(this);
    const int margin = DialogXToPixels(units, 7);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setHorizontalSpacing(margin);
    layout->addWidget(icon, 0, 0);
    layout->addLayout(lines, 0, 1);

    // Needs m_version and the finished layout, so it comes last. It gives VersionText() and the
    // box's size valid values before the first show.
    RefreshVersion();
}

QString CAboutDlg::VersionText() const { return m_version->text(); }

void CAboutDlg::showEvent(QShowEvent* event) {
    // Done before the base class handles the event, so the text and size are current by then.
    RefreshVersion();
    QDialog::showEvent(event);
}

void CAboutDlg::RefreshVersion() {
    const CVeltoView* view = TheView();
    // Without a view the built-in default version is shown. The text is set before the size below,
    // because sizeHint() measures it.
    m_version->setText(view ? view->Version() : QString::fromUtf8(kDefaultVersion));
    // The design's size, grown where this font or a long version needs more room,
    // so nothing is clipped.
    setFixedSize(sizeHint().expandedTo(DialogSizeToPixels(font(), kAboutWidthDlu, kAboutHeightDlu)));
}

}  // namespace mirelk
