#include "finance/payablesprint.h"

#include "core/formats.h"
#include "core/words.h"
#include "finance/debtsheets.h"
#include "finance/paymentnote.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"

namespace tk::finance {

namespace {

// A line of one blank: an empty line.
void blankLine(ColumnPrinter& p) {
    p.print(1, QStringLiteral(" "));
    p.endLine();
}

// The value, a blank, and the line ends.
void endWithBlank(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

// The top of a report page: three empty lines, the header lines at column 5 (an empty one keeps its
// line), an empty line and the title in capitals.
void reportTop(ColumnPrinter& p, const QStringList& header, const QString& title) {
    for (int i = 0; i < 3; ++i)
        blankLine(p);
    for (const QString& line : header) {
        p.print(5, line);
        p.endLine();
    }
    blankLine(p);
    p.print(5, title.toUpper());
}

void startFont(ColumnPrinter& p, const QString& family, double size) {
    p.setFont(family, size);
    p.setColour(Qt::black);
    p.setBold(false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool printPayablePaymentNote(ColumnPrinter& p, const PayablePaymentNote& n) {
    PaymentNoteLines note;
    note.header = n.header;
    note.fontSize = n.fontSize;
    note.title = QStringLiteral("NOTA BAYAR HUTANG");
    note.number = n.number;
    note.tanggal = englishDate(n.tanggal, QStringLiteral("dd-MMMM-yyyy"));
    note.debtCaption = QStringLiteral("Faktur Hutang");
    note.codeCaption = QStringLiteral("Kode Suplier");
    note.nameCaption = QStringLiteral("Nama Suplier");
    note.awalCaption = QStringLiteral("Hutang Awal");
    note.sisaCaption = QStringLiteral("Sisa Hutang");
    note.faktur = n.fakturHutang;
    note.partyKode = n.suplierKode;
    note.partyNama = n.suplierNama;
    note.awal = groupedTotal(n.awal);
    note.dibayar = groupedTotal(n.dibayarBefore);
    note.tunai = groupedTotal(n.tunai);
    note.terbilang = Terbilang(n.tunai);
    note.sisa = groupedTotal(n.sisa);
    note.operatorName = n.operatorName;
    return printPaymentNote(p, note);
}

// ---------------------------------------------------------------------------------------------

bool printPayablesList(ColumnPrinter& p, const PayablesListSnapshot& s) {
    return printOpenDebtList(p, DebtKind::Payable,
                             {.header = s.header,
                              .tgl1 = s.tgl1,
                              .tgl2 = s.tgl2,
                              .party = s.suplierKode + QStringLiteral(" - ") + s.suplierNama + QStringLiteral(" - ") +
                                       s.suplierAlamat + QStringLiteral(" - ") + s.suplierTelpon,
                              .rows = s.rows,
                              .totals = s.totals,
                              .operatorName = s.operatorName,
                              .printedAt = s.printedAt});
}

// ---------------------------------------------------------------------------------------------

bool printPayableReport(ColumnPrinter& p, const PayableReportSnapshot& s) {
    return printDebtReport(p, DebtKind::Payable,
                           {.header = s.header,
                            .title = s.title,
                            .tgl1 = s.tgl1,
                            .tgl2 = s.tgl2,
                            .rows = s.rows,
                            .totals = s.totals,
                            .operatorName = s.operatorName,
                            .printedAt = s.printedAt});
}

// ---------------------------------------------------------------------------------------------

bool printPayablePayments(ColumnPrinter& p, const PayablePaymentsSnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.requestA4Paper();
    startFont(p, QStringLiteral("Verdana"), 7);
    const QString rule(119, u'_');
    static const int columns[] = {5, 12, 52, 70, 95, 115, 135, 147};
    static const char* const heads[] = {"No.",         "Faktur",      "Tanggal", "FakturHutang",
                                        "KodeSuplier", "NamaSuplier", "Tunai",   "Operator"};
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        reportTop(p, header, s.title);
        const QPair<QString, QString> lines[] = {
            {QStringLiteral("Periode"), s.tgl1 + QStringLiteral(" - ") + s.tgl2},
            {QStringLiteral("Kode Suplier"), s.suplierKode},
            {QStringLiteral("Nama Suplier"), s.suplierNama},
            {QStringLiteral("Alamat Suplier"), s.suplierAlamat},
            {QStringLiteral("Telp. Suplier"), s.suplierTelpon}};
        for (const auto& [label, value] : lines) {
            p.print(5, label);
            p.print(24, QStringLiteral(":"));
            p.print(26, value);
        }
        p.print(5, rule);
        for (int c = 0; c < 8; ++c)
            p.print(columns[c], QString::fromLatin1(heads[c]));
        p.print(5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        for (int c = 1; c < 8; ++c) {
            QString value = cells.value(c - 1);
            if (c == 5)
                value = value.trimmed().left(15);
            p.print(columns[c], value);
        }
        endWithBlank(p);
    };
    pages.closing = [&](int) {
        p.print(5, rule);
        p.endLine();
        blankLine(p);
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::finance
