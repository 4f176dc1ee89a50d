#include "db/catalogue.h"

#include "core/numbers.h"

#include <QHash>

namespace tk {

const QStringList& rightsOfSettingsHolders() {
    static const QStringList columns = {
        QStringLiteral("TagihanC"),      QStringLiteral("barang"),      QStringLiteral("BarangA"),
        QStringLiteral("BarangB"),       QStringLiteral("BarangC"),     QStringLiteral("PoinTransaksi"),
        QStringLiteral("PoinHadiah"),    QStringLiteral("PoinHadiahA"), QStringLiteral("PoinHadiahB"),
        QStringLiteral("PoinHadiahC"),   QStringLiteral("PoinKonversi"), QStringLiteral("Katalog"),
        QStringLiteral("Laporan40"),     QStringLiteral("Laporan41"),   QStringLiteral("Laporan42"),
        QStringLiteral("Laporan43"),     QStringLiteral("Laporan44"),   QStringLiteral("Laporan45"),
        QStringLiteral("Laporan46"),     QStringLiteral("Laporan47"),   QStringLiteral("Laporan48"),
    };
    return columns;
}

const ColumnDef* TableDef::column(const QString& columnName) const {
    for (const ColumnDef& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList TableDef::columnNames() const {
    QStringList names;
    names.reserve(columns.size());
    for (const ColumnDef& c : columns)
        names << c.name;
    return names;
}

bool fitsColumn(const QString& table, const QString& column, const QString& text) {
    if (characterCount(text) <= kTextColumnLength)
        return true;
    const TableDef* t = findTable(table);
    const ColumnDef* c = t ? t->column(column) : nullptr;
    return !c || c->type != ColumnType::Text;
}

QString tooLongText(const QString& caption) {
    return caption + QStringLiteral(" paling panjang %1 huruf ").arg(kTextColumnLength);
}

const QStringList& programColumns() {
    static const QStringList columns = {QStringLiteral("PostingKey"), QStringLiteral("CancelledAt")};
    return columns;
}

const QString& cancelledRowNote() {
    static const QString note = QStringLiteral("Transaksi dibatalkan (dihapus)");
    return note;
}

const TableDef* findTable(const QString& name) {
    static const QHash<QString, const TableDef*> byName = [] {
        QHash<QString, const TableDef*> h;
        for (const TableDef& t : catalogue())
            h.insert(t.name.toLower(), &t);
        return h;
    }();
    return byName.value(name.trimmed().toLower(), nullptr);
}

QString canonicalTable(const QString& name) {
    const TableDef* t = findTable(name);
    return t ? t->name : QString();
}

}  // namespace tk
