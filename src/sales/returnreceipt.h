#pragma once
// The sales return's receipt is the one both returns print (trade/returnreceipt.h).
#include "trade/returnreceipt.h"

namespace tk::sales {

using ::tk::ReturnReceipt;
using ::tk::receiptPointSize;
using ::tk::printReturnReceipt;

}  // namespace tk::sales
