/*
 * Selects a period's supplier vouchers with one joined query and appends a record for each to one
 * of two text files, chosen by whether the voucher is electronic. Genero drives the run: per row
 * it fills a Comprobante, has Registro build the record, writes and counts it, then hands the
 * voucher to the caller's callback. LineaLista formats the same voucher for print and takes the
 * tax number and type code from the same functions as Registro, so list and files agree. Both
 * files are committed only after the last row.
 */
#include "ValidezComprobantes.h"

#include "CodePage.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QSaveFile>

#include <cmath>

namespace ValidezComprobantes {

namespace {

// Drops separators: "20-12345678-3" becomes "20123456783".
QString soloDigitos(const QString &texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

// The digits, the last `ancho` of them, zero-padded on the left.
QString digitosAlAncho(const QString &texto, int ancho)
{
    // Cuts first and pads afterwards, so the width holds for any input: at width 6, "1234" gives
    // "001234" and "12345678" gives "345678". Empty text gives all zeros, which keeps the fields
    // that follow in their place.
    return soloDigitos(texto).right(ancho).rightJustified(ancho, QLatin1Char('0'));
}

void informoArchivo(const QSaveFile &archivo)
{
    Dialogos::MsgBox(archivo.fileName() + QStringLiteral(": ") + archivo.errorString(),
                     Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
}

void describoTablas()
{
    Esquema::Registro(
        {{QStringLiteral("CTAPROCOMP"), {Esquema::Texto("CLASIFICACION", 2)}, {}, {}}});
}

} // namespace

void RegistroTablas()
{
    Esquema::RegistroDiferido(&describoTablas);
}

QString Registro(const Comprobante &c, int decimales, bool &electronico)
{
    // Set before any early return, so the caller gets a defined value even when the record comes
    // back empty.
    electronico = c.fiscal.startsWith(QLatin1Char('E'));
    // The prefix is tested on the number as stored, so "888800000123" is left out whatever its
    // type.
    if (c.nroReal.startsWith(QLatin1String("8888")))
        return {};
    const QString tipo = RutinasDorsel::TraduzcoComprobanteAfip(
        c.configurado.trimmed(), c.tipo.trimmed(), c.letra.trimmed(), c.fiscal.left(1),
        c.clasificacion.trimmed());
    if (tipo.isEmpty())
        return {};
    // These fields add up to 11 + 14 + 8 + 2 + 12 = 47 characters. The type and the number are
    // only padded, never cut, so the sum relies on their fitting in 2 and 12.
    QString r = digitosAlAncho(CuitDelEmisor(c), 11) + digitosAlAncho(c.cai, 14) +
                c.emision.toString(QStringLiteral("yyyyMMdd")) + tipo.rightJustified(2, u'0') +
                c.nroReal.trimmed().rightJustified(12, QLatin1Char('0'));
    if (electronico) {
        // Rounds to the caller's decimals before the total is formatted with two: 1234.567 becomes
        // 1234.57 with two decimals, and 1235 with none.
        const double factor = std::pow(10.0, decimales);
        const QString total =
            RutinasDorsel::FormateoNumeroFijo(std::round(c.totalML * factor) / factor, 13, 2, {});
        // The whole voucher is dropped, since a record without its total would be shorter than the
        // others in the file.
        if (total.isEmpty())
            return {};
        r += total;
    }
    return r;
}

QString CuitDelEmisor(const Comprobante &c)
{
    // Returns the text untrimmed; Registro reduces it to digits and LineaLista trims it.
    return c.proveedor.startsWith(QLatin1String("99")) ? c.cuit : c.cuitProveedor;
}

QString LineaLista(const Comprobante &c, const QString &pais)
{
    using RutinasPemrin::CompletoEspacios;
    // The voucher's own name needs both conditions: an occasional supplier's voucher with a blank
    // name falls back on the supplier's. CuitDelEmisor has no such fallback.
    const bool propia =
        c.proveedor.startsWith(QLatin1String("99")) && !c.razonSocial.trimmed().isEmpty();
    const QString tipo = RutinasDorsel::TraduzcoComprobanteAfip(
        c.configurado.trimmed(), c.tipo.trimmed(), c.letra.trimmed(), c.fiscal.left(1),
        c.clasificacion.trimmed());
    QString l = CompletoEspacios(c.proveedor, 10) +
                CompletoEspacios((propia ? c.razonSocial : c.razonProveedor).trimmed(), 30) +
                QLatin1Char(' ') + CompletoEspacios(CuitDelEmisor(c).trimmed(), 15) +
                QLatin1Char(' ') + digitosAlAncho(c.cai, 14) + QLatin1Char(' ') +
                c.emision.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
                tipo.rightJustified(2, u'0') + QStringLiteral("  ") +
                CompletoEspacios(c.descripcion.trimmed(), 15) + QLatin1Char(' ') +
                c.letra.trimmed() + QLatin1Char(' ') +
                RutinasDorsel::FormateoNumeroComprobante(c.nroReal.trimmed(), pais);
    if (c.fiscal.startsWith(QLatin1Char('E')))
        l += QStringLiteral(" Electronico");
    return l;
}

bool Genero(const QString &carpeta, const QDate &desde, const QDate &hasta, int decimales,
            const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<bool(const Comprobante &)> &listo)
{
    // Clears what an earlier run left, since the counters below are only incremented.
    resultado = Resultado();
    QSaveFile noElectronicos(carpeta + kNoElectronicos);
    QSaveFile electronicos(carpeta + kElectronicos);
    // Both files are opened before the query runs. Returning here destroys the QSaveFile objects
    // uncommitted, which discards their temporary files and leaves existing files of those names
    // untouched.
    for (QSaveFile *f : {&noElectronicos, &electronicos})
        if (!f->open(QIODevice::WriteOnly)) {
            informoArchivo(*f);
            resultado.cancelado = true;
            return false;
        }
    // The voucher code's row: "SI121" followed by the voucher's code.
    const QString clave = RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                         QStringLiteral("CTAPROCOMP.CODIGO"));
    // The period is matched on FECCONTAB, both ends included, while the record carries FECEMISION,
    // so a voucher's printed date may lie outside the period. The inner joins leave out vouchers
    // without a matching supplier or code row. The two marks are bound in order: desde, then
    // hasta.
    const QString consulta =
        QStringLiteral(
            "SELECT CTAPROCOMP.PROVEEDOR, CTAPROCOMP.CODIGO, CTAPROCOMP.NROREAL, "
            "CTAPROCOMP.LETRA, CTAPROCOMP.FISCAL, CTAPROCOMP.CAI, CTAPROCOMP.FECEMISION, "
            "CTAPROCOMP.CUIT, CTAPROCOMP.TOTALML, CTAPROCOMP.CLASIFICACION, "
            "CTAPROCOMP.RAZSOCIAL, TABLAS.ALFA01, TABLAS.ALFA02, TABLAS.ALFA14, PROVEEDO.CUIT AS "
            "CUITPROVEEDOR, PROVEEDO.RAZONSOC FROM CTAPROCOMP, TABLAS, PROVEEDO "
            "WHERE TABLAS.CLAVE = ") +
        clave +
        QStringLiteral(
            " AND PROVEEDO.NUMERO = CTAPROCOMP.PROVEEDOR AND CTAPROCOMP.FECCONTAB >= ? AND "
            "CTAPROCOMP.FECCONTAB <= ? AND CTAPROCOMP.LETRA IN ('A','B','M') AND "
            "CTAPROCOMP.FISCAL IN ('N','L','E') AND TABLAS.ALFA05 = 'S' AND TABLAS.ALFA11 IN "
            "('-','+') AND CTAPROCOMP.FECANULACION IS NULL ORDER BY CTAPROCOMP.PROVEEDOR, "
            "CTAPROCOMP.LETRA, CTAPROCOMP.NROREAL, CTAPROCOMP.FECEMISION, TABLAS.ALFA02, "
            "CTAPROCOMP.NROINTERNO");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, consulta, QVariantList{desde, hasta}, 3, 3, Gestion());
    for (; !rst.Eof(); rst.MoveNext()) {
        // Cancelling returns true because it is not a failure, so callers must look at cancelado
        // too. The counters then still include records written to the discarded files.
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        Comprobante c;
        // Trimmed on reading because the tests for the prefix "99" look at the first characters.
        c.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        c.codigo = rst.Texto(QStringLiteral("CODIGO"));
        c.nroReal = rst.Texto(QStringLiteral("NROREAL"));
        c.letra = rst.Texto(QStringLiteral("LETRA"));
        c.fiscal = rst.Texto(QStringLiteral("FISCAL"));
        c.cai = rst.Texto(QStringLiteral("CAI"));
        c.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        c.cuit = rst.Texto(QStringLiteral("CUIT"));
        c.totalML = rst.Fields(QStringLiteral("TOTALML")).toDouble();
        c.clasificacion = rst.Texto(QStringLiteral("CLASIFICACION"));
        c.tipo = rst.Texto(QStringLiteral("ALFA02"));
        c.configurado = rst.Texto(QStringLiteral("ALFA14"));
        c.cuitProveedor = rst.Texto(QStringLiteral("CUITPROVEEDOR"));
        c.razonSocial = rst.Texto(QStringLiteral("RAZSOCIAL"));
        c.razonProveedor = rst.Texto(QStringLiteral("RAZONSOC"));
        c.descripcion = rst.Texto(QStringLiteral("ALFA01"));
        bool electronico = false;
        const QString registro = Registro(c, decimales, electronico);
        // A voucher left out is neither counted nor handed to listo.
        if (registro.isEmpty())
            continue;
        (electronico ? electronicos : noElectronicos)
            .write(CodePage::aWindows1252(registro + QStringLiteral("\r\n")));
        ++(electronico ? resultado.electronicos : resultado.noElectronicos);
        // The voucher is already written and counted when listo sees it; a false still discards
        // both files, that record included.
        if (listo && !listo(c)) {
            resultado.cancelado = true;
            return true;
        }
    }
    // The results of the writes above are not checked one by one: QSaveFile remembers a write
    // error and commit then fails. A period without vouchers still produces both files, empty.
    for (QSaveFile *f : {&noElectronicos, &electronicos})
        if (!f->commit()) {
            informoArchivo(*f);
            return false;
        }
    return true;
}

} // namespace ValidezComprobantes
