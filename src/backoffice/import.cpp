/*
 * Reads a sheet into rows of text for one kind of record and stores those rows in the kind's
 * table. Nearly everything is steered by importDesign(): the template's headings, the matching of
 * sheet columns, the conversion of values, the table and the end message. importListOf() turns
 * visited sheet rows into an ImportList, whose rows and faults run in parallel, and importRows()
 * walks both and decides row by row between storing and refusing. A refused row does not stop
 * those after it; its reason travels in the ImportOutcome to importEndMessage().
 */
#include "backoffice/import.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/keyedrecords.h"
#include "db/records.h"
#include "io/userfiles.h"

namespace tk {

namespace {

// The refused rows that the end message names one by one.
constexpr int kNamedRefusals = 30;

// One name serves as heading, list heading and table column; the name looked for in the sheet
// differs only where it is given. The last figure is the width of the list column in twips.
ImportField text(const QString& name, ImportValue value = ImportValue::Text, const QString& sheetColumn = QString()) {
    return {name, name, sheetColumn.isEmpty() ? name : sheetColumn, name, value, 1500};
}

// Shared by Suplier, Dokter and Sales: a field added or moved here changes the template, the list
// and the stored record of all three.
QVector<ImportField> partyFields() {
    return {text(QStringLiteral("Kode")),     text(QStringLiteral("Nama")),   text(QStringLiteral("Alamat")),
            text(QStringLiteral("Telpon")),   text(QStringLiteral("Email")),  text(QStringLiteral("Kontak")),
            text(QStringLiteral("Rekening")),
            text(QStringLiteral("Keterangan"), ImportValue::Text, QStringLiteral("keterangan"))};
}

// A cell with a fault counts although its text is empty, so its row is refused with a reason
// instead of vanishing. Blanks count too, since the text is not trimmed.
bool holdsValue(const ReadRow& row) {
    for (const auto& cell : row.cells)
        if (!cellText(cell.second).isEmpty() || !cellFault(cell.second).isEmpty())
            return true;
    return false;
}

// The refusal of a row whose code is taken (keyHolderCode()): the stored code named when it is not the
// sheet's ("Kode sudah ada: 0031 " for a code stored with a blank, "Kode sudah ada: CAFÉ" beside
// "CAFE" on the server, whose key takes both as one).
QString duplicateImportText(const QString& kode, const QString& stored) {
    const QString plain = QStringLiteral("Kode sudah ada");
    return stored.isEmpty() || equalCodes(stored, kode) ? plain : plain + QStringLiteral(": ") + stored;
}

// The import list of the rows that `read` hands over in the order of their numbers, the first of
// the sheet (row 0) naming the columns: only the cells of the member's columns are kept.
ImportList importListOf(ImportKind kind, const std::function<void(const ReadRowVisitor&)>& read) {
    const ImportDesign& d = importDesign(kind);
    // For each field of the design the sheet column that holds it, or -1 while none is found. The
    // sheet may therefore have its columns in any order and others between them.
    QVector<int> at(d.fields.size(), -1);
    ImportList out;
    read([&](const ReadRow& row) {
        // Row numbers start at 0, so the last row visited gives the count, heading and empty rows
        // included.
        out.sheetRows = row.row + 1;
        if (row.row == 0) {
            for (int f = 0; f < d.fields.size(); ++f)
                for (const auto& [c, cell] : row.cells)
                    if (at[f] < 0 && cellText(cell).trimmed().compare(d.fields[f].sheetColumn, Qt::CaseInsensitive) == 0)
                        at[f] = c;
            return;
        }
        // Skipped rows make the list's numbering differ from the sheet's: with a blank row between
        // two filled ones, the second filled row is row 2 of the list. Every cell of the row is
        // looked at, so a value in a column the kind does not use keeps the row, with empty
        // fields.
        if (!holdsValue(row))
            return;
        QStringList list;
        QString fault;
        list.reserve(d.fields.size());
        for (int f = 0; f < d.fields.size(); ++f) {
            const QVariant cell = at[f] < 0 ? QVariant() : row.value(at[f]);
            const QString reason = cellFault(cell);
            // The first faulty field in the design's order gives the row's reason; the later ones
            // are not named.
            if (fault.isEmpty() && !reason.isEmpty())
                fault = d.fields[f].heading + QStringLiteral(": ") + reason;
            list.append(cellText(cell));
        }
        out.rows.append(list);
        // Appended for every row, empty when nothing is wrong, so that faults and rows keep the
        // same index; importRows() relies on that.
        out.faults.append(fault);
    });
    return out;
}

// The text a cell is stored as; a number field's figure, read once, is also handed back.
QString storedValue(const ImportField& field, const QString& cell, double& figure) {
    switch (field.value) {
    case ImportValue::TrimmedText:
        return cell.trimmed();
    case ImportValue::Number:
        figure = importedNumber(cell);
        return plainNumber(figure);
    case ImportValue::Text:
        break;
    }
    return cell;
}

}  // namespace

ImportRows::ImportRows(const QVector<QStringList>& rows) {
    for (const QStringList& row : rows)
        append(row);
}

// ends_ holds for each row the position just after its last character. The rows {"A", "B"} and
// {"CD", ""} are 4 characters each with their NULs, so ends_ is 4, 8 and row 1 spans 4 to 8. The
// view points into text_ and must not be kept across an append(); the row must exist.
QStringView ImportRows::rowText(qsizetype row) const {
    const qsizetype from = row == 0 ? 0 : ends_[row - 1];
    return QStringView(text_).mid(from, ends_[row] - from);
}

namespace {
// The first character of a field kept apart from the row's text.
constexpr QChar kKeptApart(0xFFFF);
}  // namespace

// Undoes what append() wrote: the mark followed by "12" stands for longs_[12], anything else is
// the field itself.
QString ImportRows::field(QStringView text) const {
    if (!text.startsWith(kKeptApart))
        return text.toString();
    return longs_.value(text.mid(1).toLongLong());
}

QStringList ImportRows::at(qsizetype row) const {
    QStringList out;
    const QStringView text = rowText(row);
    qsizetype from = 0;
    // Every field ends with a NUL, the last one too, so a row has as many fields as NULs and an
    // empty field is not lost.
    for (qsizetype end = text.indexOf(QChar(u'\0')); end >= 0; end = text.indexOf(QChar(u'\0'), from)) {
        out.append(field(text.mid(from, end - from)));
        from = end + 1;
    }
    return out;
}

// Finds one field without building the whole row, which importRows() needs for each field of each
// row. A row shorter than asked gives an empty string.
QString ImportRows::cell(qsizetype row, int field) const {
    const QStringView text = rowText(row);
    qsizetype from = 0;
    for (int f = 0; f < field; ++f) {
        // A search that finds nothing gives -1, which the added 1 turns into 0, a position no
        // later field can start at.
        from = text.indexOf(QChar(u'\0'), from) + 1;
        if (from == 0)
            return QString();
    }
    const qsizetype end = text.indexOf(QChar(u'\0'), from);
    // The parameter hides the member function of the same name, hence the explicit this.
    return end < 0 ? QString() : this->field(text.mid(from, end - from));
}

// Packs the row onto the end of text_. No field may hold a NUL: it would be read as the field's
// end and push the following fields one place on, so the callers clear such texts first.
void ImportRows::append(const QStringList& fields) {
    for (const QString& field : fields) {
        // A short field that begins with the mark is kept apart as well, otherwise field() would
        // read it as a reference.
        if (field.size() > kLongText || field.startsWith(kKeptApart)) {
            // Looked up by the address of the characters, not by their content, so a long text
            // shared by many cells is stored once without being compared. The length must agree as
            // well; an equal text at another address is stored again.
            qsizetype at = longAt_.value(field.constData(), -1);
            if (at < 0 || longs_[at].size() != field.size()) {
                at = longs_.size();
                longs_.append(field);  // shares the field's characters, which keep its place in longAt_
                longAt_.insert(longs_.last().constData(), at);
            }
            text_ += kKeptApart;
            text_ += QString::number(at);
        } else {
            text_ += field;
        }
        text_ += QChar(u'\0');
    }
    // Noted after the fields, so a row without fields repeats the end before it and reads back as
    // empty.
    ends_.append(text_.size());
}

QVector<QStringList> ImportRows::toList() const {
    QVector<QStringList> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

const ImportDesign& importDesign(ImportKind kind) {
    // Each kind's design stands under its own case, and every kind has one: a kind added without its
    // design stops the build, and the kinds' order does not matter.
    const auto trimmed = ImportValue::TrimmedText;
    const auto number = ImportValue::Number;
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
    switch (kind) {
    case ImportKind::Barang: {
        // Built on first use and kept for the program's life, like the other designs, so callers
        // may hold the reference. Goods are the one kind whose texts are trimmed and whose import
        // leaves the pointer alone.
        static const ImportDesign d{
            .kind = ImportKind::Barang,
            .form = QStringLiteral("FfImport1"),
            .title = QStringLiteral("IMPORT DATA BARANG"),
            .table = QStringLiteral("MASTERBARANG"),
            .addRight = QStringLiteral("BarangA"),
            .stem = QStringLiteral("Template Barang"),
            .fields = {text(QStringLiteral("Kode"), trimmed), text(QStringLiteral("Nama"), trimmed),
                       text(QStringLiteral("Deskripsi"), trimmed), text(QStringLiteral("Kategori"), trimmed),
                       text(QStringLiteral("Satuan"), trimmed, QStringLiteral("satuan")), text(QStringLiteral("HargaBeli"), number),
                       text(QStringLiteral("HargaJual"), number), text(QStringLiteral("Jumlah"), number)},
            .endMessage = QStringLiteral("Imported    "),
            .busyImport = false};
        return d;
    }
    case ImportKind::Suplier: {
        static const ImportDesign d{.kind = ImportKind::Suplier,
                                    .form = QStringLiteral("FfImportSuplier"),
                                    .title = QStringLiteral("IMPORT DATA SUPLIER"),
                                    .table = QStringLiteral("MASTERSUPLIER"),
                                    .addRight = QStringLiteral("SuplierA"),
                                    .stem = QStringLiteral("Template Suplier"),
                                    .fields = partyFields(),
                                    .endMessage = QStringLiteral("Imported  "),
                                    .busyImport = true};
        return d;
    }
    case ImportKind::Pelanggan: {
        static const ImportDesign d{
            .kind = ImportKind::Pelanggan,
            .form = QStringLiteral("FfImportPelanggan"),
            .title = QStringLiteral("IMPORT DATA PELANGGAN"),
            .table = QStringLiteral("MASTERPELANGGAN"),
            .addRight = QStringLiteral("PelangganA"),
            .stem = QStringLiteral("Template Pelanggan"),
            .fields = {text(QStringLiteral("Kode")), text(QStringLiteral("Nama")), text(QStringLiteral("Alamat")),
                       text(QStringLiteral("Telpon")), text(QStringLiteral("DiskonPerUnit")), text(QStringLiteral("DiskonPerFaktur")),
                       text(QStringLiteral("Keterangan"), ImportValue::Text, QStringLiteral("keterangan")),
                       text(QStringLiteral("RatingTransaksi"), number), text(QStringLiteral("RatingAkumulasi"), number)},
            .endMessage = QStringLiteral("Imported     "),
            .busyImport = true};
        return d;
    }
    case ImportKind::Dokter: {
        static const ImportDesign d{.kind = ImportKind::Dokter,
                                    .form = QStringLiteral("FfImportDokter"),
                                    .title = QStringLiteral("IMPORT DATA DOKTER"),
                                    .table = QStringLiteral("MASTERDOKTER"),
                                    .addRight = QStringLiteral("DokterA"),
                                    .stem = QStringLiteral("Template Dokter"),
                                    .fields = partyFields(),
                                    .endMessage = QStringLiteral("Imported  "),
                                    .busyImport = true};
        return d;
    }
    case ImportKind::Etiket: {
        // Only the list shows the longer heading, in a column five times the usual 1500. The
        // template and the search in the sheet keep "Nama", so a filled template is still
        // recognised.
        static const ImportDesign d = [] {
            ImportField labelText = text(QStringLiteral("Nama"));
            labelText.listHeading = QStringLiteral("Nama atau isi etiket");
            labelText.widthTwips = 7500;
            return ImportDesign{.kind = ImportKind::Etiket,
                                .form = QStringLiteral("FfImportEtiket"),
                                .title = QStringLiteral("IMPORT DATA ETIKET"),
                                .table = QStringLiteral("MASTERETIKET"),
                                .addRight = QStringLiteral("EtiketA"),
                                .stem = QStringLiteral("Template Etiket"),
                                .fields = {text(QStringLiteral("Kode")), labelText},
                                .endMessage = QStringLiteral("Imported  "),
                                .busyImport = true};
        }();
        return d;
    }
    case ImportKind::Sales: {
        static const ImportDesign d{.kind = ImportKind::Sales,
                                    .form = QStringLiteral("FfImportSales"),
                                    .title = QStringLiteral("IMPORT DATA SALES"),
                                    .table = QStringLiteral("MASTERSALES"),
                                    .addRight = QStringLiteral("SalesA"),
                                    .stem = QStringLiteral("Template Sales"),
                                    .fields = partyFields(),
                                    .endMessage = QStringLiteral("Imported  "),
                                    .busyImport = true};
        return d;
    }
    // Named because the switch must cover every enumerator; a default label would silence the
    // warning that stops the build for a kind without a design.
    case ImportKind::Count:  // no kind
        break;
    }
#pragma GCC diagnostic pop
    qFatal("no import kind %d", static_cast<int>(kind));  // a value outside the enum
}

const QList<ImportKind>& importKinds() {
    static const QList<ImportKind> kinds = [] {
        QList<ImportKind> all;
        // Relies on the kinds being numbered from 0 without gaps and on Count standing after them;
        // a gap would put a value without a design in the list, which ends in qFatal().
        for (int k = 0; k < static_cast<int>(ImportKind::Count); ++k)
            all.append(static_cast<ImportKind>(k));
        return all;
    }();
    return kinds;
}

// Writes the headings, while reading looks for sheetColumn. The two may differ in case only, as
// "Satuan" and "satuan" do, or a filled template would lose that column.
Sheet importTemplate(ImportKind kind) {
    Sheet sheet;
    for (const ImportField& f : importDesign(kind).fields)
        sheet.header.append(f.heading);
    return sheet;
}

QString saveImportTemplate(ImportKind kind, const QDateTime& moment) {
    return saveSpreadsheet(importDesign(kind).stem, importTemplate(kind), moment);
}

QString templateMessage(const QString& path) { return QStringLiteral("Template telah dibuat di ") + path; }

// The text shown in the list and handed to the import. An invalid value, which importListOf() uses
// for a missing column, gives an empty string.
QString cellText(const QVariant& cell) {
    switch (cell.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Bool:
        return cell.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Whole and broken figures take the same way, so a number reads alike whichever type the
        // cell came as.
        return plainNumber(cell.toDouble());
    default:
        // A faulty cell gives no text; its reason goes separately into the row's fault.
        return cellFault(cell).isEmpty() ? cell.toString() : QString();
    }
}

// Blanks, tabs and line feeds are dropped even between digits, so "12 500" is read as "12500". Any
// other character stays for leadingNumber() to deal with.
double importedNumber(const QString& text) {
    QString packed;
    packed.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            packed.append(c);
    return leadingNumber(packed);
}

ImportList importList(ImportKind kind, const SheetCells& cells, int declaredRows, int recordedRows) {
    ImportList out = importListOf(kind, [&](const ReadRowVisitor& visit) { visitRows(cells, visit); });
    // The cells are already in memory, so their number replaces the count made while visiting,
    // unless more rows were recorded.
    out.sheetRows = std::max(int(cells.size()), recordedRows);
    out.declaredRows = declaredRows;
    return out;
}

QVector<QStringList> importListRows(ImportKind kind, const SheetCells& cells) { return importList(kind, cells).rows.toList(); }

namespace {

// The sheet is looked up by name in the file as it is now. If it is gone since the names were
// listed, the UserFileError reaches the wizard's withFile(), which shows it.
int importSheetIndex(const QString& path, const QString& sheet) {
    const int index = int(spreadsheetSheetNames(path).indexOf(sheet));
    if (index < 0)
        throw UserFileError(QStringLiteral("File Excel tidak dapat dibaca"),
                            path + QStringLiteral(": lembar \"") + sheet + QStringLiteral("\" tidak ada"));
    return index;
}

}  // namespace

SheetCells readImportSheet(const QString& path, const QString& sheet, int* declaredRows, int* recordedRows) {
    return readSpreadsheet(path, importSheetIndex(path, sheet), declaredRows, recordedRows);
}

// Visits the rows straight from the file, without gathering the sheet's cells first. Both counts
// are read only after the visit, when the reader has had its chance to set them.
ImportList readImportList(ImportKind kind, const QString& path, const QString& sheet) {
    const int index = importSheetIndex(path, sheet);
    // Stays -1 when the reader sets no number; importEndMessage() then finds it no larger than the
    // rows read and says nothing about it.
    int declared = -1;
    int recorded = 0;
    ImportList out = importListOf(
        kind, [&](const ReadRowVisitor& visit) { readSpreadsheetRows(path, index, visit, &declared, &recorded); });
    out.declaredRows = declared;
    out.sheetRows = std::max(out.sheetRows, recorded);
    return out;
}

// For rows that come as plain lists: builds the ImportList with its faults and hands it to the
// other overload.
ImportOutcome importRows(Db& db, ImportKind kind, const QVector<QStringList>& rows) {
    // A field whose text holds a NUL refuses its row, as a sheet's cell holding one does.
    const ImportDesign& d = importDesign(kind);
    ImportList list;
    for (QStringList row : rows) {
        QString fault;
        for (int f = 0; f < row.size(); ++f) {
            if (!row[f].contains(QChar(u'\0')))
                continue;
            if (fault.isEmpty())
                fault = d.fields.value(f).heading + QStringLiteral(": ") + cellFault(textCell(row[f]));
            // Cleared because a NUL would end the field early inside ImportRows; the fault already
            // noted still refuses the row.
            row[f].clear();
        }
        list.rows.append(row);
        list.faults.append(fault);
    }
    return importRows(db, kind, list);
}

// Handles each row on its own: converts its fields, looks for a reason to refuse it, and only
// without one goes to the database. Row numbers in the outcome count from 1 in the list, not in
// the sheet.
ImportOutcome importRows(Db& db, ImportKind kind, const ImportList& list, const ImportProgress& progress) {
    const ImportRows& rows = list.rows;
    const ImportDesign& d = importDesign(kind);
    const TableDef* table = findTable(d.table);
    ImportOutcome outcome;
    outcome.sheetRows = list.sheetRows;
    outcome.declaredRows = list.declaredRows;
    // Whether each field's column is a text column, whose length is bounded.
    QVector<bool> textColumn;
    for (const ImportField& field : d.fields) {
        // A table or column that is not found counts as no text column, so its length is not
        // checked here.
        const ColumnDef* column = table ? table->column(field.column) : nullptr;
        textColumn.append(column && column->type == ColumnType::Text);
    }
    for (int i = 0; i < rows.size(); ++i) {
        ColumnValues values;
        values.reserve(d.fields.size());
        QString refusal;
        // All fields are gone through even after a refusal, because the row's Kode is needed for
        // the report.
        for (int f = 0; f < d.fields.size(); ++f) {
            const ImportField& field = d.fields[f];
            double figure = 0;
            const QString value = storedValue(field, rows.cell(i, f), figure);
            // A figure no posting could use is refused as the postings refuse it, before its text is measured.
            if (refusal.isEmpty() && field.value == ImportValue::Number)
                refusal = figureProblem({{field.heading, figure}});
            // Measures the text that would be stored, so blanks trimmed from a goods name do not
            // count towards the limit.
            if (refusal.isEmpty() && textColumn[f] && characterCount(value) > kTextColumnLength)
                refusal = field.heading + QStringLiteral(" lebih dari %1 huruf").arg(kTextColumnLength);
            values.append({field.column, value});
        }
        const QString kode = valueOf(values, QStringLiteral("Kode"));
        // Later reasons replace earlier ones: a row with a name too long and no code reports "Kode
        // kosong", and if one of its cells is faulty as well, that fault. Among the field checks
        // above, the first one found stays.
        if (kode.trimmed().isEmpty())
            refusal = QStringLiteral("Kode kosong");
        // A field that cannot be taken is the reason, whatever the others hold.
        if (!list.faults.value(i).isEmpty())
            refusal = list.faults[i];
        if (refusal.isEmpty()) {
            try {
                QString holder;
                // The code is compared in the form in which it is written, so the holder is named
                // only when it really differs from that.
                if (insertKeyedRecord(db, d.table, values, &holder) == SaveResult::Duplicate)
                    refusal = duplicateImportText(codeToWrite(kode), holder);
            } catch (const DbError& e) {
                refusal = e.text();
            }
        }
        if (refusal.isEmpty())
            ++outcome.stored;
        else
            outcome.refused.append({i + 1, kode, refusal});
        // Comes after every row, stored or refused, and the last call has both figures equal; the
        // wizard needs that one to show the full bar. Without a progress function the step is
        // skipped.
        if (progress)
            progress(i + 1, int(rows.size()));
    }
    return outcome;
}

QString importEndMessage(ImportKind kind, const ImportOutcome& outcome) {
    QString text = importDesign(kind).endMessage;
    text += QStringLiteral("\n\nTersimpan: %1 baris\nDitolak: %2 baris").arg(outcome.stored).arg(outcome.refused.size());
    // Both counts include the heading: with 501 rows declared and 480 read the remark appears,
    // with equal counts it does not.
    if (outcome.declaredRows > outcome.sheetRows)
        text += QStringLiteral("\nLembar menyatakan %1 baris, yang terbaca %2 baris (judul kolom termasuk): "
                               "file mungkin rusak")
                    .arg(outcome.declaredRows)
                    .arg(outcome.sheetRows);
    // Keeps the message box to a readable length: of 45 refused rows, 30 are named and the last
    // line says "... dan 15 baris lain".
    const int named = std::min(int(outcome.refused.size()), kNamedRefusals);
    for (int i = 0; i < named; ++i) {
        const RefusedRow& r = outcome.refused[i];
        // The code and the reason go in with a single arg() call, so a "%3" inside a code from the
        // sheet is not taken for a place to fill.
        text += QStringLiteral("\nBaris ke-%1 (kode \"%2\"): %3").arg(r.number).arg(r.kode, r.reason);
    }
    if (outcome.refused.size() > named)
        text += QStringLiteral("\n... dan %1 baris lain").arg(outcome.refused.size() - named);
    return text;
}

}  // namespace tk
