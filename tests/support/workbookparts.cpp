/*
 * Builds small .xlsx packages in memory and writes them as zip archives through minizip. A
 * workbook is a plain list of part names and bytes, so a test can take the default list, change or
 * append parts and hand it to the writer, which stores what it is given in list order. Nothing
 * here checks that the XML makes sense.
 */
#include "support/workbookparts.h"

#include <QFile>
#include <gtest/gtest.h>

#include <zip.h>

namespace tk::test {

void writeZip(const QString& path, const QVector<QPair<QString, QByteArray>>& parts) {
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : parts) {
        // Each ASSERT returns from writeZip() alone: the caller runs on after a failure, and must
        // check HasFatalFailure() if it relies on the file. The last argument asks for zip64 only
        // for a part larger than 0xFFFFFFFF bytes.
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, Z_DEFAULT_COMPRESSION, bytes.size() > 0xFFFFFFFFll ? 1 : 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

QVector<QPair<QString, QByteArray>> oneSheetWorkbookParts(const QByteArray& sheet, const QByteArray& sharedStrings) {
    const QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    // rId1 must match the r:id of the sheet in the workbook part. Targets are relative to xl/, so
    // worksheets/sheet1.xml names the part xl/worksheets/sheet1.xml.
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";
    QVector<QPair<QString, QByteArray>> parts{{"[Content_Types].xml", "<Types/>"},
                                              {"xl/workbook.xml", workbook},
                                              {"xl/_rels/workbook.xml.rels", rels},
                                              {"xl/worksheets/sheet1.xml", sheet}};
    if (!sharedStrings.isEmpty())
        parts.append({"xl/sharedStrings.xml", sharedStrings});
    return parts;
}

void writeOneSheetWorkbook(const QString& path, const QByteArray& sheet, const QByteArray& sharedStrings) {
    writeZip(path, oneSheetWorkbookParts(sheet, sharedStrings));
}

}  // namespace tk::test
