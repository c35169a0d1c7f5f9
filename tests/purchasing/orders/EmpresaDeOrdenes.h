/*
 * Fills an open company with what a purchase order needs to be shown and printed. It first sets
 * the global general data and then inserts through ConexionGestion, so the connection must be open
 * before the call. The rows refer to each other by code: the supplier names its province, tax,
 * order code, condition and carrier, and the articles name their tax. It inserts fixed keys, so it
 * is meant for one call on a fresh company; callers add their own orders afterwards.
 */
#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FilasDeFormato.h"
#include "RutinasBaseDatos.h"

#include <QString>

// The small company the purchase-order captures draw on, once it is open: the general data, the
// families' own rows, a carrier, a condition and a province, the order code "01" printing on the
// copies of the order's currency, the tax rows, the copy row "SI141OCL01" with its format 1,
// supplier 1 and two articles.
inline void CargoEmpresaDeOrdenes()
{
    // These globals stay set after the return, so a caller that wants other values must assign
    // them after this call.
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    // The stock period is March 2026; orders dated in that month, such as one of 2026-03-10, fall
    // inside it.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
    // FUNCION holds its data by position, so its blanks count: they must reach the table just as
    // they were built.
    const auto tabla = [](const QString &clave, const QString &funcion) {
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                                 RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                                 RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    };
    // The families' own rows, which their lists read first.
    for (const char *familia : {"SI07", "SI08", "SI12", "SI25", "SI26"})
        tabla(QLatin1String(familia), QLatin1String(familia));
    // The key ends in the code that other rows use: 001 here is the TRANSPORTE of supplier 1, as
    // 01 in the next row is its CONDCPA.
    tabla(QStringLiteral("SI071001"), QStringLiteral("Expreso Sur"));
    tabla(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Contado")}}));
    tabla(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
    // The order code prints on the copies of the order's currency.
    tabla(QStringLiteral("SI12101"), FilaCodificada({{1, QStringLiteral("Orden Compra")},
                                                     {16, QStringLiteral("FP")},
                                                     {19, QStringLiteral("1")},
                                                     {21, QStringLiteral("O")},
                                                     {22, QStringLiteral("E")}}));
    tabla(QStringLiteral("SI021P01"),
          FilaCodificada({{1, QStringLiteral("Inscripto")}, {19, QStringLiteral("AAAAA")}}));
    // The rate fills seven characters from position 26, with blanks on the left; a shorter text
    // would move its digits.
    tabla(QStringLiteral("SI021A01"), FilaCodificada({{1, QStringLiteral("IVA 21")},
                                                      {19, QStringLiteral("DCCCC")},
                                                      {26, QStringLiteral("  21.00")}}));
    // The key is SI141, the code OC, the letter L and the sequence 01. The row asks for amounts
    // and 20 item lines on printer 02.
    tabla(QStringLiteral("SI141OCL01"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                        {16, QStringLiteral("S")},
                                                        {17, QStringLiteral("01")},
                                                        {19, QStringLiteral("20")},
                                                        {21, QStringLiteral("02")},
                                                        {23, QStringLiteral("1")},
                                                        {24, QStringLiteral("1")},
                                                        {25, QStringLiteral("0")},
                                                        {26, QStringLiteral("S")},
                                                        {72, QStringLiteral("2")}}));
    int n = 0;
    // Only the numeric fields, those whose id begins with N, pass the last argument; the others
    // leave it blank.
    const auto campo = [&](const char *seccion, QChar linea, int columna, const char *id, int largo,
                           QChar decimales = u' ') {
        tabla(QStringLiteral("SI6411") + QLatin1String(seccion) +
                  QString::number(++n).rightJustified(3, u'0'),
              CampoDeFormato(linea, columna, id, largo, decimales));
    };
    campo("C", u'1', 1, "A00", 30);
    campo("C", u'1', 50, "A14", 15);
    campo("C", u'2', 1, "A02", 30);
    campo("C", u'2', 50, "A15", 13);
    campo("C", u'3', 1, "A03", 30);
    campo("C", u'3', 50, "A17", 8);
    campo("C", u'4', 1, "A67", 20);
    // Column plus width must not run into the next field: this one takes 1 to 3, the next 5 to 12,
    // and the last, at 68 with width 12, ends at 79.
    campo("I", u'1', 1, "A12", 3);
    campo("I", u'1', 5, "A01", 8);
    campo("I", u'1', 14, "A02", 30);
    campo("I", u'1', 46, "N02", 8, u'C');
    campo("I", u'1', 56, "N06", 10, u'P');
    campo("I", u'1', 68, "N10", 12, u'I');
    campo("P", u'1', 40, "A01", 20);
    // The same column and width as the item's amount, so these figures line up under it.
    campo("P", u'1', 68, "N01", 12, u'I');
    campo("P", u'2', 68, "N06", 12, u'I');
    campo("P", u'3', 68, "N10", 12, u'I');
    const char *const filas[] = {
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,IMPUESTO,"
        "CODFACT,CONDCPA,TRANSPORTE) VALUES ('0000001','Metalúrgica Andes','Av. Mitre 1200',"
        "'Avellaneda','1870','01','01','01','01','001')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES ('A00001','Clavos de 2 "
        "pulgadas','01')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES ('A00002','Tornillos "
        "autorroscantes','01')",
    };
    // The texts carry accents, as in "Metalúrgica", and the source is UTF-8; reading them as
    // Latin-1 would spoil them.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));
}
