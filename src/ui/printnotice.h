#pragma once
// What the operator is told after a printout.
#include <QString>

class QWidget;

namespace tk {

// A printout that could not be sent is reported as such; one that went to a file instead of a
// printer (no printer installed, or a PDF asked for) names the file; one on paper says nothing.
void tellPrintResult(QWidget* parent, bool sent, const QString& destination);

}  // namespace tk
