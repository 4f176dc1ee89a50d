#pragma once
// The fixed character substitution that older operator records stored their passwords in.
#include <QString>

// Each character of the table becomes its group of three; other characters are copied unchanged.
QString AcakPassword(const QString& password);
// Each piece of three that is a group becomes its character; other pieces are copied unchanged.
QString BukaAcakPassword(const QString& stored);

namespace tk {
// The 93 plain characters of the table, in table order.
QString scrambleAlphabet();
}
