#!/usr/bin/env python3
"""Opens an exported workbook with olefile and xlrd and prints what a desktop reader sees:
the compound file's streams, the sheet names, then one line per cell (row, column, text)."""
import sys

import olefile
import xlrd


def main(path):
    with olefile.OleFileIO(path) as ole:
        print("streams:" + ",".join("/".join(s) for s in ole.listdir()))
    book = xlrd.open_workbook(path)
    print("sheets:" + ",".join(book.sheet_names()))
    sheet = book.sheet_by_index(0)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype != xlrd.XL_CELL_EMPTY:
                print("%d\t%d\t%s" % (r, c, cell.value))


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    main(sys.argv[1])
