#pragma once
// What the windows of the application shell share: the form registry, the buttons and labels placed
// in twips, and centring on the screen.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tk {

class FormRegistry;

namespace shell {

FormRegistry& reg();

// The shell windows' buttons (Tahoma 9) and labels, placed by the form builder. The buttons keep
// the push button's own default behaviour.
QPushButton* colourButton(QWidget* parent, const QString& text, double l, double t, double w, double h);

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w = 0, double h = 0);

void centreOnScreen(QWidget* w);

}  // namespace shell

}  // namespace tk
