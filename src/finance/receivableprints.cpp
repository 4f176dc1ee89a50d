#include "finance/receivableprints.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "core/words.h"
#include "finance/debtsheets.h"
#include "finance/paymentnote.h"
#include "print/pagedrows.h"

namespace tk::finance {

QString periodText(const QDate& date) {
    return englishDate(date, QStringLiteral("dd MMMM yyyy"));
}

void tabPrint(ColumnPrinter& p, int column, const QString& text) {
    if (text.isEmpty())
        p.moveTo(column);
    else
        p.print(column, text);
}

namespace {

// The header lines, each on a line of its own at `column`, when the settings row exists.
void headerOnOwnLines(ColumnPrinter& p, const HeaderLines& header, int column) {
    for (const QString& line : header.headerLines(HeaderLines::Form::Trimmed, 3)) {
        tabPrint(p, column, line);
        p.endLine();
    }
}

}  // namespace

bool printReceivablePaymentNote(ColumnPrinter& p, const ReceivablePaymentNote& n) {
    PaymentNoteLines note;
    note.header = n.header;
    note.fontSize = n.fontSize;
    note.title = QStringLiteral("NOTA BAYAR PIUTANG");
    note.number = n.nomor;
    note.tanggal = englishDate(n.tanggal, QStringLiteral("dd-MMMM-yyyy"));
    note.debtCaption = QStringLiteral("Faktur Piutang");
    note.codeCaption = QStringLiteral("Kode Pelanggan");
    note.nameCaption = QStringLiteral("Nama Pelanggan");
    note.awalCaption = QStringLiteral("Piutang Awal");
    note.sisaCaption = QStringLiteral("Sisa Piutang");
    note.faktur = n.faktur;
    note.partyKode = n.pelangganKode;
    note.partyNama = n.pelangganNama;
    note.awal = groupedTotalOf(n.piutangAwal);
    note.dibayar = groupedTotalOf(n.piutangDibayar);
    note.tunai = groupedTotalOf(n.tunai);
    note.terbilang = Terbilang(leadingNumber(n.tunai));
    note.sisa = groupedTotalOf(n.piutangBaru);
    note.operatorName = n.operatorName;
    note.emptyTopLinesKeepTheirLine = true;
    return printPaymentNote(p, note);
}

bool printOpenReceivables(ColumnPrinter& p, const OpenReceivablesSnapshot& s) {
    return printOpenDebtList(p, DebtKind::Receivable,
                             {.header = s.header,
                              .tgl1 = s.tgl1,
                              .tgl2 = s.tgl2,
                              .party = s.pelangganKode + QStringLiteral(" - ") + s.pelangganNama + QStringLiteral(" - ") +
                                       s.pelangganAlamat + QStringLiteral(" - ") + s.pelangganTelpon,
                              .rows = s.rows,
                              .totals = {s.totalAwal, s.totalDibayar, s.totalSisa},
                              .operatorName = s.operatorName,
                              .printedAt = s.printedAt});
}

bool printReceivableReport(ColumnPrinter& p, const ReceivableReportSnapshot& s) {
    return printDebtReport(p, DebtKind::Receivable,
                           {.header = s.header,
                            .title = s.title,
                            .tgl1 = s.tgl1,
                            .tgl2 = s.tgl2,
                            .rows = s.rows,
                            .totals = {s.totalAwal, s.totalDibayar, s.totalSisa},
                            .operatorName = s.operatorName,
                            .printedAt = s.printedAt});
}

bool printPaymentHistory(ColumnPrinter& p, const PaymentHistorySnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.requestA4Paper();
    p.setFontName(QStringLiteral("Verdana"));
    p.setColour(Qt::black);
    p.setFontSize(7);
    p.setBold(false);
    const QString rule(119, u'_');
    static const QVector<QPair<int, QString>> heads = {
        {5, QStringLiteral("No.")},            {12, QStringLiteral("Faktur")},         {52, QStringLiteral("Tanggal")},
        {70, QStringLiteral("FakturPiutang")}, {95, QStringLiteral("KodePelanggan")}, {115, QStringLiteral("NamaPelanggan")},
        {135, QStringLiteral("Tunai")},        {147, QStringLiteral("Operator")}};
    const auto info = [&p](const QString& caption, const QString& value) {
        p.print(5, caption);
        p.print(24, QStringLiteral(":"));
        tabPrint(p, 26, value);
    };
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        for (int i = 0; i < 3; ++i)
            p.endLine();
        headerOnOwnLines(p, s.header, 5);
        p.endLine();
        tabPrint(p, 5, s.title.toUpper());
        info(QStringLiteral("Periode"), s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        info(QStringLiteral("Kode Pelanggan"), s.pelangganKode);
        info(QStringLiteral("Nama Pelanggan"), s.pelangganNama);
        info(QStringLiteral("Alamat Pelanggan"), s.pelangganAlamat);
        info(QStringLiteral("Telp. Pelanggan"), s.pelangganTelpon);
        p.print(5, rule);
        for (const auto& h : heads)
            p.print(h.first, h.second);
        p.print(5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& c = s.rows[i];
        p.printNumber(5, double(i + 1));
        for (int k = 1; k < heads.size(); ++k) {
            const QString cell = k == 5 ? c.value(4).trimmed().left(15) : c.value(k - 1);
            tabPrint(p, heads[k].first, cell);
        }
    };
    pages.closing = [&](int) {
        p.print(5, rule);
        p.endLine();
        p.endLine();
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::finance
