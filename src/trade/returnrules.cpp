#include "trade/returnrules.h"

#include "core/numbers.h"
#include "db/catalogue.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {
constexpr double kCent = 0.005;
double whole(double value) { return roundHalfEven(value, 0); }
}  // namespace

bool sameCode(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

double paidValue(const PaidBasis& basis, double amount) {
    if (basis.subTotal <= 0)
        return 0;
    return whole(amount * basis.grandTotal / basis.subTotal);
}

void fitToPaid(const PaidBasis& basis, QVector<double>& values, bool leavesNothing) {
    if (values.isEmpty())
        return;
    double sum = 0;
    for (double v : values)
        sum = storedValue(sum + v);
    const double left = std::max(0.0, storedValue(basis.grandTotal - basis.returned));
    double difference = storedValue((leavesNothing ? left : std::min(sum, left)) - sum);
    if (difference > 0) {
        values.last() = storedValue(values.last() + difference);
        return;
    }
    for (int i = values.size() - 1; i >= 0 && difference < 0; --i) {
        const double taken = std::clamp(-difference, 0.0, std::max(values[i], 0.0));
        values[i] = storedValue(values[i] - taken);
        difference = storedValue(difference + taken);
    }
}

double returnLineValue(double jumlah, double hargaBersih) { return whole(jumlah * hargaBersih); }

QString exceedsMessage(double remaining, const QString& satuan) {
    return QStringLiteral("Jumlah melebihi") + QString(10, u' ') + QStringLiteral("\r\njumlah = ") + plainNumber(remaining) +
           u' ' + satuan;
}

std::optional<ReturnRefusal> checkReturnForm(const QString& noRetur, const QString& faktur, bool invoiceHasLines,
                                             bool hasLines) {
    if (noRetur.trimmed().isEmpty())
        return ReturnRefusal{QStringLiteral("   Isikan nomor faktur retur     "), ReturnField::NoRetur};
    // Both return tables keep the number in a text column.
    if (!fitsColumn(QStringLiteral("ReturJualGlobal"), QStringLiteral("NoRetur"), noRetur.trimmed()))
        return ReturnRefusal{tooLongText(QStringLiteral("NO. RETUR")), ReturnField::NoRetur};
    if (faktur.trimmed().isEmpty())
        return ReturnRefusal{QStringLiteral("   Isikan nomor faktur yang akan diretur     "), ReturnField::Faktur};
    if (!invoiceHasLines)
        return ReturnRefusal{
            QStringLiteral("   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    "),
            ReturnField::Faktur};
    if (!hasLines)
        return ReturnRefusal{QStringLiteral("   daftar barang yang akan diretur silakan diisi     "), ReturnField::Kode};
    return std::nullopt;
}

std::optional<ReturnRefusal> checkReturnQuantities(
    const QVector<QPair<QString, double>>& lines, const std::function<std::optional<DocumentLine>(const QString&)>& onDocument) {
    for (int i = 0; i < lines.size(); ++i) {
        const QString& kode = lines[i].first;
        if (const QString problem = figureProblem({{QStringLiteral("Jumlah"), lines[i].second}}); !problem.isEmpty())
            return ReturnRefusal{problem, ReturnField::Kode};
        const std::optional<DocumentLine> held = onDocument(kode);
        if (!held)
            return ReturnRefusal{QStringLiteral("   Barang ") + kode.trimmed() +
                                     QStringLiteral(" tidak ada dalam faktur yang diretur     "),
                                 ReturnField::Kode};
        if (lines[i].second <= 0)
            return ReturnRefusal{QStringLiteral("   Jumlah retur barang ") + kode.trimmed() +
                                     QStringLiteral(" harus lebih dari 0     "),
                                 ReturnField::Kode};
        double remaining = held->jumlah;
        for (int j = 0; j < i; ++j)
            if (sameCode(lines[j].first, kode))
                remaining -= lines[j].second;
        if (lines[i].second > remaining + 1e-9)
            return ReturnRefusal{exceedsMessage(remaining, held->satuan), ReturnField::Kode};
    }
    return std::nullopt;
}

std::optional<ReturnRefusal> checkReturnSplit(double value, double tunai, double reduction, bool cash, double owed,
                                              const QString& debtWord) {
    if (const QString problem = figureProblem({{QStringLiteral("Tunai"), tunai},
                                               {QStringLiteral("Mengurangi ") + debtWord, reduction},
                                               {QStringLiteral("Total"), value}});
        !problem.isEmpty())
        return ReturnRefusal{problem, ReturnField::Tunai};
    if (tunai < 0 || reduction < 0)
        return ReturnRefusal{QStringLiteral("   Total uang dibayarkan dan total mengurangi ") + debtWord +
                                 QStringLiteral(" tidak boleh kurang dari 0     "),
                             ReturnField::Tunai};
    if (cash && std::abs(reduction) > kCent)
        return ReturnRefusal{QStringLiteral("   Total uang dibayarkan harus sama dengan total nilai retur (") +
                                 plainNumber(value) + QStringLiteral(")     "),
                             ReturnField::Tunai};
    if (std::abs(tunai + reduction - value) > kCent)
        return ReturnRefusal{QStringLiteral("   Total uang dibayarkan ditambah total mengurangi ") + debtWord +
                                 QStringLiteral(" harus sama dengan total nilai retur (") + plainNumber(value) +
                                 QStringLiteral(")     "),
                             ReturnField::Tunai};
    if (reduction > owed + kCent)
        return ReturnRefusal{QStringLiteral("   Total mengurangi ") + debtWord + QStringLiteral(" melebihi sisa ") + debtWord +
                                 QStringLiteral(" faktur ini (") + plainNumber(owed) + QStringLiteral(")     "),
                             ReturnField::Piutang};
    return std::nullopt;
}

QString returnSavedMessage() { return QStringLiteral("Transaksi retur berhasil disimpan  "); }

}  // namespace tk
