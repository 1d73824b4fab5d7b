#pragma once

#include <QString>

class QLabel;

// What screen readers are told about the program's own controls beyond what Qt tells them.
namespace orv::accessibility {

// Installs the descriptions once; every window that has such a control calls it.
void install();

// Announces `label` as a heading: a section title a screen reader can jump to.
void markHeading(QLabel* label);

// What the program's icon shows, for the windows that show it as a picture.
QString programIconDescription();

} // namespace orv::accessibility
