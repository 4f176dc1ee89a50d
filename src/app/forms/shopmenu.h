#pragma once
// The ribbon tab "TOKO", the way into the shop: one row per shop window, with the key its button and
// the dispatcher know it by, the caption, the picture number, the operator's window right in
// MASTERUSER and the registry name of the form it opens. A button shows only when its form is built
// (registered with the form registry) and the right is granted; the dispatcher checks both again.
// A window is added to the shop by registering its form: its row is already here.
#include <QString>
#include <QVector>

#include <functional>

namespace tk {

class Ribbon;

struct ShopButton {
    const char* key;
    const char* caption;
    int picture;
    const char* right;
    const char* form;
};

inline constexpr const char kShopTab[] = "3";

// Every row, in the order the tab shows them.
const QVector<ShopButton>& shopButtons();
// The row of a ribbon key (compared exactly), or nullptr.
const ShopButton* shopButton(const QString& key);

using NameCheck = std::function<bool(const QString&)>;
// The rows whose form is built and whose right is granted, in table order.
QVector<ShopButton> shownShopButtons(const NameCheck& built, const NameCheck& granted);
// Adds the tab "TOKO" with the shown rows' buttons to the ribbon, forms built as the form registry
// says; no tab at all while no button shows. The caller refreshes the ribbon.
void addShopTab(Ribbon* ribbon, const NameCheck& granted);

// The dispatch of a shop key: opens the row's form when it is built and `held` says the logged-in
// operator holds its right (read again now). False when the key is not a shop key.
bool dispatchShopKey(const QString& key, const NameCheck& held);

}  // namespace tk
