/*
 * Builds the about box in its constructor and fixes its size there, so the box cannot be resized
 * once shown. The version and data folder passed in are kept only as the text of two labels, which
 * the two accessors read back. The order matters at the end: all text has to be in place before
 * the size is worked out from it.
 */
#include "ui/shell/about_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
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

AboutDialog::AboutDialog(const QString& version, const QString& dataFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(texts::Q(texts::kAboutCaption));
    // CustomizeWindowHint switches off the platform's default title bar buttons, so only the title
    // and the close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(SvgIcon(QString::fromLatin1(kAppIcon), kIconSize).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* product = new QLabel(texts::Q(texts::kAboutProductLine), this);
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("versionLabel"));
    // Plain text keeps Qt from reading a version or path that contains markup characters as rich
    // text; both strings come from the caller.
    version_->setTextFormat(Qt::PlainText);
    auto* versionCaption = new QLabel(texts::Q(texts::kAboutVersionCaption), this);
    // The whole path, selectable so it can be copied; a long one wraps.
    dataFolder_ =
        new QLabel(texts::Q(texts::kAboutDataFolder).arg(QDir::toNativeSeparators(QDir::cleanPath(dataFolder))), this);
    dataFolder_->setObjectName(QStringLiteral("dataFolderLabel"));
    dataFolder_->setTextFormat(Qt::PlainText);
    dataFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* info1 = new QLabel(texts::Q(texts::kAboutInfoLine1), this);
    auto* info2 = new QLabel(texts::Q(texts::kAboutInfoLine2), this);

    const DialogBaseUnits units = BaseUnitsOf(font());
    auto* versionLine = new QHBoxLayout;
    versionLine->setSpacing(DialogXToPixels(units, 2));
    versionLine->addWidget(versionCaption);
    versionLine->addWidget(version_);
    versionLine->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("aboutButtons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(texts::Q(texts::kOk));
    ok->setDefault(true);
    // Only accepted needs a connection, since OK is the sole button; Esc and the close button go
    // through QDialog's own reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* lines = new QVBoxLayout;
    lines->addWidget(product);
    lines->addLayout(versionLine);
    lines->addWidget(dataFolder_);
    lines->addWidget(info1);
    lines->addWidget(info2);
    // The stretch takes up spare height, so the lines stay together at the top.
    lines->addStretch();

    auto* layout = new QGridLayout(this);
    const int margin = DialogXToPixels(units, 7);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setHorizontalSpacing(margin);
    layout->addWidget(icon, 0, 0);
    layout->addLayout(lines, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);

    // Set before the size hints below are read, so a long version counts towards the fixed size.
    version_->setText(version);
    // A long data folder path wraps instead of widening the box past the window.
    if (dataFolder_->sizeHint().width() > DialogXToPixels(units, 3 * kAboutWidthDlu)) {
        dataFolder_->setWordWrap(true);
        // Wrapping starts above 3 × 191 = 573 dialog units; the label then keeps at least 2 × 191
        // = 382, so it does not collapse into a narrow column.
        dataFolder_->setMinimumWidth(DialogXToPixels(units, 2 * kAboutWidthDlu));
    }
    // The box's own size, grown where this font or a long version needs more room,
    // so nothing is clipped.
    setFixedSize(sizeHint().expandedTo(DialogSizeToPixels(font(), kAboutWidthDlu, kAboutHeightDlu)));
}

QString AboutDialog::VersionText() const { return version_->text(); }

// Gives the whole formatted line as displayed, with native separators, not the bare path passed
// in.
QString AboutDialog::DataFolderText() const { return dataFolder_->text(); }

}  // namespace mirelk
