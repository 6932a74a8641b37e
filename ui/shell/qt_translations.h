#pragma once
// Qt's own texts (message-box buttons, file dialogs, edit context menus) in
// Simplified Chinese, like every other text of the window.

namespace mirelk {

// Installs Qt's Chinese translation from Qt's translations folder (Debian:
// qt6-translations-l10n). False, and Qt stays in English, when it is missing.
// Call once, after the application object exists.
bool InstallQtTranslations();

}  // namespace mirelk
