#include "finance/payablesprint.h"

#include "core/formats.h"
#include "core/words.h"
#include "finance/paymentnote.h"
#include "print/tabularreport.h"

#include <QLocale>

#include <functional>

namespace tk::finance {

namespace {

constexpr int kRowsPerPage = 60;
constexpr int kFullPage = 50;  // a page holding this many rows or more ends before the next one

// The pages of a list: each begins with `heading`, holds up to sixty rows and ends with `closing`;
// a page of fifty rows or more is ended (no empty page follows the last one).
void pagedRows(ColumnPrinter& p, int count, const std::function<void()>& heading, const std::function<void(int)>& row,
               const std::function<void()>& closing) {
    int n = 0;
    while (n < count) {
        heading();
        int onPage = 0;
        while (onPage < kRowsPerPage && n < count) {
            row(n);
            ++n;
            ++onPage;
        }
        closing();
        if (onPage >= kFullPage)
            p.newPage();
    }
}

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
    note.tanggal = QLocale().toString(n.tanggal, QStringLiteral("dd-MMMM-yyyy"));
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
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    startFont(p, QStringLiteral("Verdana"), 7);
    const QString rule(125, u'_');
    static const int columns[] = {2, 8, 34, 50, 65, 80, 110, 125, 140};
    static const char* const heads[] = {"No.",      "Faktur",     "Tanggal",      "Jth.Tempo", "Spl.Kode",
                                        "Spl.Nama", "HutangAwal", "TelahDibayar", "SisaHutang"};
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    const auto heading = [&] {
        blankLine(p);
        for (const QString& line : header)
            p.print(2, line);
        endWithBlank(p);
        blankLine(p);
        p.print(2, QStringLiteral("HUTANG KE SUPLIER YANG BELUM LUNAS"));
        endWithBlank(p);
        blankLine(p);
        p.print(2, QStringLiteral("MULAI TANGGAL"));
        p.print(25, s.tgl1);
        p.print(2, QStringLiteral("S/D TANGGAL"));
        p.print(25, s.tgl2);
        p.print(2, QStringLiteral("Suplier"));
        p.print(25, s.suplierKode + QStringLiteral(" - ") + s.suplierNama + QStringLiteral(" - ") + s.suplierAlamat +
                        QStringLiteral(" - ") + s.suplierTelpon);
        p.print(2, rule);
        for (int c = 0; c < 9; ++c)
            p.print(columns[c], QString::fromLatin1(heads[c]));
        p.print(2, rule);
    };
    const auto row = [&](int i) {
        p.printNumber(2, double(i + 1));
        for (int c = 1; c < 9; ++c)
            p.print(columns[c], s.rows[i].value(c - 1));
        endWithBlank(p);
    };
    const auto closing = [&] {
        p.print(2, rule);
        p.print(2, QStringLiteral("TOTAL  >>") + QString(90, u'-') + QStringLiteral(">>>>>"));
        for (int t = 0; t < 3; ++t)
            p.print(columns[6 + t], s.totals.value(t));
        p.print(2, rule);
        p.print(2, printedByLine(s.printedAt, s.operatorName));
    };
    pagedRows(p, int(s.rows.size()), heading, row, closing);
    return p.endDoc();
}

// ---------------------------------------------------------------------------------------------

bool printPayableReport(ColumnPrinter& p, const PayableReportSnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.requestA4Paper();
    startFont(p, QStringLiteral("Verdana"), 6);
    const QString rule(149, u'_');
    static const int columns[] = {5, 15, 35, 55, 75, 95, 110, 130, 145, 160};
    static const char* const heads[] = {"No.",        "Faktur",       "Tanggal",    "Tempo",  "Jth. Tempo",
                                        "HutangAwal", "TelahDibayar", "SisaHutang", "Status", "Keterangan"};
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    const auto heading = [&] {
        reportTop(p, header, s.title);
        p.endLine();
        p.print(5, rule);
        for (int c = 0; c < 10; ++c)
            p.print(columns[c], QString::fromLatin1(heads[c]));
        p.print(5, rule);
    };
    const auto row = [&](int i) {
        p.printNumber(5, double(i + 1));
        for (int c = 1; c < 10; ++c)
            p.print(columns[c], s.rows[i].value(c - 1));
        endWithBlank(p);
    };
    const auto closing = [&] {
        p.print(5, rule);
        const QString labels[] = {QStringLiteral("Total Hutang Awal"), QStringLiteral("Total Telah Dibayar"),
                                  QStringLiteral("Total Sisa Hutang")};
        const QString dates[] = {QStringLiteral("MULAI TANGGAL"), QStringLiteral("S/D TANGGAL")};
        const QString days[] = {s.tgl1, s.tgl2};
        for (int t = 0; t < 3; ++t) {
            if (t < 2) {
                p.print(5, dates[t]);
                p.print(30, days[t]);
            }
            p.print(95, labels[t]);
            p.print(120, s.totals.value(t));
        }
        p.print(5, rule);
        p.print(5, printedByLine(s.printedAt, s.operatorName));
        endWithBlank(p);
        blankLine(p);
    };
    pagedRows(p, int(s.rows.size()), heading, row, closing);
    return p.endDoc();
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
    const auto heading = [&] {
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
    const auto row = [&](int i) {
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
    const auto closing = [&] {
        p.print(5, rule);
        p.endLine();
        blankLine(p);
    };
    pagedRows(p, int(s.rows.size()), heading, row, closing);
    return p.endDoc();
}

}  // namespace tk::finance
