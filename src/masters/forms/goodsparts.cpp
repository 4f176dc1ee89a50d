/*
 * Finds the loaded goods list and goods dialog by their registry names; a window of another class
 * gives null.
 */
#include "masters/forms/goodsparts.h"

#include "masters/forms/aabarang.h"
#include "masters/forms/aabaranginput.h"
#include "ui/formregistry.h"

namespace tk::goodsparts {

AaBarang* loadedList() { return qobject_cast<AaBarang*>(FormRegistry::instance().loaded(kList)); }
AaBarangInput* loadedDialog() { return qobject_cast<AaBarangInput*>(FormRegistry::instance().loaded(kDialog)); }

}  // namespace tk::goodsparts
