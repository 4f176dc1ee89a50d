/*
 * Holds the table of names, texts and widths in which the party kinds differ, and finds a kind's
 * entry by using the kind's number as the index. Compile-time checks keep table and enum in step,
 * which is what lets the lookup do without a search.
 */
#include "masters/forms/partyparts.h"

#include <cstddef>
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

// Each kind's design stands at the kind's place: a kind added without its design, or kinds moved,
// stop the build.
constexpr bool designsAtTheirPlaces() {
    // Swapping the Suplier and Sales entries, for example, would put Sales at place 0 and return
    // false.
    for (std::size_t place = 0; place < std::size(kPartyDesigns); ++place)
        if (kPartyDesigns[place].kind != static_cast<PartyKind>(place))
            return false;
    return true;
}
// The loop above sees only entries that exist, so a kind without one is caught by this count.
static_assert(std::size(kPartyDesigns) == static_cast<std::size_t>(PartyKind::Count), "one party design for each kind");
static_assert(designsAtTheirPlaces(), "each party design at its kind's place");

}  // namespace

// The table lives as long as the program, so lists and dialogs may keep the reference. The kind
// must be a real one: Count would index past the last entry.
const PartyDesign& partyDesign(PartyKind kind) { return kPartyDesigns[static_cast<std::size_t>(kind)]; }

}  // namespace tk
