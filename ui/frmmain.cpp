/*
 * Constructs the main window, handing the parent to QMainWindow and building nothing more.
 */
#include "ui/frmmain.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {}
