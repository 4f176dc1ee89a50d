#include "water/printouts/billlistprintout.h"

#include <algorithm>

namespace tk::printouts {

BillListRow BillListRow::fromCells(const QStringList& cells) {
    return {cells.value(1), cells.value(2), cells.value(3), cells.value(4), cells.value(5)};
}

namespace {

struct ListKind {
    QString title;
    QString lastHead;
    bool totalLine;
};

bool printList(ColumnPrinter& p, const BillListSnapshot& s, const ListKind& kind) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    const QString rule(125, QLatin1Char('_'));
    p.setFontName(QStringLiteral("Verdana"));
    p.setColour(Qt::black);
    p.setFontSize(7);
    p.setBold(false);

    const QString pelanggan = s.pelangganKode + QStringLiteral(" - ") + s.pelangganNama + QStringLiteral(" - ") +
                              s.pelangganAlamat + QStringLiteral(" - ") + s.pelangganTelpon;
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    for (qsizetype first = 0; first < s.rows.size(); first += kListRowsPerPage) {
        if (first > 0)
            p.newPage();
        p.endLine();
        for (const QString& line : header)
            p.print(2, line);
        p.endLine();
        p.endLine();
        p.print(2, kind.title);
        p.endLine();
        p.endLine();
        p.print(2, QStringLiteral("MULAI TANGGAL"));
        p.print(25, s.tgl1);
        p.print(2, QStringLiteral("S/D TANGGAL"));
        p.print(25, s.tgl2);
        p.print(2, QStringLiteral("Pelanggan"));
        p.print(25, pelanggan);
        p.print(2, rule);
        p.print(2, QStringLiteral("No."));
        p.print(8, QStringLiteral("Kode tagihan"));
        p.print(25, QStringLiteral("Bulan"));
        p.print(45, QStringLiteral("Pelanggan"));
        p.print(130, QStringLiteral("Total"));
        p.print(145, kind.lastHead);
        p.print(2, rule);

        const qsizetype end = std::min<qsizetype>(first + kListRowsPerPage, s.rows.size());
        for (qsizetype i = first; i < end; ++i) {
            const BillListRow& row = s.rows[i];
            p.printNumber(2, static_cast<double>(i + 1));
            p.print(8, row.kode);
            p.print(25, row.bulan);
            p.print(45, row.pelanggan);
            p.print(130, row.total);
            p.print(145, row.last);
            p.endLine();
        }

        p.print(2, rule);
        if (kind.totalLine)
            p.print(2, s.totalCaption);
        const QDateTime now = s.clock ? s.clock() : QDateTime::currentDateTime();
        p.print(2, QStringLiteral("Cetak: ") + now.toString(QStringLiteral("dd-MM-yyyy HH:mm")) + QStringLiteral("  Oleh: ") +
                       s.operatorName);
    }
    return p.endDoc();
}

}  // namespace

bool printBillList(ColumnPrinter& p, const BillListSnapshot& s) {
    return printList(p, s,
                     {QStringLiteral("DAFTAR TAGIHAN (") + s.status.toUpper() + QLatin1Char(')'), QStringLiteral("Status"), false});
}

bool printPaidBillList(ColumnPrinter& p, const BillListSnapshot& s) {
    return printList(p, s, {QStringLiteral("DAFTAR PEMBAYARAN LUNAS"), QStringLiteral("Tgl. Bayar"), true});
}

}  // namespace tk::printouts
