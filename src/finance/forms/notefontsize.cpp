/*
 * Fills a font size box and then shows the size the caller names.
 */
#include "finance/forms/notefontsize.h"

#include <QComboBox>

namespace tk {

void fillNoteFontSizes(QComboBox* box, const QString& shown) {
    for (const char* size : {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "18", "24"})
        box->addItem(QString::fromLatin1(size));
    // Comes after the filling, because the first item added to an empty box becomes current and
    // would replace the text.
    box->setEditText(shown);
}

}  // namespace tk
