#include "finance/debtsheets.h"

#include "finance/receivableprints.h"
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

void startFont(ColumnPrinter& p, double size) {
    p.setFont(QStringLiteral("Verdana"), size);
    p.setColour(Qt::black);
    p.setBold(false);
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

}  // namespace

bool printOpenDebtList(ColumnPrinter& p, DebtKind debtKind, const OpenDebtListSheet& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    const OpenListKind& kind = openListKind(debtKind);
    const Pen pen(p, kind.ways);
    startFont(p, 7);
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
        p.print(25, s.party);
        p.print(2, rule);
        for (int c = 0; c < 9; ++c)
            p.print(kOpenListColumns[c], QString::fromLatin1(kind.heads[c]));
        p.print(2, rule);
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
    printPagedRows(p, pages);
    return p.endDoc();
}

bool printDebtReport(ColumnPrinter& p, DebtKind debtKind, const DebtReportSheet& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    const ReportKind& kind = reportKind(debtKind);
    const Pen pen(p, kind.ways);
    p.requestA4Paper();
    startFont(p, 6);
    const QString rule(149, u'_');
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        for (int i = 0; i < 3; ++i)
            pen.emptyLine();
        for (const QString& line : header) {  // an empty one keeps its line
            pen.text(5, line);
            p.endLine();
        }
        pen.emptyLine();
        pen.text(5, s.title.toUpper());
        if (kind.ways.titleEndsItsLine)
            p.endLine();
        p.print(5, rule);
        for (int c = 0; c < 10; ++c)
            p.print(kReportColumns[c], QString::fromLatin1(kind.heads[c]));
        p.print(5, rule);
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
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::finance
