/*
 * Counts rows and decides the page breaks while the callbacks do the drawing; perPage must be at
 * least 1, or the loop would never advance.
 */
#include "print/pagedrows.h"

namespace tk {

void printPagedRows(ColumnPrinter& p, const PagedRows& pages) {
    int i = 0;
    while (i < pages.count) {
        if (pages.heading)
            pages.heading();
        int onPage = 0;
        while (onPage < pages.perPage && i < pages.count) {
            if (pages.row)
                pages.row(i);
            ++i;
            ++onPage;
        }
        if (pages.closing)
            pages.closing(onPage);
        if (onPage >= pages.breakAt)
            p.newPage();
    }
}

}  // namespace tk
