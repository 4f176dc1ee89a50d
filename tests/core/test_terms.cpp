#include <gtest/gtest.h>

#include "core/terms.h"

namespace {

// The terms box of the cashier screens and the purchase form: each listed term, and texts an operator
// may type. A term is cash exactly when it is "TUNAI" in some letter case, and that is the one term
// whose days are 0; the screens show the cash boxes and the posting stores a cash document for it.
struct TermCase {
    const char* text;
    bool cash;
    std::optional<int> days;
};

TEST(Terms, CashIsTheTermOfNoDays) {
    const TermCase cases[] = {
        {"TUNAI", true, 0},       {"tunai", true, 0},       {"Tunai", true, 0},     {"1 Minggu", false, 7},
        {"2 Minggu", false, 14},  {"3 Minggu", false, 21},  {"4 Minggu", false, 28}, {"1 Bulan", false, 30},
        {"Custom", false, {}},    {" TUNAI", false, {}},    {"TUNAI ", false, {}},  {"KREDIT", false, {}},
        {"", false, {}},          {"0", false, {}},         {"TUNAI0", false, {}},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(tk::isCash(t), c.cash);
        EXPECT_EQ(tk::termDays(t), c.days);
        EXPECT_EQ(tk::isCash(t), tk::termDays(t) == 0);
    }
}

}  // namespace
