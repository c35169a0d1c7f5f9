#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

#include <utility>
#include <vector>

// A workbook made to exhaust whoever reads it: a valid .xlsx package of one sheet "Hoja1" whose
// sheet or shared-strings part unpacks to `bytes` bytes of filler, packed as tight as deflate
// goes (about a thousand to one), so that the file takes a few hundred kilobytes; or stored as
// it is (`Empaque::Guardado`), as large as it unpacks to.
namespace LibroBomba {

enum class Relleno {
    Blancos,         // blanks between the sheet's elements
    TextoDeCelda,    // blanks inside one shared text
    ElementosVacios, // empty elements of no meaning, markup all along
    Mayores,         // ">" between the sheet's elements: text, though it looks like markup
    TextosVacios,    // empty shared texts, each of no more than its element
    // Anything after the whole sheet, where the package says its part ends (its size and its
    // checksum are those of the sheet alone): a reader that believed the data and not the
    // package would find it.
    TrasElFin
};

enum class Empaque { Comprimido, Guardado };

inline bool escribo(const QString &ruta, Relleno relleno, qint64 bytes,
                    Empaque empaque = Empaque::Comprimido)
{
    zipFile zip = zipOpen64(QFile::encodeName(ruta).constData(), APPEND_STATUS_CREATE);
    if (zip == nullptr)
        return false;
    bool ok = true;
    const bool guardado = empaque == Empaque::Guardado;
    const auto parte = [&](const char *nombre, const QByteArray &inicio, const QByteArray &bloque,
                           qint64 repetido, const QByteArray &fin) {
        zip_fileinfo info{};
        ok = ok && zipOpenNewFileInZip64(zip, nombre, &info, nullptr, 0, nullptr, 0, nullptr,
                                         guardado ? 0 : Z_DEFLATED, guardado ? 0 : 9, 1) == ZIP_OK;
        const auto escriboBytes = [&](const QByteArray &b) {
            ok = ok &&
                 zipWriteInFileInZip(zip, b.constData(), static_cast<unsigned>(b.size())) == ZIP_OK;
        };
        escriboBytes(inicio);
        QByteArray trozo;
        while (trozo.size() < (1 << 20) && !bloque.isEmpty())
            trozo += bloque;
        for (qint64 hecho = 0; ok && hecho < repetido; hecho += trozo.size())
            escriboBytes(trozo);
        escriboBytes(fin);
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    };
    // A part whose data, deflated here, holds `sobra` after `contenido`, and whose size and
    // checksum in the package are those of `contenido` alone.
    const auto parteQueMiente = [&](const char *nombre, const QByteArray &contenido,
                                    const QByteArray &sobra, qint64 repetido) {
        zip_fileinfo info{};
        ok = ok && zipOpenNewFileInZip3_64(zip, nombre, &info, nullptr, 0, nullptr, 0, nullptr,
                                           Z_DEFLATED, 9, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                           nullptr, 0, 1) == ZIP_OK;
        z_stream z{};
        ok = ok && deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        QByteArray salida(1 << 16, '\0');
        const auto desinflo = [&](const QByteArray &b, int final) {
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(b.constData()));
            z.avail_in = static_cast<uInt>(b.size());
            int r = Z_OK;
            do {
                z.next_out = reinterpret_cast<Bytef *>(salida.data());
                z.avail_out = static_cast<uInt>(salida.size());
                r = deflate(&z, final);
                const auto hechos = static_cast<unsigned>(salida.size()) - z.avail_out;
                ok = ok && r != Z_STREAM_ERROR &&
                     zipWriteInFileInZip(zip, salida.constData(), hechos) == ZIP_OK;
            } while (ok && (z.avail_out == 0 || (final == Z_FINISH && r != Z_STREAM_END)));
        };
        desinflo(contenido, Z_NO_FLUSH);
        QByteArray trozo;
        while (trozo.size() < (1 << 20))
            trozo += sobra;
        for (qint64 hecho = 0; ok && hecho < repetido; hecho += trozo.size())
            desinflo(trozo, Z_NO_FLUSH);
        desinflo({}, Z_FINISH);
        deflateEnd(&z);
        const auto crc = crc32(0, reinterpret_cast<const Bytef *>(contenido.constData()),
                               static_cast<uInt>(contenido.size()));
        ok = ok &&
             zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(contenido.size()), crc) == ZIP_OK;
    };
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    parte("[Content_Types].xml",
          "<?xml version=\"1.0\"?><Types "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>",
          {}, 0, {});
    parte("_rels/.rels",
          "<?xml version=\"1.0\"?><Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" +
              rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>",
          {}, 0, {});
    parte("xl/workbook.xml",
          "<?xml version=\"1.0\"?><workbook " + ns + " xmlns:r=\"" + rel +
              "\"><sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>",
          {}, 0, {});
    parte("xl/_rels/workbook.xml.rels",
          "<?xml version=\"1.0\"?><Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" +
              rel +
              "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
              rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>",
          {}, 0, {});
    const QByteArray filas = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                             "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>";
    const QByteArray hoja = "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + filas +
                            "</sheetData></worksheet>";
    const QByteArray unTexto = "<?xml version=\"1.0\"?><sst " + ns + "><si><t>x</t></si></sst>";
    if (relleno == Relleno::TextosVacios || relleno == Relleno::TextoDeCelda) {
        const bool vacios = relleno == Relleno::TextosVacios;
        parte("xl/sharedStrings.xml",
              "<?xml version=\"1.0\"?><sst " + ns + (vacios ? ">" : "><si><t>"),
              vacios ? "<si/>" : " ", bytes, vacios ? "</sst>" : "x</t></si></sst>");
        parte("xl/worksheets/sheet1.xml", hoja, {}, 0, {});
    } else if (relleno == Relleno::TrasElFin) {
        parte("xl/sharedStrings.xml", unTexto, {}, 0, {});
        parteQueMiente("xl/worksheets/sheet1.xml", hoja, "<x/>", bytes);
    } else {
        parte("xl/sharedStrings.xml", unTexto, {}, 0, {});
        parte("xl/worksheets/sheet1.xml",
              "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + filas,
              relleno == Relleno::Blancos   ? QByteArray(" ")
              : relleno == Relleno::Mayores ? QByteArray(">")
                                            : QByteArray("<x/>"),
              bytes, "</sheetData></worksheet>");
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace LibroBomba
