/*
 * Prints the registration note from top to bottom as one document. Label lines go through
 * labelLine, which sets label, colon and value at fixed columns and leaves the value to
 * printValue, where line breaks are handled. The printer carries the font, the bold setting and
 * the current line from one call to the next, so the order of the statements is the layout.
 */
#include "sales/registrationnote.h"

#include "core/formats.h"

namespace tk::printouts {

namespace {

constexpr int kLabel = 1;
constexpr int kColon = 20;
constexpr int kValue = 22;
constexpr int kPiece = 50;
constexpr int kPieces = 4;

// A value at a column, moving there even when it is empty; each line break inside it continues the
// value at the left edge of a new line.
void printValue(ColumnPrinter& p, int column, const QString& value) {
    QString text = value;
    // "\r\n" has to be replaced before the lone '\r'; the other way round each Windows line break
    // would become two and leave an empty part between the lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = text.split(QLatin1Char('\n'));
    p.moveTo(column);
    p.print(column, parts.first());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        p.endLine();
        p.print(kLabel, parts.at(i));
    }
}

void labelLine(ColumnPrinter& p, const QString& label, const QString& value) {
    p.print(kLabel, label);
    p.print(kColon, QStringLiteral(":"));
    printValue(p, kValue, value);
}

}  // namespace

bool printRegistrationNote(ColumnPrinter& p, const RegistrationNote& n) {
    const QString rule(75, QLatin1Char('-'));
    p.setFont(QStringLiteral("Arial"), 7);
    p.setColour(Qt::black);
    p.setBold(true);
    for (const QString& line : n.header.headerLines(HeaderLines::Form::AsStored, 3))
        printValue(p, kLabel, line);
    p.setBold(false);
    p.print(kLabel, rule);
    p.setBold(true);
    p.print(kLabel, QStringLiteral("NOTA PENDAFTARAN PELANGGAN"));
    p.setBold(false);
    p.print(kLabel, rule);

    labelLine(p, QStringLiteral("Tanggal"), englishDate(n.today, QStringLiteral("dd-MMMM-yyyy")));
    labelLine(p, QStringLiteral("Kode Pelanggan"), n.customer.kode);
    p.endLine();
    labelLine(p, QStringLiteral("Nama Pelanggan"), n.customer.nama);
    p.endLine();
    labelLine(p, QStringLiteral("Alamat"), n.customer.alamat);
    labelLine(p, QStringLiteral("Telpon"), n.customer.telpon);

    // The first 200 characters of the note, in pieces of 50 at the value column.
    labelLine(p, QStringLiteral("Keterangan"), n.customer.keterangan.left(kPiece));
    // Takes characters 50 to 99, 100 to 149 and 150 to 199. Past the end of a short note mid()
    // gives an empty string, so printValue still runs for each piece. Line breaks count among the
    // 50 characters.
    for (int i = 1; i < kPieces; ++i)
        printValue(p, kValue, n.customer.keterangan.mid(i * kPiece, kPiece));
    p.print(kLabel, rule);
    labelLine(p, QStringLiteral("Operator"), n.operatorName);
    p.print(kLabel, rule);
    p.print(kLabel, QStringLiteral("Selamat bergabung!"));
    p.endLine();
    for (int i = 0; i < 2; ++i) {
        p.print(kLabel, QStringLiteral(" "));
        p.endLine();
    }
    return p.endDoc();
}

}  // namespace tk::printouts
