/*
 * Declares the main window as a QMainWindow whose only shown member is its parent-taking
 * constructor.
 */
#pragma once

#include <QMainWindow>

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
};
