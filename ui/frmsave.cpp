#include "ui/frmsave.h"

frmSave::frmSave(QWidget* parent) : QDialog(parent) {}
