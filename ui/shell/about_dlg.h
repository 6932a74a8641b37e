#pragma once
// The about box: the product, the current version string and information lines.
// Closed with Esc or the window's close button.

#include <QDialog>

class QLabel;

namespace mirelk {

// Dialog size in dialog units.
inline constexpr int kAboutWidthDlu = 191;
inline constexpr int kAboutHeightDlu = 95;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The text of the version line (control 1179).
    QString VersionText() const;

protected:
    // The version is taken from the view each time the box is shown, so a version
    // read from the settings after start-up shows too.
    void showEvent(QShowEvent* event) override;

private:
    void RefreshVersion();

    QLabel* m_version = nullptr;
};

}  // namespace mirelk
