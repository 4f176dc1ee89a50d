#pragma once
// The list of the suppliers, sales persons, doctors or dosage labels, driven by the design of its
// kind, and its four windows by the names the shop knows them.
#include "masters/forms/partyparts.h"
#include "masters/parties.h"
#include "ui/listform.h"

namespace tk {

class PartyList : public ListForm {
    Q_OBJECT

public:
    explicit PartyList(PartyKind kind);
    PartyKind kind() const { return design_.kind; }

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    void onLoad() override;

private:
    const PartyDesign& design_;
};
// The windows by the names the shop knows them.
class AaSuplier : public PartyList {
    Q_OBJECT
public:
    AaSuplier() : PartyList(PartyKind::Suplier) {}
};
class AaSales : public PartyList {
    Q_OBJECT
public:
    AaSales() : PartyList(PartyKind::Sales) {}
};
class AaDokter : public PartyList {
    Q_OBJECT
public:
    AaDokter() : PartyList(PartyKind::Dokter) {}
};
class AaEtiket : public PartyList {
    Q_OBJECT
public:
    AaEtiket() : PartyList(PartyKind::Etiket) {}
};
}  // namespace tk
