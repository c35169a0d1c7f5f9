/*
 * Turns one month's withholdings into the tab-separated text file and, when asked, a printed
 * listing. Genero runs one query for income tax and one for VAT, turning rows into Leida entries
 * of a single list, whose order both the file and the listing follow. ArmoDetalle builds the
 * records and Genero adds up the total before anything is written, because the header from
 * ArmoCabecera carries the count and total and stands first. The listing comes next and Confirmo
 * last, so leaving at an earlier step leaves the file without its final name.
 */
#include "RetencionesParaguay.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "LibrosParaguay.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace RetencionesParaguay {

namespace {

using namespace RegistroFijo;

QString numero(const QString &texto)
{
    return RutinasDorsel::FormateoNumeroComprobante(texto.trimmed(), QStringLiteral("P"));
}

QString identificador(const QString &cuit)
{
    // The country is fixed at "P" instead of being taken from the configured one, since these
    // records exist for a single country.
    const QString digitos = RutinasGenerales::DejoSoloDigitos(cuit, QStringLiteral("P"));
    // An identifier without digits becomes "0", so ArmoDetalle still has a value to hand to
    // Partido.
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

Tabla tablaCabecera()
{
    // The count and the total follow the company's fields; ArmoCabecera appends its values in this
    // same order, and the two must change together.
    std::vector<Campo> campos = LibrosParaguay::CamposEmpresa();
    campos.push_back(Ceros(0, 5));
    campos.push_back(Centavos(0, 20, 0));
    return Seguidos(std::move(campos));
}

Tabla tablaDetalle()
{
    // Nine fields here and four amounts below make thirteen, one for each value ArmoDetalle lists,
    // in the same order.
    std::vector<Campo> campos = {
        Texto(0, 1),  Texto(0, 20), Texto(0, 1),
        Texto(0, 80), Texto(0, 1),  Fecha(0, 10, QStringLiteral("dd/MM/yyyy")),
        Texto(0, 20), Texto(0, 20), Fecha(0, 10, QStringLiteral("dd/MM/yyyy"))};
    // The amounts are, in order, income tax base, VAT base, VAT withheld and income tax withheld.
    for (int i = 0; i < 4; ++i)
        campos.push_back(Centavos(0, 20, 0));
    return Seguidos(std::move(campos));
}

QString centrado(const QString &texto)
{
    // Centres on a line of 132 characters: "Periodo : 03 / 2024" has 19, so (132 - 19) / 2 = 56
    // spaces go before it. The lower bound of 0 keeps a longer text from asking for a negative
    // number of spaces.
    return QString(std::max<qsizetype>(0, (132 - texto.size()) / 2), u' ') + texto;
}

// A withholding of either kind, read and checked before anything is written.
struct Leida
{
    // What goes to the file; the other members serve the listing, and the supplier also the search
    // for the VAT voucher.
    Detalle detalle;
    QString proveedor;
    QString certificadoListado; // "G": as read; "I": formatted
    QString ordenPago;          // formatted
};

} // namespace

const Tabla &TablaCabecera()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const Tabla tabla = tablaCabecera();
    return tabla;
}

const Tabla &TablaDetalle()
{
    static const Tabla tabla = tablaDetalle();
    return tabla;
}

std::optional<QByteArray> ArmoCabecera(int anio, int mes, const QString &condicion,
                                       qint64 registros, double total, QString *motivo)
{
    // Only the period and the condition are set here; any other member keeps the value Cabecera
    // gives it.
    LibrosParaguay::Cabecera c;
    c.anio = anio;
    c.mes = mes;
    c.condicion = condicion;
    std::vector<Valor> valores =
        LibrosParaguay::ValoresEmpresa(c, QStringLiteral("931"), QStringLiteral("231"));
    // The count must fit the five digits of its field, which Genero ensures by checking
    // kMaximoRegistros before it calls this.
    valores.emplace_back(registros);
    valores.emplace_back(total);
    return ArmoRegistro(TablaCabecera(), valores, Forma::Tabulado, FinLinea::CRLF, motivo);
}

std::optional<QByteArray> ArmoDetalle(const Detalle &d, QString *motivo)
{
    // The identifier is split in two because the record carries its last part in a separate field
    // of one character.
    const auto [ruc, digito] = LibrosParaguay::Partido(d.identificador);
    // Any type other than "G" is treated as VAT.
    const bool renta = d.tipo == QLatin1String("G");
    // The order is that of TablaDetalle. Income tax puts the withholding date in both date fields
    // and does not read fechaComprobante. Each amount goes to the column of its tax and the other
    // tax gets zero: a base of 1000 with 30 withheld ends in 1000, 0, 0, 30 for "G" and in 0,
    // 1000, 30, 0 for "I".
    const std::vector<Valor> valores = {QStringLiteral("2"),
                                        ruc,
                                        digito,
                                        d.nombre.trimmed(),
                                        QStringLiteral("1"),
                                        renta ? d.fechaRetencion : d.fechaComprobante,
                                        d.numero,
                                        d.certificado,
                                        d.fechaRetencion,
                                        renta ? d.sujeto : 0.0,
                                        renta ? 0.0 : d.sujeto,
                                        renta ? 0.0 : d.retenido,
                                        renta ? d.retenido : 0.0};
    return ArmoRegistro(TablaDetalle(), valores, Forma::Tabulado, FinLinea::CRLF, motivo);
}

// Works in two steps over CTAPRO: the rows booked under the payment order give the key of a
// voucher, and that key then finds the voucher's own row with its real number and date.
void BuscoFechayNroFactura(const QString &proveedor, const QString &ordenPago,
                           const QDate &fechaRetencion, QDate &emision, QString &numero)
{
    // Cleared before the first query, so both early returns leave the outputs empty and the caller
    // can tell that nothing was found.
    emision = QDate();
    numero.clear();
    Recordset aplicacion;
    if (!RutinasBaseDatos::AbroRecordset(
            aplicacion,
            QStringLiteral("SELECT CABEZA,CODCABEZA FROM CTAPRO WHERE PROVEEDOR=? AND "
                           "NROINTERNO=? AND FECCONTAB=? ORDER BY CABEZA,CODCABEZA,APLICADO,"
                           "CODAPLICAD"),
            QVariantList{proveedor, ordenPago, fechaRetencion}, 3, 3, *ConexionGestion))
        return;
    // Only the first row is read, so the ORDER BY decides which voucher stands for an order that
    // applied several: the lowest CABEZA, then the lowest CODCABEZA.
    const QString cabeza = aplicacion.Texto(QStringLiteral("CABEZA"));
    const QString codigo = aplicacion.Texto(QStringLiteral("CODCABEZA"));
    Recordset voucher;
    if (!RutinasBaseDatos::AbroRecordset(
            voucher,
            QStringLiteral("SELECT NROREAL,FECEMISION FROM CTAPRO WHERE PROVEEDOR=? AND CABEZA=? "
                           "AND CODCABEZA=? AND APLICADO=? AND CODAPLICAD=?"),
            QVariantList{proveedor, cabeza, codigo, QStringLiteral("000000000000"), codigo}, 3, 3,
            *ConexionGestion))
        return;
    // The number is returned as stored; Genero formats it.
    numero = voucher.Texto(QStringLiteral("NROREAL"));
    emision = voucher.Fields(QStringLiteral("FECEMISION")).toDate();
}

QString Nombre(const Pedido &p)
{
    // The zero padding keeps the name at a fixed length: year 2024 and month 3 give
    // "Retenciones_202403.TXT".
    return p.carpeta + QStringLiteral("Retenciones_") +
           QString::number(p.anio).rightJustified(4, u'0') +
           QString::number(p.mes).rightJustified(2, u'0') + QStringLiteral(".TXT");
}

// A cancelled run also returns true, with resultado.cancelado set; false is kept for failures, so
// callers must look at both.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso, const ApoyoLibros::Avance &avance)
{
    resultado = Resultado();
    // Both ends are included by the queries, from the first to the last day of the month.
    const QDate desde(p.anio, p.mes, 1);
    const QDate hasta = RutinasGenerales::UltimoDiaMes(p.mes, p.anio);
    const auto informo = [&proceso](const QString &t) {
        if (proceso)
            proceso(t);
    };
    // All rows are held in memory because the header needs their count and total before the first
    // record is written.
    std::vector<Leida> leidas;
    Recordset rst;
    // Each row read: the progress told, and a cancel asked for taken (the run ends there).
    int hechos = 0;
    // Captures rst and hechos by reference, so it serves both loops; the row count it reports is
    // that of whichever query is open.
    const auto cancelado = [&] {
        if (avance)
            avance(++hechos, rst.RecordCount());
        resultado.cancelado = cancelo && cancelo();
        return resultado.cancelado;
    };

    informo(QStringLiteral("Generando Soporte de Rentas"));
    RutinasBaseDatos::AbroRecordsetAsincronico(
        rst,
        QStringLiteral("SELECT RETENCIO.CARTA,RETENCIO.FECRETEN,RETENCIO.IMPRETEN,"
                       "RETENCIO.IMPSUJRET,RETENCIO.NROOP,RETENCIO.NRORETEN,RETENCIO.PROVEEDOR,"
                       "PROVEEDO.RAZONSOC,PROVEEDO.CUIT FROM RETENCIO,PROVEEDO WHERE "
                       "RETENCIO.TIPO='G' AND RETENCIO.FECRETEN>=? AND RETENCIO.FECRETEN<=? AND "
                       "PROVEEDO.NUMERO=RETENCIO.PROVEEDOR AND RETENCIO.FECANULACION IS NULL AND "
                       "RETENCIO.IMPRETEN<>0 ORDER BY RETENCIO.FECRETEN,RETENCIO.NRORETEN"),
        QVariantList{desde, hasta}, 3, 3, *ConexionGestion);
    for (; !rst.Eof(); rst.MoveNext()) {
        // No output has been opened at this point, so a cancel has nothing to undo.
        if (cancelado())
            return true;
        Leida l;
        Detalle &d = l.detalle;
        d.tipo = QStringLiteral("G");
        // The certificate is CARTA, or the withholding's own number when CARTA is blank.
        QString certificado = rst.Texto(QStringLiteral("CARTA")).trimmed();
        if (certificado.isEmpty())
            certificado = rst.Texto(QStringLiteral("NRORETEN")).trimmed();
        // Kept before formatting: the listing shows an income tax certificate as read, while the
        // file gets the formatted one.
        l.certificadoListado = certificado;
        d.certificado = numero(certificado);
        l.ordenPago = numero(rst.Texto(QStringLiteral("NROOP")));
        d.numero = l.ordenPago;
        d.sujeto =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPSUJRET")).toDouble());
        d.retenido =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPRETEN")).toDouble());
        d.identificador = identificador(rst.Texto(QStringLiteral("CUIT")));
        d.nombre = rst.Texto(QStringLiteral("RAZONSOC"));
        d.fechaRetencion = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        l.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        leidas.push_back(std::move(l));
    }

    // A VAT certificate can cover several vouchers, so the query groups its rows into one and
    // multiplies each amount by the voucher's SIGNO. With 30 withheld on a voucher of sign 1 and 5
    // on one of sign -1, the record carries 25.
    informo(QStringLiteral("Generando Soporte de I.V.A."));
    RutinasBaseDatos::AbroRecordsetAsincronico(
        rst,
        QStringLiteral(
            "SELECT RETENCIO.CARTA,RETENCIO.FECRETEN,SUM(RETENCIO.IMPRETEN * CTAPROCOMP.SIGNO) AS "
            "IMPRET,RETENCIO.NROOP,RETENCIO.PROVEEDOR,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,"
            "SUM(CTAPROCOMP.IVAT1ML * CTAPROCOMP.SIGNO) AS IMPSUJ FROM RETENCIO,PROVEEDO,"
            "CTAPROCOMP WHERE RETENCIO.TIPO='I' AND RETENCIO.FECRETEN>=? AND "
            "RETENCIO.FECRETEN<=? AND PROVEEDO.NUMERO=RETENCIO.PROVEEDOR AND "
            "RETENCIO.FECANULACION IS NULL AND CTAPROCOMP.PROVEEDOR=RETENCIO.PROVEEDOR AND "
            "CTAPROCOMP.NROINTERNO=RETENCIO.CABEZA AND CTAPROCOMP.CODIGO=RETENCIO.CODCABEZA "
            "GROUP BY RETENCIO.CARTA,RETENCIO.FECRETEN,RETENCIO.NROOP,RETENCIO.PROVEEDOR,"
            "PROVEEDO.RAZONSOC,PROVEEDO.CUIT ORDER BY RETENCIO.CARTA,RETENCIO.FECRETEN,"
            "RETENCIO.NROOP,RETENCIO.PROVEEDOR,PROVEEDO.RAZONSOC,PROVEEDO.CUIT"),
        QVariantList{desde, hasta}, 3, 3, *ConexionGestion);
    // The second query has its own row count, so progress starts again from zero.
    hechos = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelado())
            return true;
        Leida l;
        Detalle &d = l.detalle;
        d.tipo = QStringLiteral("I");
        d.retenido =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPRET")).toDouble());
        // The income tax query drops zero amounts in its WHERE, but here the zero may come from
        // the signed sum, so it is tested after adding and rounding. A skipped row still counts as
        // progress.
        if (d.retenido == 0)
            continue;
        d.sujeto =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPSUJ")).toDouble());
        d.identificador = identificador(rst.Texto(QStringLiteral("CUIT")));
        d.nombre = rst.Texto(QStringLiteral("RAZONSOC"));
        // Kept as read because BuscoFechayNroFactura compares it with NROINTERNO; the formatted
        // copy goes to the listing.
        const QString orden = rst.Texto(QStringLiteral("NROOP"));
        QString certificado = rst.Texto(QStringLiteral("CARTA")).trimmed();
        // NRORETEN is not among the grouped columns, so the fallback for a blank CARTA is the
        // payment order.
        if (certificado.isEmpty())
            certificado = orden.trimmed();
        d.certificado = numero(certificado);
        l.certificadoListado = d.certificado;
        l.ordenPago = numero(orden);
        l.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        d.fechaRetencion = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        QString factura;
        BuscoFechayNroFactura(l.proveedor, orden, d.fechaRetencion, d.fechaComprobante, factura);
        // Without a traced voucher the payment order's number takes its place, so the field is
        // still filled.
        d.numero = numero(factura.trimmed().isEmpty() ? orden : factura);
        // The withholding date stands in for a missing issue date; ArmoDetalle would otherwise
        // receive an invalid date.
        if (!d.fechaComprobante.isValid())
            d.fechaComprobante = d.fechaRetencion;
        leidas.push_back(std::move(l));
    }

    // Checked before opening the output: 99999 entries pass and 100000 stop the run.
    if (qint64(leidas.size()) > kMaximoRegistros) {
        Dialogos::MsgBox(ApoyoLibros::SuperaRegistros(QFileInfo(Nombre(p)).fileName()),
                         Dialogos::Icono::Critico, kTitulo);
        return false;
    }
    ArchivosDeSalida archivos(kTitulo);
    QIODevice *archivo = archivos.Abro(Nombre(p));
    if (!archivo)
        return false;
    QByteArray detalles;
    double total = 0;
    // The total covers both taxes and is rounded after each addition, which keeps binary fractions
    // from building up. One record that cannot be built stops the whole run, with a message naming
    // its certificate.
    for (const Leida &l : leidas) {
        QString motivo;
        const std::optional<QByteArray> r = ArmoDetalle(l.detalle, &motivo);
        if (!r) {
            ApoyoLibros::Paro(QStringLiteral("La retención ") + l.detalle.certificado +
                                  QStringLiteral(": ") + motivo,
                              kTitulo);
            return false;
        }
        detalles += *r;
        total = RutinasGenerales::RedondeoImportes(total + l.detalle.retenido);
    }
    QString motivo;
    // The || evaluates the header's write first, so the details follow it in the file and are not
    // written if it fails. A write of fewer bytes than given counts as a failure.
    if (!ApoyoLibros::Escribo(
            *archivo,
            ArmoCabecera(p.anio, p.mes, p.condicion, qint64(leidas.size()), total, &motivo), motivo,
            kTitulo) ||
        archivo->write(detalles) != detalles.size())
        return false;

    // Printed before Confirmo, so that stopping the listing can still cancel the file.
    if (p.listado) {
        const QString guiones(131, u'-');
        const QString periodo = QStringLiteral("Periodo : ") +
                                QString::number(p.mes).rightJustified(2, u'0') +
                                QStringLiteral(" / ") + QString::number(p.anio);
        PaginasListado pag(
            *p.listado,
            QStringLiteral("Listado Soporte Magnetico Retenciones en la Fuente (R.G. 10/07)"),
            [&](bool) {
                pag.linea(centrado(periodo));
                pag.linea(guiones);
                pag.linea(QStringLiteral("Proveedor Razon Social                  Fecha Ret. "
                                         "Tipo Certificado       Orden de Pago"));
                pag.linea(guiones);
            });
        bool sigue = true;
        for (const Leida &l : leidas) {
            if (!pag.lugar()) {
                // The last page asked for ends the listing only; an output stopped cancels.
                sigue = pag.ultimaHoja();
                break;
            }
            // The supplier and the name are padded and also cut, at 8 and 30 characters, so a long
            // name does not push the later columns out of line.
            if (!pag.linea(l.proveedor.leftJustified(8, u' ', true) +
                           l.detalle.nombre.trimmed().leftJustified(30, u' ', true) +
                           QStringLiteral("  ") +
                           l.detalle.fechaRetencion.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral("  ") + l.detalle.tipo + QStringLiteral("   ") +
                           l.certificadoListado + QStringLiteral("   ") + l.ordenPago)) {
                sigue = false;
                break;
            }
        }
        // Either a refused line or the listing's own flag cancels the run; reaching the last page
        // asked for leaves sigue true and the file goes on.
        resultado.cancelado = !sigue || p.listado->Cancelado;
        PaginasListado::Termino(*p.listado, !resultado.cancelado && pag.impreso());
        if (resultado.cancelado)
            return true;
    }
    if (!archivos.Confirmo())
        return false;
    // Added only after Confirmo succeeds, so the summary does not mention a file that failed to
    // get its name.
    resultado.resumen.Agrego(Nombre(p), QStringLiteral("Retenciones en la Fuente"),
                             qint32(leidas.size()));
    return true;
}

} // namespace RetencionesParaguay
