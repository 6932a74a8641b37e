/*
 * Builds a modal about box whose version text is fixed when it is constructed. The icon stands
 * left of a column of text lines, and the box gets its final size only after the version is in
 * place, so that a long version is counted.
 */
#include "ui/shell/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/app_settings.h"
#include "ui/common/dialog_units.h"
#include "ui/shell/page_registry.h"
#include "ui/shell/svg_icon.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
constexpr int kIconSize = 32;
}

AboutDialog::AboutDialog(const QString& version, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(texts::Q(texts::kAboutCaption));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(SvgIcon(QString::fromLatin1(kAppIcon), kIconSize).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* product = new QLabel(texts::Q(texts::kAboutProductLine), this);
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("versionLabel"));
    // The version is shown literally, even if it contains markup.
    version_->setTextFormat(Qt::PlainText);
    auto* info1 = new QLabel(texts::Q(texts::kAboutInfoLine1), this);
    auto* info2 = new QLabel(texts::Q(texts::kAboutInfoLine2), this);

    // Spacing and margins are derived from the dialog's font, so they grow with it.
    const DialogBaseUnits units = BaseUnitsOf(font());
    auto* productLine = new QHBoxLayout;
    productLine->setSpacing(DialogXToPixels(units, 2));
    productLine->addWidget(product);
    productLine->addWidget(version_);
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

    // Must come before sizeHint(), which measures the text. expandedTo takes the larger value per
    // side: a hint of 300 by 120 and a design size of 320 by 100 give 320 by 120.
    version_->setText(version);
    // The box's own size, grown where this font or a long version needs more room,
    // so nothing is clipped.
    setFixedSize(sizeHint().expandedTo(DialogSizeToPixels(font(), kAboutWidthDlu, kAboutHeightDlu)));
}

QString AboutDialog::VersionText() const { return version_->text(); }

}  // namespace mirelk
