#pragma once
// The bare sides of lists that both a window's bench and a logic bench time: the same SQL on
// Db::main() with plain QSqlQuery, the rows' cells made by hand (without the running number, which
// the view or the caller adds), and the texts of the totals.
#include "benchdb.h"
#include "core/numbers.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

#include <optional>

namespace bench {

struct BareList {
    QVector<QStringList> rows;
    QStringList totals;
};

// The sales report's sixteen cells of every sale of the days `from` to `to` (each bound its
// midnight), and its eight totals.
inline BareList bareSalesReport(const QDate& from, const QDate& to) {
    QSqlQuery q = queryOrDie(tk::Db::main().handle(),
                             QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"TunaiKredit\", \"JatuhTempo\", \"GrandTotal\", \"Laba\", "
                                            "\"ReturRp\", \"ReturLaba\", \"Pembulatan\", \"DiskonRp\", \"Operator\", \"SalesKode\", "
                                            "\"SalesNama\", \"SalesTelpon\", \"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", "
                                            "\"PelangganTelpon\", \"Keterangan\" FROM \"PenjualanGlobal\" WHERE \"Tanggal\" >= ? AND "
                                            "\"Tanggal\" <= ? ORDER BY \"Faktur\""),
                             {tk::Db::isoText(QDateTime(from, QTime(0, 0))), tk::Db::isoText(QDateTime(to, QTime(0, 0)))}, true);
    auto wholeText = [](const QVariant& v) {
        const QString text = v.isNull() ? QString() : v.toString();
        return text.isEmpty() ? QString() : tk::wholeNumberText(text);
    };
    QVector<QStringList> rows;
    double sums[6] = {};
    const QString two = QStringLiteral("  ");
    const QString dayForm = QStringLiteral("dd-MM-yyyy");
    while (q.next()) {
        QStringList v{q.value(0).toString(), dayOf(q.value(1)).toString(dayForm), q.value(2).toString(),
                      dayOf(q.value(3)).toString(dayForm)};
        for (int c = 0; c < 6; ++c) {
            const QString cell = wholeText(q.value(4 + c));
            sums[c] += tk::leadingNumber(cell);
            v << cell;
        }
        v << q.value(10).toString() << QStringLiteral("  =>")
          << q.value(11).toString() + two + q.value(12).toString() + two + q.value(13).toString()
          << q.value(14).toString() + two + q.value(15).toString() + two + q.value(16).toString() + two + q.value(17).toString()
          << q.value(18).toString();
        rows.append(v);
    }
    QStringList totals;
    for (double s : sums)
        totals << tk::groupDigits(s, u',');
    totals << tk::groupDigits(sums[0] - sums[2], u',') << tk::groupDigits(sums[1] - sums[3], u',');
    return {rows, totals};
}

// The goods list report's nine cells of every goods row (of `category` unless it is empty), and the
// two value totals.
inline BareList bareGoodsReport(const QString& category = QString()) {
    QString sql = QStringLiteral(
        "SELECT \"Kode\", \"Nama\", \"Kategori\", \"Jumlah\", \"Satuan\", \"HargaBeli\", \"HargaJual\" FROM \"MASTERBARANG\"");
    QVariantList params;
    if (!category.isEmpty()) {
        sql += QStringLiteral(" WHERE \"Kategori\" = ?");
        params << category;
    }
    QSqlQuery q = queryOrDie(tk::Db::main().handle(), sql, params, true);
    auto packedNumber = [](const QString& text) {
        QString packed = text;
        packed.remove(u' ').remove(u'\t').remove(u'\n');
        return tk::leadingNumber(packed);
    };
    QVector<QStringList> rows;
    double beli = 0, jual = 0;
    while (q.next()) {
        auto value = [&](int c) -> std::optional<double> {
            const QVariant v = q.value(c);
            if (v.isNull())
                return std::nullopt;
            return packedNumber(v.toString());
        };
        auto cell = [](const std::optional<double>& v) { return v ? tk::plainNumber(*v) : QString(); };
        const auto jumlah = value(3), hb = value(5), hj = value(6);
        const QString tb = jumlah && hb ? tk::plainNumber(*jumlah * *hb) : QString();
        const QString tj = jumlah && hj ? tk::plainNumber(*jumlah * *hj) : QString();
        beli += packedNumber(tb);
        jual += packedNumber(tj);
        rows.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(), cell(jumlah),
                     q.value(4).toString().trimmed(), cell(hb), cell(hj), tb, tj});
    }
    return {rows, {QLocale().toString(tk::roundHalfEven(beli), 'f', 0), QLocale().toString(tk::roundHalfEven(jual), 'f', 0)}};
}

// Runs the program's side and then the bare side in every run of `state`, each timed on its own:
// the rows of both are let go after their timed parts, and both must have made the same cells (the
// program's rows begin with their running numbers, the bare side's do not).
template <class Program, class Bare>
void alternate(benchmark::State& state, const char* path, tk::Engine engine, Program program, Bare bare) {
    qsizetype rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QVector<QStringList> ours = program();
        record(state, key(path, engine, "tirtakas"), t.nsecsElapsed() / 1e9);

        QElapsedTimer b;
        b.start();
        const QVector<QStringList> plain = bare();
        sample(key(path, engine, "bare"), b.nsecsElapsed() / 1e9);
        bool same = ours.size() == plain.size();
        for (qsizetype i = 0; same && i < ours.size(); ++i)
            same = ours[i].value(0) == QString::number(i + 1) && ours[i].mid(1) == plain[i];
        if (!same)
            qFatal("%s: the program made %lld rows, the bare side %lld, or other cells", path,
                   static_cast<long long>(ours.size()), static_cast<long long>(plain.size()));
        rows = ours.size();
    }
    state.counters["rows"] = double(rows);
}

}  // namespace bench
