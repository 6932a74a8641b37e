/*
 * Reads and writes one integer in the user's settings. Both functions open the same group and key,
 * so a value written by one is found by the other.
 */
#include "ui/shell/text_tips_profile.h"

#include <QSettings>

namespace mirelk {

namespace {
constexpr const char* kOrganisation = "Velto";
constexpr const char* kApplication = "Velto";
constexpr const char* kGroup = "setting";
constexpr const char* kKey = "m_bTextTips";
}  // namespace

int ReadTextTips() {
    QSettings profile(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
    profile.beginGroup(QString::fromLatin1(kGroup));
    bool ok = false;
    const int value = profile.value(QString::fromLatin1(kKey), kTextTipsDefault).toInt(&ok);
    // A stored text that is no number gives the default, while a stored 0 is a valid number and is
    // returned as 0.
    return ok ? value : kTextTipsDefault;
}

void WriteTextTips(int textTips) {
    QSettings profile(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
    profile.beginGroup(QString::fromLatin1(kGroup));
    profile.setValue(QString::fromLatin1(kKey), textTips);
}

}  // namespace mirelk
