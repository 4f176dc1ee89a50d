#include "finance/receivableprints.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "core/words.h"
#include "finance/paymentnote.h"
#include "print/tabularreport.h"

#include <algorithm>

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

void printPages(ColumnPrinter& p, qsizetype rows, int perPage, const std::function<void(qsizetype, qsizetype)>& page) {
    for (qsizetype first = 0; first < rows; first += perPage) {
        if (first > 0)
            p.newPage();
        page(first, std::min<qsizetype>(first + perPage, rows));
    }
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
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.setFont(QStringLiteral("Verdana"), 7);
    p.setColour(Qt::black);
    p.setBold(false);
    const QString rule(125, u'_');
    static const QVector<QPair<int, QString>> heads = {
        {2, QStringLiteral("No.")},          {8, QStringLiteral("Faktur")},        {34, QStringLiteral("Tanggal")},
        {50, QStringLiteral("Jth.Tempo")},   {65, QStringLiteral("Plg.Kode")},     {80, QStringLiteral("Plg.Nama")},
        {110, QStringLiteral("PiutangAwal")}, {125, QStringLiteral("TelahDibayar")}, {140, QStringLiteral("SisaPiutang")}};
    static const int cells[] = {0, 1, 3, 4, 5, 6, 7, 8};  // list columns 1, 2, 4, 5, 6, 7, 8, 9
    const QString totalLine = QStringLiteral("TOTAL  >>") + QString(90, u'-') + QStringLiteral(">>>>>");
    printPages(p, s.rows.size(), 60, [&](qsizetype first, qsizetype end) {
        p.endLine();
        for (const QString& h : s.header.headerLines(HeaderLines::Form::Trimmed, 3))
            tabPrint(p, 2, h);
        if (s.header.present())
            p.endLine();
        p.endLine();
        p.print(2, QStringLiteral("PIUTANG PELANGGAN YANG BELUM LUNAS"));
        p.endLine();
        p.endLine();
        p.print(2, QStringLiteral("MULAI TANGGAL"));
        tabPrint(p, 25, s.tgl1);
        p.print(2, QStringLiteral("S/D TANGGAL"));
        tabPrint(p, 25, s.tgl2);
        p.print(2, QStringLiteral("Pelanggan"));
        p.print(25, s.pelangganKode + QStringLiteral(" - ") + s.pelangganNama + QStringLiteral(" - ") + s.pelangganAlamat +
                        QStringLiteral(" - ") + s.pelangganTelpon);
        p.print(2, rule);
        for (const auto& h : heads)
            p.print(h.first, h.second);
        p.print(2, rule);
        for (qsizetype i = first; i < end; ++i) {
            p.printNumber(2, double(i + 1));
            for (int k = 0; k < 8; ++k)
                tabPrint(p, heads[k + 1].first, s.rows[i].value(cells[k]));
        }
        p.print(2, rule);
        p.print(2, totalLine);
        tabPrint(p, 110, s.totalAwal);
        tabPrint(p, 125, s.totalDibayar);
        tabPrint(p, 140, s.totalSisa);
        p.print(2, rule);
        p.print(2, printedByLine(s.printedAt, s.operatorName));
    });
    return p.endDoc();
}

bool printReceivableReport(ColumnPrinter& p, const ReceivableReportSnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.requestA4Paper();
    p.setFont(QStringLiteral("Verdana"), 6);
    p.setColour(Qt::black);
    p.setBold(false);
    const QString rule(149, u'_');
    static const QVector<QPair<int, QString>> heads = {
        {5, QStringLiteral("No.")},           {15, QStringLiteral("Faktur")},        {35, QStringLiteral("Tanggal")},
        {55, QStringLiteral("Tempo")},        {75, QStringLiteral("Jth. Tempo")},    {95, QStringLiteral("PiutangAwal")},
        {110, QStringLiteral("TelahDibayar")}, {130, QStringLiteral("SisaPiutang")}, {145, QStringLiteral("Status")},
        {160, QStringLiteral("Keterangan")}};
    printPages(p, s.rows.size(), 60, [&](qsizetype first, qsizetype end) {
        for (int i = 0; i < 3; ++i)
            p.endLine();
        headerOnOwnLines(p, s.header, 5);
        p.endLine();
        tabPrint(p, 5, s.title.toUpper());
        p.print(5, rule);
        for (const auto& h : heads)
            p.print(h.first, h.second);
        p.print(5, rule);
        for (qsizetype i = first; i < end; ++i) {
            p.printNumber(5, double(i + 1));
            for (int k = 1; k < heads.size(); ++k)
                tabPrint(p, heads[k].first, s.rows[i].value(k - 1));
        }
        p.print(5, rule);
        p.print(5, QStringLiteral("MULAI TANGGAL"));
        tabPrint(p, 30, s.tgl1);
        p.print(95, QStringLiteral("Total Piutang Awal"));
        tabPrint(p, 120, s.totalAwal);
        p.print(5, QStringLiteral("S/D TANGGAL"));
        tabPrint(p, 30, s.tgl2);
        p.print(95, QStringLiteral("Total Telah Dibayar"));
        tabPrint(p, 120, s.totalDibayar);
        p.print(95, QStringLiteral("Total Sisa Piutang"));
        tabPrint(p, 120, s.totalSisa);
        p.print(5, rule);
        p.print(5, printedByLine(s.printedAt, s.operatorName));
        p.endLine();
        p.endLine();
    });
    return p.endDoc();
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
    printPages(p, s.rows.size(), 60, [&](qsizetype first, qsizetype end) {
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
        for (qsizetype i = first; i < end; ++i) {
            const QStringList& c = s.rows[i];
            p.printNumber(5, double(i + 1));
            for (int k = 1; k < heads.size(); ++k) {
                const QString cell = k == 5 ? c.value(4).trimmed().left(15) : c.value(k - 1);
                tabPrint(p, heads[k].first, cell);
            }
        }
        p.print(5, rule);
        p.endLine();
        p.endLine();
    });
    return p.endDoc();
}

}  // namespace tk::finance
