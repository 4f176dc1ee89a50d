#include "print/columnprinter.h"
