#include "finance/payablepayment.h"

namespace tk::finance {

QString debtPaymentNumber(const QString& fakturHutang, const QDateTime& opened) {
    return QStringLiteral("BH-") + fakturHutang + u'-' + opened.toString(QStringLiteral("ddMMyy")) + u'-' +
           opened.toString(QStringLiteral("HHmm"));
}

std::optional<DebtEntry> findPayable(Db& db, const QString& faktur, const std::optional<QString>& suplierKode) {
    return findDebt(db, DebtKind::Payable, faktur, suplierKode);
}

}  // namespace tk::finance
