#pragma once

class QDialog;
class QTextEdit;

namespace orv {

// The report window's keys. Tab and Shift+Tab move the focus out of the report box like any
// other control (Ctrl+Tab types a tab character instead), and Escape does nothing: the window
// closes only by its close box or system menu, so nothing typed into the report is thrown
// away by a stray key. Redo answers Ctrl+Y as well as the desktop's own redo keys.
void setUpReportKeys(QDialog* window, QTextEdit* box);

} // namespace orv
