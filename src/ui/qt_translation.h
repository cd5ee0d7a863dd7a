#pragma once

class QCoreApplication;

namespace partwright::ui {

// Makes Qt's own texts in dialogs (buttons, the file dialog's labels) Chinese, as the program's
// titles and messages are: loads Qt's zh_CN translation (Debian's qt6-translations-l10n) into
// APP. False when the translation is not installed; the texts then stay English.
bool installChineseQtTexts(QCoreApplication& app);

}  // namespace partwright::ui
