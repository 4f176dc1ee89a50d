#include "finance/debtsheets.h"

#include "print/pagedrows.h"
#include "print/tabularreport.h"

namespace tk::finance {

namespace {

// The ways a kind's debt sheets have always been written, kept so that each prints as it did.
struct DebtSheetWays {
    bool blanksDrawn = false;      // an empty line holds a blank at column 1, and a line ends with a blank
    bool emptyCellsMove = false;   // an empty text still moves to its column, as the old printer's tab did
    bool headerLineWithoutRow = false;  // the open list's header lines end their line without a 'Header' row too
    bool titleEndsItsLine = false;      // the report's title line is ended before the rule
};

// Prints in a kind's ways.
class Pen {
public:
    Pen(ColumnPrinter& p, const DebtSheetWays& ways) : p_(p), ways_(ways) {}
    void text(int column, const QString& value) const {
        if (ways_.emptyCellsMove)
            tabPrint(p_, column, value);
        else
            p_.print(column, value);
    }
    void emptyLine() const {
        if (ways_.blanksDrawn)
            p_.print(1, QStringLiteral(" "));
        p_.endLine();
    }
    // Ends the line; a line of a row or a heading ends after its last item.
    void lineEnd() const {
        if (ways_.blanksDrawn)
            p_.printHere(QStringLiteral(" "));
        p_.endLine();
    }

private:
    ColumnPrinter& p_;
    const DebtSheetWays& ways_;
};

// Prints the sheet's pages in Verdana of the size, on A4 when asked, and ends the document; a sheet
// without rows prints nothing.
bool printSheet(ColumnPrinter& p, const PagedRows& pages, double fontSize, bool onA4) {
    if (pages.count == 0) {
        p.endDoc();
        return true;
    }
    if (onA4)
        p.requestA4Paper();
    p.setFont(QStringLiteral("Verdana"), fontSize);
    p.setColour(Qt::black);
    p.setBold(false);
    printPagedRows(p, pages);
    return p.endDoc();
}

// The heads at their columns between two rules at `left`.
template <int N>
void headsBetweenRules(ColumnPrinter& p, int left, const QString& rule, const int (&columns)[N], const char* const (&heads)[N]) {
    p.print(left, rule);
    for (int c = 0; c < N; ++c)
        p.print(columns[c], QString::fromLatin1(heads[c]));
    p.print(left, rule);
}

// The top of a report's page: three empty lines, the header lines at column 5 (an empty one keeps its
// line), an empty line and the title in capitals.
void reportTop(ColumnPrinter& p, const Pen& pen, const HeaderLines& header, const QString& title) {
    for (int i = 0; i < 3; ++i)
        pen.emptyLine();
    for (const QString& line : header.headerLines(HeaderLines::Form::Trimmed, 3)) {
        pen.text(5, line);
        p.endLine();
    }
    pen.emptyLine();
    pen.text(5, title.toUpper());
}

// ---------------------------------------------------------------------------------------------
// The open-debt list

struct OpenListKind {
    DebtSheetWays ways;
    QString title, partyCaption;
    const char* heads[9];  // "No." first
    int cells[8];          // the row's cell under each column after "No."
};

const OpenListKind& openListKind(DebtKind kind) {
    static const OpenListKind payable{
        .ways = {.blanksDrawn = true, .headerLineWithoutRow = true},
        .title = QStringLiteral("HUTANG KE SUPLIER YANG BELUM LUNAS"),
        .partyCaption = QStringLiteral("Suplier"),
        .heads = {"No.", "Faktur", "Tanggal", "Jth.Tempo", "Spl.Kode", "Spl.Nama", "HutangAwal", "TelahDibayar", "SisaHutang"},
        .cells = {0, 1, 2, 3, 4, 5, 6, 7},  // Faktur, Tanggal, JatuhTempo, the supplier, the three amounts
    };
    static const OpenListKind receivable{
        .ways = {.emptyCellsMove = true},
        .title = QStringLiteral("PIUTANG PELANGGAN YANG BELUM LUNAS"),
        .partyCaption = QStringLiteral("Pelanggan"),
        .heads = {"No.", "Faktur", "Tanggal", "Jth.Tempo", "Plg.Kode", "Plg.Nama", "PiutangAwal", "TelahDibayar", "SisaPiutang"},
        .cells = {0, 1, 3, 4, 5, 6, 7, 8},  // the list's columns 1, 2 and 4 to 9 (its Tempo is not printed)
    };
    return kind == DebtKind::Payable ? payable : receivable;
}

constexpr int kOpenListColumns[9] = {2, 8, 34, 50, 65, 80, 110, 125, 140};

// ---------------------------------------------------------------------------------------------
// The debt report

struct ReportKind {
    DebtSheetWays ways;
    const char* heads[10];        // "No." first
    const char* totalLabels[3];
};

const ReportKind& reportKind(DebtKind kind) {
    static const ReportKind payable{
        .ways = {.blanksDrawn = true, .titleEndsItsLine = true},
        .heads = {"No.", "Faktur", "Tanggal", "Tempo", "Jth. Tempo", "HutangAwal", "TelahDibayar", "SisaHutang", "Status",
                  "Keterangan"},
        .totalLabels = {"Total Hutang Awal", "Total Telah Dibayar", "Total Sisa Hutang"},
    };
    static const ReportKind receivable{
        .ways = {.emptyCellsMove = true},
        .heads = {"No.", "Faktur", "Tanggal", "Tempo", "Jth. Tempo", "PiutangAwal", "TelahDibayar", "SisaPiutang", "Status",
                  "Keterangan"},
        .totalLabels = {"Total Piutang Awal", "Total Telah Dibayar", "Total Sisa Piutang"},
    };
    return kind == DebtKind::Payable ? payable : receivable;
}

constexpr int kReportColumns[10] = {5, 15, 35, 55, 75, 95, 110, 130, 145, 160};

// ---------------------------------------------------------------------------------------------
// The payment history

struct PaymentHistoryKind {
    DebtSheetWays ways;
    const char* heads[8];          // "No." first
    const char* partyCaptions[4];  // code, name, address, telephone
};

const PaymentHistoryKind& paymentHistoryKind(DebtKind kind) {
    static const PaymentHistoryKind payable{
        .ways = {.blanksDrawn = true},
        .heads = {"No.", "Faktur", "Tanggal", "FakturHutang", "KodeSuplier", "NamaSuplier", "Tunai", "Operator"},
        .partyCaptions = {"Kode Suplier", "Nama Suplier", "Alamat Suplier", "Telp. Suplier"},
    };
    static const PaymentHistoryKind receivable{
        .ways = {.emptyCellsMove = true},
        .heads = {"No.", "Faktur", "Tanggal", "FakturPiutang", "KodePelanggan", "NamaPelanggan", "Tunai", "Operator"},
        .partyCaptions = {"Kode Pelanggan", "Nama Pelanggan", "Alamat Pelanggan", "Telp. Pelanggan"},
    };
    return kind == DebtKind::Payable ? payable : receivable;
}

constexpr int kHistoryColumns[8] = {5, 12, 52, 70, 95, 115, 135, 147};
constexpr int kHistoryNameColumn = 5;  // the party's name, cut to 15 characters
constexpr int kHistoryNameLength = 15;

}  // namespace

bool printOpenDebtList(ColumnPrinter& p, DebtKind debtKind, const OpenDebtListSheet& s) {
    const OpenListKind& kind = openListKind(debtKind);
    const Pen pen(p, kind.ways);
    const QString rule(125, u'_');
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        pen.emptyLine();
        for (const QString& line : header)
            pen.text(2, line);
        if (s.header.present() || kind.ways.headerLineWithoutRow)
            pen.lineEnd();
        pen.emptyLine();
        p.print(2, kind.title);
        pen.lineEnd();
        pen.emptyLine();
        p.print(2, QStringLiteral("MULAI TANGGAL"));
        pen.text(25, s.tgl1);
        p.print(2, QStringLiteral("S/D TANGGAL"));
        pen.text(25, s.tgl2);
        p.print(2, kind.partyCaption);
        p.print(25, s.party.kode + QStringLiteral(" - ") + s.party.nama + QStringLiteral(" - ") + s.party.alamat +
                        QStringLiteral(" - ") + s.party.telpon);
        headsBetweenRules(p, 2, rule, kOpenListColumns, kind.heads);
    };
    pages.row = [&](int i) {
        p.printNumber(2, double(i + 1));
        for (int c = 1; c < 9; ++c)
            pen.text(kOpenListColumns[c], s.rows[i].value(kind.cells[c - 1]));
        pen.lineEnd();
    };
    pages.closing = [&](int) {
        p.print(2, rule);
        p.print(2, QStringLiteral("TOTAL  >>") + QString(90, u'-') + QStringLiteral(">>>>>"));
        for (int t = 0; t < 3; ++t)
            pen.text(kOpenListColumns[6 + t], s.totals.value(t));
        p.print(2, rule);
        p.print(2, printedByLine(s.printedAt, s.operatorName));
    };
    return printSheet(p, pages, 7, false);
}

bool printDebtReport(ColumnPrinter& p, DebtKind debtKind, const DebtReportSheet& s) {
    const ReportKind& kind = reportKind(debtKind);
    const Pen pen(p, kind.ways);
    const QString rule(149, u'_');
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        reportTop(p, pen, s.header, s.title);
        if (kind.ways.titleEndsItsLine)
            p.endLine();
        headsBetweenRules(p, 5, rule, kReportColumns, kind.heads);
    };
    pages.row = [&](int i) {
        p.printNumber(5, double(i + 1));
        for (int c = 1; c < 10; ++c)
            pen.text(kReportColumns[c], s.rows[i].value(c - 1));
        pen.lineEnd();
    };
    pages.closing = [&](int) {
        p.print(5, rule);
        const QString dates[] = {QStringLiteral("MULAI TANGGAL"), QStringLiteral("S/D TANGGAL")};
        const QString days[] = {s.tgl1, s.tgl2};
        for (int t = 0; t < 3; ++t) {
            if (t < 2) {
                p.print(5, dates[t]);
                pen.text(30, days[t]);
            }
            p.print(95, QString::fromLatin1(kind.totalLabels[t]));
            pen.text(120, s.totals.value(t));
        }
        p.print(5, rule);
        p.print(5, printedByLine(s.printedAt, s.operatorName));
        pen.lineEnd();
        pen.emptyLine();
    };
    return printSheet(p, pages, 6, true);
}

bool printDebtPaymentHistory(ColumnPrinter& p, DebtKind debtKind, const DebtPaymentHistorySheet& s) {
    const QString partyLines[4] = {s.party.kode, s.party.nama, s.party.alamat, s.party.telpon};
    const PaymentHistoryKind& kind = paymentHistoryKind(debtKind);
    const Pen pen(p, kind.ways);
    const QString rule(119, u'_');
    const auto info = [&](const QString& caption, const QString& value) {
        p.print(5, caption);
        p.print(24, QStringLiteral(":"));
        pen.text(26, value);
    };
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        reportTop(p, pen, s.header, s.title);
        info(QStringLiteral("Periode"), s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        for (int i = 0; i < 4; ++i)
            info(QString::fromLatin1(kind.partyCaptions[i]), partyLines[i]);
        headsBetweenRules(p, 5, rule, kHistoryColumns, kind.heads);
    };
    pages.row = [&](int i) {
        p.printNumber(5, double(i + 1));
        for (int c = 1; c < 8; ++c) {
            const QString cell = s.rows[i].value(c - 1);
            pen.text(kHistoryColumns[c], c == kHistoryNameColumn ? cell.trimmed().left(kHistoryNameLength) : cell);
        }
        pen.lineEnd();
    };
    pages.closing = [&](int) {
        p.print(5, rule);
        p.endLine();
        pen.emptyLine();
    };
    return printSheet(p, pages, 7, true);
}

}  // namespace tk::finance
