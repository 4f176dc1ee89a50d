#pragma once
// The page loop of the printed lists: while rows remain, a page begins with its heading, takes at
// most `perPage` rows and closes with its closing lines; after a page that holds `breakAt` rows or
// more the next item starts on a new page. An empty list prints no page at all. The notes and
// receipts page their lines in blocks: a block is a page with `breakAt` equal to `perPage`, so that
// only a full block starts a new page.
//
//     PagedRows pages;
//     pages.count = rows.size();
//     pages.heading = [&] { p.print(5, title); p.endLine(); };
//     pages.row = [&](int i) { p.printNumber(5, i + 1); p.print(15, rows[i]); p.endLine(); };
//     pages.closing = [&](int) { p.print(5, rule); };
//     printPagedRows(p, pages);
//     p.endDoc();   // a new page directly before the end adds no sheet
#include "print/columnprinter.h"

#include <functional>

namespace tk {

struct PagedRows {
    int count = 0;
    int perPage = 60;
    int breakAt = 50;
    std::function<void()> heading;
    std::function<void(int index)> row;      // 0-based index into the list
    std::function<void(int onPage)> closing;  // the number of rows the page holds
};

void printPagedRows(ColumnPrinter& printer, const PagedRows& pages);

}  // namespace tk
