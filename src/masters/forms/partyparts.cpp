#include "masters/forms/partyparts.h"

#include <iterator>

namespace tk {

namespace {

constexpr PartyDesign kPartyDesigns[] = {
    {PartyKind::Suplier, "AaSuplier", "SUPLIER", {"SuplierA", "SuplierB", "SuplierC"}, "AaSuplierInput", "AaSuplierHapus",
     "Suplier berhasil dihapus ", 1800, "Input Data Suplier", "Nama suplier *", "Suplier"},
    {PartyKind::Sales, "AaSales", "SALES", {"SalesA", "SalesB", "SalesC"}, "AaSalesInput", "AaSalesHapus",
     "Sales berhasil dihapus ", 1800, "Input Data Sales", "Nama sales*", "Sales"},
    {PartyKind::Dokter, "AaDokter", "DOKTER", {"DokterA", "DokterB", "DokterC"}, "AaDokterInput", "AaDokterHapus",
     "Dokter berhasil dihapus ", 2000, "Input Data Dokter", "Nama *", "Dokter"},
    {PartyKind::Etiket, "AaEtiket", "ETIKET", {"EtiketA", "EtiketB", "EtiketC"}, "AaEtiketInput", "AaEtiketHapus",
     "Etiket berhasil dihapus ", 2000, "Input Data Etiket", "Etiket *", "Etiket"},
};

// The place of each kind's design. Every kind is named, so a kind added without its design stops the
// build, and a kind moved keeps its design.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr int designPlace(PartyKind kind) {
    switch (kind) {
    case PartyKind::Suplier:
        return 0;
    case PartyKind::Sales:
        return 1;
    case PartyKind::Dokter:
        return 2;
    case PartyKind::Etiket:
        return 3;
    }
    return -1;
}
#pragma GCC diagnostic pop

constexpr bool designsAtTheirPlaces() {
    if (std::size(kPartyDesigns) != 4)
        return false;
    for (const PartyDesign& d : kPartyDesigns)
        if (&kPartyDesigns[designPlace(d.kind)] != &d)
            return false;
    return true;
}
static_assert(designsAtTheirPlaces(), "one party design for each kind, at the kind's place");

}  // namespace

const PartyDesign& partyDesign(PartyKind kind) { return kPartyDesigns[designPlace(kind)]; }

}  // namespace tk
