/*
 * Turns a period's customer vouchers, perceptions and withholdings into fixed-width tax files. A
 * Genero function opens its files, builds a writer and walks the rows through it; the files are
 * named only when the walk and the close went well. For vouchers the path is
 * Comprobantes::Recorro, then PreparoFila for the derived codes, then a writer's Escribo, which
 * lists values that grabo lays out by an RF::Tabla. Values meet fields by position, so a table and
 * its list change together. A refused row, a cancel or a failed read drops the run's files.
 */
#include "SoporteClientes.h"

#include "ArchivoSoporte.h"
#include "ArchivosDeSalida.h"
#include "ConsultaGestion.h"
#include "ControlSoporte.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormaPlana.h"
#include "ResumenArchivos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace SoporteClientes {

namespace RF = RegistroFijo;
using RF::Valor;

namespace {

// The branch whose vouchers deLosLibros leaves out. It is compared with the first 4 digits of the
// number padded to 12 places, so it has to stay 4 characters long.
const QString kSinSucursal = QStringLiteral("8888");

// Scales, rounds to the nearest whole number and scales back: 12.346 at 2 decimals becomes 1234.6,
// then 1235, then 12.35. A half goes away from zero, so a negative amount rounds as its positive
// twin does.
double redondeo(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    return std::round(valor * escala) / escala;
}

// The character at a 1-based position of a coded-table row, blank past its end.
QString posicion(const QString &funcion, int desde, int largo = 1)
{
    // The padding keeps the answer `largo` characters long even when the row is short or empty. A
    // caller can therefore compare with a blank: asking for 2 characters at position 16 of a
    // 16-character row gives its last character and a space.
    return funcion.mid(desde - 1, largo).leftJustified(largo, QLatin1Char(' '));
}

// Reads position 21 of the document type's coded row and turns it into the two-digit code the
// files carry. Both the voucher files and the Tucumán register go through here, so a customer gets
// the same code in each.
QString documentoAfip(const QString &funcionDocumento)
{
    static const QHash<QString, QString> codigos = {
        {QStringLiteral("L"), QStringLiteral("86")}, {QStringLiteral("0"), QStringLiteral("89")},
        {QStringLiteral("1"), QStringLiteral("90")}, {QStringLiteral("2"), QStringLiteral("96")},
        {QStringLiteral("3"), QStringLiteral("94")}, {QStringLiteral("4"), QStringLiteral("00")}};
    // A mark outside the table falls to 80. So does a customer whose document type has no coded
    // row: the row is then empty, posicion answers a blank, and the blank matches no key.
    return codigos.value(posicion(funcionDocumento, 21), QStringLiteral("80"));
}

// The amounts a file writes of a voucher: an annulled one writes zeros, and a negative VAT of
// non-registered buyers is taken off the VAT.
Importes importes(const Comprobante &c, int decimales)
{
    // An annulled voucher keeps its place in the file, with its number, date and customer; just
    // the amounts and the currency rate go to zero.
    if (c.anulado)
        return {};
    Importes i = c.importes;
    if (i.ivaNoInscripto < 0) {
        // With a VAT of 21 and a non-registered VAT of -5 the file gets 16 and 0. The second field
        // has to be cleared as well, since the writers take absolute values and would show the 5
        // again.
        i.iva = redondeo(i.iva - std::abs(i.ivaNoInscripto), decimales);
        i.ivaNoInscripto = 0;
    }
    return i;
}

// The VAT rate in hundredths of a percent, unsigned.
qint64 alicuota(const Importes &i)
{
    if (i.gravado == 0)
        return 0;
    // A VAT of 21 over a taxed amount of 100 gives 0.21 and so 2100, which fills the 4 places of
    // the rate field. The zero test above keeps an untaxed or annulled voucher out of the
    // division.
    return std::llround(std::abs(i.iva / i.gravado) * 10000);
}

// The cut at 30 is the width of the name field in both the VAT sales and the audit tables. The
// name is the one in the customer's record, even for an occasional customer whose voucher carries
// its own.
QString nombreCliente(const Comprobante &c)
{
    return c.razonSocialCliente.left(30);
}

// Names the voucher by code, letter, number and date so the user can find it, and adds the reason
// the record was refused. It answers false in every case, which lets a writer fail with a single
// return. `motivo` may be null.
bool refuso(const Comprobante &c, const QString &razon, QString *motivo)
{
    if (motivo)
        *motivo = QStringLiteral("El comprobante ") + c.codigo.trimmed() + QLatin1Char(' ') +
                  c.letra.trimmed() + QLatin1Char(' ') + c.nroReal.trimmed() +
                  QStringLiteral(" del ") + c.emision.toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral(" no puede grabarse: ") + razon;
    return false;
}

// The one way a record reaches a file here. `valores` needs an entry for each field of the table,
// in the table's order; the writers pass {} for constants and for fields they leave to their blank
// or zero filling.
bool grabo(QIODevice &archivo, const RF::Tabla &tabla, const std::vector<Valor> &valores,
           QString *razon)
{
    // The whole record is built before anything is written, so a value that its field refuses
    // leaves no partial line in the file. ArmoRegistro puts its reason in `razon`, and the callers
    // add which voucher it was.
    const std::optional<QByteArray> registro =
        RF::ArmoRegistro(tabla, valores, RF::Forma::Fijo, RF::FinLinea::CRLF, razon);
    if (!registro)
        return false;
    // A short write, as on a full disk, counts as a failure. The file may then hold part of a
    // line, which is harmless because the failed run drops its files.
    if (archivo.write(*registro) != registro->size()) {
        if (razon)
            *razon = archivo.errorString();
        return false;
    }
    return true;
}

// Passes a table through unchanged after checking its layout, so it can wrap the initializer of a
// static table and run once, when that table is first used.
RF::Tabla valida(RF::Tabla tabla)
{
    QString motivo;
    // Q_ASSERT_X evaluates its condition in debug builds and not in release ones. A change to a
    // table's positions or widths should therefore be run once in debug, where a bad layout stops
    // the program with the reason.
    Q_ASSERT_X(RF::TablaValida(tabla, &motivo), "SoporteClientes", qPrintable(motivo));
    return tabla;
}

// A number field's value from its digits; the text itself, which the field refuses, when it
// holds something else.
Valor digitos(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // A negative number is handed over as text too, because these fields hold plain digits.
    // Leading zeros are lost in the conversion: 000100001234 becomes 100001234, and the field's
    // width has to bring them back.
    return ok && n >= 0 ? Valor{n} : Valor{texto};
}

// The rows of a family of the coded table by the code that follows the family's key.
QHash<QString, QString> familia(const QString &prefijo)
{
    // Reading the family once saves a query per voucher. The key is the code without its prefix
    // and trimmed, so lookups must be trimmed as well; if two rows end in the same code, the later
    // one in key order stands. A read that gives nothing leaves the table empty.
    QHash<QString, QString> filas;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE ? ORDER BY CLAVE"),
            QVariantList{QString(prefijo + QLatin1Char('%'))}))
        for (; !rst.Eof(); rst.MoveNext())
            filas.insert(rst.Texto(QStringLiteral("CLAVE")).mid(prefijo.size()).trimmed(),
                         rst.Texto(QStringLiteral("FUNCION")));
    return filas;
}

// The cut comes before the trim, so " A1" at 2 characters gives "A" and not "A1". `siFalta` is the
// code a customer without one is treated as having.
QString primeros(const QString &texto, int largo, const QString &siFalta)
{
    const QString t = texto.left(largo).trimmed();
    return t.isEmpty() ? siFalta : t;
}

// The voucher a credit note was first applied to, as its first application row in the ledger
// names it: its number and code.
struct PrimeraAplicacion
{
    QString cabeza;
    QString codigo;
};

// Looks in the ledger for rows where the note is the applied side, and takes the first in head
// order. A note applied to several vouchers is thus tied to the one with the lowest head number.
// Nothing comes back when the note has no application row or the read fails.
std::optional<PrimeraAplicacion> primeraAplicacion(const Comprobante &nota)
{
    Recordset aplicacion;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            aplicacion,
            QStringLiteral("SELECT CABEZA, CODCABEZA FROM CTACLI WHERE CLIENTE = ? AND NROINTERNO "
                           "= ? AND CODAPLICAD = ? ORDER BY CLIENTE, CABEZA, CODCABEZA, APLICADO, "
                           "CODAPLICAD"),
            {nota.cliente, nota.nroInterno, nota.codigo}))
        return std::nullopt;
    return PrimeraAplicacion{aplicacion.Texto(QStringLiteral("CABEZA")),
                             aplicacion.Texto(QStringLiteral("CODCABEZA"))};
}

// The voucher a credit note was first applied to and that voucher's head row.
std::optional<Aplicado> leoAplicado(const Comprobante &nota)
{
    const std::optional<PrimeraAplicacion> primera = primeraAplicacion(nota);
    if (!primera)
        return std::nullopt;
    // The second read finds the head voucher's own row and not one of its applications: in that
    // row the applied code equals the head code, which is why `primera->codigo` is bound twice.
    // The subquery brings the voucher's coded row along, for the note writer to test its class and
    // marks.
    Recordset cabecera;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            cabecera,
            QStringLiteral("SELECT NROREAL, LETRA, FECEMISION, (SELECT T.FUNCION FROM TABLAS T "
                           "WHERE T.CLAVE = ") +
                RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                               QStringLiteral("CTACLI.CODCABEZA")) +
                QStringLiteral(") AS FUNCION FROM CTACLI WHERE CLIENTE = ? AND CABEZA = ? AND "
                               "CODCABEZA = ? AND APLICADO = '000000000000' AND CODAPLICAD = ?"),
            {nota.cliente, primera->cabeza, primera->codigo, primera->codigo}))
        return std::nullopt;
    // The perception stays empty here, because the Capital note file works from the voucher's
    // class, date, letter and number alone.
    return Aplicado{cabecera.Texto(QStringLiteral("NROREAL")),
                    cabecera.Texto(QStringLiteral("LETRA")),
                    cabecera.Fields(QStringLiteral("FECEMISION")).toDate(),
                    cabecera.Texto(QStringLiteral("FUNCION")), std::nullopt};
}

// Córdoba's credit note: the perception in the jurisdiction of the voucher it was first applied
// to. Nothing without an application row; no perception when that voucher has none.
std::optional<Aplicado> leoAplicadoCordoba(const Comprobante &nota)
{
    const std::optional<PrimeraAplicacion> primera = primeraAplicacion(nota);
    if (!primera)
        return std::nullopt;
    // Three outcomes have to stay apart. No application row gives nothing, and the writer warns
    // the user; an applied voucher without a perception gives an Aplicado with `percepcion` empty,
    // and the note is passed over silently; with a perception the fields are filled and the note
    // is written.
    Aplicado a;
    Recordset percibido;
    if (RutinasBaseDatos::AbroRecordsetGestion(
            percibido,
            QStringLiteral("SELECT C.FECEMISION, C.NROREAL, C.LETRA, P.IMPORTEML FROM CTACLICOMP C "
                           "INNER JOIN CTACLIPERCEP P ON P.CLIENTE = C.CLIENTE AND P.NROINTERNO = "
                           "C.NROINTERNO AND P.CODIGO = C.CODIGO WHERE C.CLIENTE = ? AND "
                           "C.NROINTERNO = ? AND C.CODIGO = ? AND P.JURISDICCION = 'CB'"),
            {nota.cliente, primera->cabeza, primera->codigo})) {
        a.nroReal = percibido.Texto(QStringLiteral("NROREAL"));
        a.letra = percibido.Texto(QStringLiteral("LETRA"));
        a.emision = percibido.Fields(QStringLiteral("FECEMISION")).toDate();
        a.percepcion = percibido.Fields(QStringLiteral("IMPORTEML")).toDouble();
    }
    return a;
}

// A record's line on the run's control listing, built only when there is one; false when the
// listing ends the run. `texto` answers a QString: a string builder of the temporaries it joins
// would outlive them.
template <typename Texto> bool listo(const Pedido &pedido, Texto texto)
{
    // A false from here leaves the caller's `motivo` untouched, since nothing was refused. That is
    // why recorro and corro ask detenido before they report a failure.
    return pedido.control == nullptr || pedido.control->Linea(texto());
}

// The control listing's totals line of a run that reached its end.
bool totales(const Pedido &pedido, qint32 registros, int ancho, const QString &importes)
{
    return pedido.control == nullptr || pedido.control->Totales(registros, ancho, importes);
}

using ColumnasControl::FechaListado;
using ColumnasControl::Importe;
using ColumnasControl::NumeroCorto;

// A text of the listing in its column: cut to `ancho` or blank-padded to it.
QString columna(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

// A CUIT's digits at 11 places, keeping the rightmost: one without digits is all zeros.
QString cuit11(const QString &cuit)
{
    // A document of 8 digits, 12345678, becomes 00012345678, so the writers that need the bare
    // document take the last 8 places. A CUIT with dashes and one without give the same result.
    return RutinasGenerales::DejoSoloDigitos(cuit, QString())
        .right(11)
        .rightJustified(11, QLatin1Char('0'));
}

} // namespace

// Takes the company's data once from the general settings, already in the form the records need:
// the CUIT at 11 digits and the name cut to 30. The writers keep this copy and do not read those
// settings for them again.
Empresa EmpresaActual()
{
    return {cuit11(DatosGenerales.Cuit), DatosGenerales.NombreEmpresa.left(30),
            DatosGenerales.Sucursal, DatosGenerales.DecimalImporte};
}

// Works out what the writers share: which CUIT, name and gross-income number stand for the
// customer, and what the coded rows say of the voucher. It only reads the voucher, apart from the
// settings it consults for the installation and the decimals.
Fila PreparoFila(const Comprobante &c)
{
    Fila f;
    f.cliente = c.numeroCliente.left(7);
    // Customer numbers that begin with 99 are occasional customers. Their record serves many
    // buyers, so the name, CUIT and gross-income number come from the voucher itself.
    f.ocasional = f.cliente.startsWith(QLatin1String("99"));
    const QString cuit = f.ocasional ? c.cuit : c.cuitCliente;
    f.nombre = f.ocasional ? c.razonSocial : c.razonSocialCliente;
    f.cuit = cuit11(cuit);
    // The number is brought to 12 digits before the branch is cut from it. 100001234 becomes
    // 000100001234, whose first 4 digits give branch 0001; cut from the unpadded text it would be
    // 1000.
    f.numero = c.nroReal.trimmed().rightJustified(12, QLatin1Char('0'));
    f.sucursal = f.numero.left(4);
    // Positions 16, 26 and 60 of the voucher code's row hold its class, its mark for the VAT book
    // and its sign. escriboNota reads the same three positions from the applied voucher's row, so
    // a change of layout touches both places.
    f.clase = posicion(c.funcion, 16, 2);
    f.libros = posicion(c.funcion, 26);
    f.signo = posicion(c.funcion, 60);
    // The sign mark turns a voucher against the totals: a perception of 30 on a code marked "-"
    // adds -30. A blank sign gives 1 here, but Incluido leaves such vouchers out of the files.
    f.factor = f.signo == QLatin1String("-") ? -1 : 1;
    f.documento = documentoAfip(c.funcionDocumento);
    f.condicion = posicion(c.funcionCondicion, 16, 2);
    const QString ingresos = c.ingresosBrutos.trimmed();
    // The voucher's own number wins when it has one; an empty one or "0" falls back to the
    // customer's record. An occasional customer keeps the voucher's even when empty, because the
    // shared record's number belongs to none of its buyers.
    f.ingresosBrutos = (ingresos.isEmpty() || ingresos == QLatin1String("0")) && !f.ocasional
                           ? c.ingresosBrutosCliente
                           : c.ingresosBrutos;
    f.alicuota = c.percepcion.alicuota;
    // These installations record some perceptions without their rate: it comes back from the
    // perception over its base.
    const QString instalacion = DatosGenerales.NMOD.trimmed();
    // A perception of 30 over taxed and untaxed amounts of 900 and 100 gives a rate of 3. The base
    // is rounded before it is compared with zero, so a residue of adding doubles does not become a
    // divisor.
    const double base = c.importes.gravado + c.importes.noGravado;
    if (f.alicuota == 0 &&
        (instalacion == QLatin1String("XEDU") || instalacion == QLatin1String("DAPH")) &&
        redondeo(base, DatosGenerales.DecimalImporte) != 0)
        f.alicuota = redondeo(c.percepcion.importe / base * 100, 2);
    return f;
}

namespace {

// What the VAT files take of a voucher besides its code's mark for the VAT book.
bool deLosLibros(const Fila &f)
{
    // Leaves out the vouchers of the excluded branch, those of class RC and those whose code has
    // no sign. They are neither written nor counted as omitted, since both Incluido and
    // FueraDelLibro pass through here.
    return f.sucursal != kSinSucursal && f.clase != QLatin1String("RC") &&
           f.signo != QLatin1String(" ");
}

} // namespace

// The test with which the voucher writers open Escribo, so a voucher it rejects leaves no record,
// no count and no total.
bool Incluido(const Fila &f)
{
    return f.libros == QLatin1String("S") && deLosLibros(f);
}

// The complement of Incluido within the same group: a voucher can satisfy one of the two and not
// both. It feeds the count of omitted vouchers in the summary, limited to the branches the run
// asked for.
bool FueraDelLibro(const Fila &f, const QStringList &sucursales)
{
    return deLosLibros(f) && f.libros != QLatin1String("S") &&
           (sucursales.isEmpty() || sucursales.contains(f.sucursal));
}

// Each field gives its position and width, and the positions run on without gaps: the last begins
// at 57 and takes 164, which ends at 220. The table is built at the first call and kept for the
// program's life, so the reference may be held.
const RF::Tabla &TablaCabeceraIvaVentas()
{
    static const RF::Tabla tabla =
        valida({220,
                {RF::Constante(1, QStringLiteral("001")), RF::Fecha(4, 4, QStringLiteral("yyMM")),
                 RF::Fecha(8, 4, QStringLiteral("yyMM")), RF::Ceros(12, 11), RF::Texto(23, 30),
                 RF::Texto(53, 4), RF::Texto(57, 164)}});
    return tabla;
}

// Shares the length of 220 with the header and the closing record, as the three go to one file.
// The first three characters, 001, 002 and 003, tell them apart. Widening a field moves the
// position of each one after it.
const RF::Tabla &TablaDetalleIvaVentas()
{
    static const RF::Tabla tabla = valida({220,
                                           {RF::Constante(1, QStringLiteral("002")),
                                            RF::Fecha(4, 6, QStringLiteral("yyMMdd")),
                                            RF::Texto(10, 2),
                                            RF::Ceros(12, 12),
                                            RF::Constante(24, QStringLiteral("001")),
                                            RF::Texto(27, 30),
                                            RF::Texto(57, 2),
                                            RF::Ceros(59, 11),
                                            RF::Centavos(70, 18),
                                            RF::Ceros(88, 18),
                                            RF::Centavos(106, 18),
                                            RF::Ceros(124, 4),
                                            RF::Centavos(128, 18),
                                            RF::Centavos(146, 18),
                                            RF::Centavos(164, 18),
                                            RF::Centavos(182, 18),
                                            RF::Texto(200, 2),
                                            RF::Texto(202, 2),
                                            RF::Centavos(204, 10, 4),
                                            RF::Texto(214, 1),
                                            RF::Texto(215, 1),
                                            RF::Texto(216, 5)}});
    return tabla;
}

// The closing record repeats the period of the header and carries the count of detail records at
// position 12, in 18 places.
const RF::Tabla &TablaCierreIvaVentas()
{
    static const RF::Tabla tabla =
        valida({220,
                {RF::Constante(1, QStringLiteral("003")), RF::Fecha(4, 4, QStringLiteral("yyMM")),
                 RF::Fecha(8, 4, QStringLiteral("yyMM")), RF::Ceros(12, 18), RF::Texto(30, 191)}});
    return tabla;
}

// The two constants of zeros, at 98 and 162, are the VAT rate and the count of records.
// EspecificacionesAuditoria tells the reader of the file that both come as zero, so changing one
// means changing that text.
const RF::Tabla &TablaAuditoria()
{
    static const RF::Tabla tabla = valida(
        {178,
         {RF::Fecha(1, 6, QStringLiteral("yyMMdd")), RF::Texto(7, 1), RF::Texto(8, 1),
          RF::Ceros(9, 12), RF::Texto(21, 30), RF::Ceros(51, 11), RF::Centavos(62, 12),
          RF::Centavos(74, 12), RF::Centavos(86, 12), RF::Constante(98, QStringLiteral("0000")),
          RF::Centavos(102, 12), RF::Centavos(114, 12), RF::Centavos(126, 12),
          RF::Centavos(138, 12), RF::Fecha(150, 6, QStringLiteral("yyMMdd")),
          RF::Fecha(156, 6, QStringLiteral("yyMMdd")), RF::Constante(162, QStringLiteral("000000")),
          RF::Ceros(168, 11)}});
    return tabla;
}

// The voucher's date is written twice, at 3 and at 66, and the person's CUIT goes into a text
// field of 20 at 111. Positions 131, 145 and 176 receive nothing from the writer.
const RF::Tabla &TablaPercepcionesIva()
{
    static const RF::Tabla tabla = valida(
        {197,
         {RF::Texto(1, 2), RF::Fecha(3, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(13, 16),
          RF::NumeroFijo(29, 16, 2, QStringLiteral(".")), RF::Constante(45, QStringLiteral("767")),
          RF::Ceros(48, 3), RF::Constante(51, QStringLiteral("2")),
          RF::NumeroFijo(52, 14, 2, QStringLiteral(".")),
          RF::Fecha(66, 10, QStringLiteral("dd/MM/yyyy")), RF::Constante(76, QStringLiteral("000")),
          RF::NumeroFijo(79, 14, 2, QStringLiteral(".")),
          RF::Constante(93, QStringLiteral("000000")),
          RF::Constante(99, QStringLiteral("  /  /    ")), RF::Texto(109, 2), RF::Texto(111, 20),
          RF::Texto(131, 14), RF::Texto(145, 30), RF::Constante(175, QStringLiteral("0")),
          RF::Texto(176, 22)}});
    return tabla;
}

// One line per perceived customer, paired with a line of the perceptions file through the CUIT at
// position 1 and the document code that closes it.
const RF::Tabla &TablaSujetosIva()
{
    static const RF::Tabla tabla =
        valida({83,
                {RF::Texto(1, 11), RF::Texto(12, 20), RF::Texto(32, 20), RF::Texto(52, 20),
                 RF::Texto(72, 2), RF::Texto(74, 8), RF::Texto(82, 2)}});
    return tabla;
}

namespace {

// Both gross-income selections read the perceptions table; they differ in whether a perception of
// zero is kept. The join, the extra columns and the jurisdiction all hang on this answer.
bool deIngresosBrutos(Seleccion seleccion)
{
    return seleccion == Seleccion::PercepcionIB || seleccion == Seleccion::PercepcionIBConCeros;
}

// The selection's tables and conditions, after "FROM", and the values they bind.
struct Seleccionados
{
    // Keeping text and bound values in one struct makes the count and the read use the same
    // selection, so the progress total and the walk agree unless the data change in between.
    QString tablas;
    QVariantList valores;
};

Seleccionados seleccionados(const QDate &desde, const QDate &hasta, Seleccion seleccion,
                            const QString &jurisdiccion)
{
    const bool ingresosBrutos = deIngresosBrutos(seleccion);
    // The order of the values is the order of the question marks: the two dates first, the
    // jurisdiction last. A condition with a value of its own has to be appended in the same order
    // in both places.
    QVariantList valores = {desde, hasta};
    QString condicion;
    if (seleccion == Seleccion::PercepcionIva)
        condicion = QStringLiteral(" AND C.PERCIVAML <> 0 AND C.SIGNO <> 0");
    if (ingresosBrutos) {
        // Annulled vouchers are left out here for gross income. The other selections let them
        // through, and importes gives the VAT sales and audit files zeros for them.
        condicion = QStringLiteral(" AND C.FECANULACION IS NULL AND P.JURISDICCION = ?");
        if (seleccion == Seleccion::PercepcionIB)
            condicion += QStringLiteral(" AND P.IMPORTEML <> 0");
        valores << jurisdiccion;
    }
    // The inner joins shape the result: a voucher without a customer row does not appear, and one
    // with a perception row in the jurisdiction appears once for each such row.
    return {QStringLiteral(" FROM CTACLICOMP C") +
                (ingresosBrutos
                     ? QStringLiteral(" INNER JOIN CTACLIPERCEP P ON P.CLIENTE = C.CLIENTE AND "
                                      "P.NROINTERNO = C.NROINTERNO AND P.CODIGO = C.CODIGO")
                     : QString()) +
                QStringLiteral(" INNER JOIN CLIENTES L ON L.NUMERO = C.NROREALCLI WHERE "
                               "C.FECEMISION >= ? AND C.FECEMISION <= ?") +
                condicion,
            valores};
}

} // namespace

// Only stores the period and the selection; the database is read when Cuento or Recorro is called,
// and again at each call. The jurisdiction matters to the gross-income selections alone.
Comprobantes Comprobantes::DelPeriodo(const QDate &desde, const QDate &hasta, Seleccion seleccion,
                                      const QString &jurisdiccion)
{
    Comprobantes c;
    c.m_desde = desde;
    c.m_hasta = hasta;
    c.m_seleccion = seleccion;
    c.m_jurisdiccion = jurisdiccion;
    return c;
}

// Used to size the progress before the walk. A held list answers with its length; otherwise the
// database counts with the tables and conditions of the read itself.
qint32 Comprobantes::Cuento() const
{
    if (m_lista)
        return static_cast<qint32>(m_lista->size());
    const Seleccionados s = seleccionados(m_desde, m_hasta, m_seleccion, m_jurisdiccion);
    Recordset cuenta;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(cuenta, QStringLiteral("SELECT COUNT(*)") + s.tablas, s.valores,
                                    0, cn.UbicacionCursor, cn);
    return cuenta.Eof() ? 0 : cuenta.Fields(0).toInt();
}

// Hands the vouchers to `paso` one at a time, in file order, from the held list or from the
// database. It answers false when `paso` stops it and also when the read fails; recorro tells the
// two apart by whether its own result has changed.
bool Comprobantes::Recorro(const std::function<bool(const Comprobante &)> &paso) const
{
    if (m_lista) {
        for (const Comprobante &c : *m_lista)
            if (!paso(c))
                return false;
        return true;
    }
    const bool ingresosBrutos = deIngresosBrutos(m_seleccion);
    const bool cordoba = ingresosBrutos && m_jurisdiccion == QLatin1String("CB");
    const Seleccionados s = seleccionados(m_desde, m_hasta, m_seleccion, m_jurisdiccion);
    // Both families are loaded before the main read opens, so a voucher's document and tax
    // condition are found in memory and not by a query for each row.
    const QHash<QString, QString> documentos = familia(QStringLiteral("SI211"));
    const QHash<QString, QString> condiciones = familia(QStringLiteral("SI021C"));
    // The column names and aliases here are the ones asked for by name further down. CUITCLI
    // renames the customer's CUIT, which would otherwise share its name with the voucher's.
    // Córdoba's rows come by voucher number first, the others by date.
    const QString sentencia =
        QStringLiteral(
            "SELECT C.CLIENTE, C.NROINTERNO, C.CODIGO, C.FECEMISION, C.NROREAL, C.MONEDAORIG, "
            "C.LETRA, C.COTIZACION, "
            "C.RAZSOCIAL, C.CUIT, C.TOTALML, C.GRAVT1ML, C.NOGRAVT1ML, C.IVAT1ML, C.IVANOIT1ML, "
            "C.PERCIBML, C.PERCIVAML, C.FECANULACION, C.INGBRT, L.NUMERO, L.RAZONSOC, L.IGRBRT, "
            "L.CUIT AS CUITCLI, "
            "L.CODIGOCUIT, L.IMPUESTO, L.DIRECCION, L.LOCALIDAD, L.CODPOSTAL, L.PROVINCIA, (SELECT "
            "T.FUNCION FROM TABLAS T WHERE T.CLAVE = ") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"), QStringLiteral("C.CODIGO")) +
        QStringLiteral(") AS FUNCION") +
        (ingresosBrutos ? QStringLiteral(", P.IMPORTEML, P.ALICUOTA, P.SITUACION") : QString()) +
        s.tablas +
        (cordoba ? QStringLiteral(" ORDER BY C.NROREAL, C.FECEMISION, C.CODIGO, C.NROINTERNO, "
                                  "C.LETRA, C.CLIENTE")
                 : QStringLiteral(" ORDER BY C.FECEMISION, C.CODIGO, C.LETRA, C.NROREAL, "
                                  "C.CLIENTE, C.NROINTERNO"));
    QHash<QString, QString> provincias; // read once each
    QHash<QString, QString> convenios;  // Córdoba's, read once each
    // Read forward, each row let go once it is a voucher, and the voucher once it is written:
    // on PostgreSQL the read runs as a cursor of the server, so what a voucher looks up
    // meanwhile (a credit note's applied voucher, a province's code) holds none of the rows
    // ahead in memory.
    Recordset rst;
    // Has to be set before the recordset is opened, since it decides how the rows are fetched.
    // From here on the rows can be gone through once and forward.
    rst.UnSoloRecorrido();
    clsConexion &cn = Gestion();
    // A selection of no vouchers is open all the same; one that failed to open is not.
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, s.valores, 0, cn.UbicacionCursor, cn) == 0)
        return rst.Abierto() && !rst.Fallo();
    // Each column found by its name once, not for every value of every row.
    QHash<QByteArray, int> indices;
    // The loop runs from the last column to the first because insert replaces an earlier entry: of
    // two columns with one name, the one nearer the start is left. Names are raised to capitals
    // because PostgreSQL answers unquoted names in lower case.
    for (int i = rst.FieldCount() - 1; i >= 0; --i)
        indices.insert(rst.FieldName(i).toUpper().toLatin1(), i); // the first of a name stands
    // Reads from whatever row the recordset stands on, so it has to be called before MoveNext.
    // fromRawData wraps the name without copying it, which is sound because the names passed are
    // literals.
    const auto valor = [&rst, &indices](const char *columna) {
        return rst.Fields(indices.value(QByteArray::fromRawData(columna, qstrlen(columna)), -1));
    };
    const auto texto = [&valor](const char *columna) { return valor(columna).toString(); };
    const auto numero = [&valor](const char *columna) { return valor(columna).toDouble(); };
    for (; !rst.Eof(); rst.MoveNext()) {
        Comprobante c;
        c.cliente = texto("CLIENTE");
        c.nroInterno = texto("NROINTERNO");
        c.codigo = texto("CODIGO");
        c.emision = valor("FECEMISION").toDate();
        c.nroReal = texto("NROREAL");
        c.monedaOrigen = texto("MONEDAORIG");
        c.letra = texto("LETRA");
        c.importes.cotizacion = numero("COTIZACION");
        c.razonSocial = texto("RAZSOCIAL");
        c.cuit = texto("CUIT");
        c.importes.total = numero("TOTALML");
        c.importes.gravado = numero("GRAVT1ML");
        c.importes.noGravado = numero("NOGRAVT1ML");
        c.importes.iva = numero("IVAT1ML");
        c.importes.ivaNoInscripto = numero("IVANOIT1ML");
        c.importes.percepcionIB = numero("PERCIBML");
        c.importes.percepcionIva = numero("PERCIVAML");
        // The mere presence of an annulment date marks the voucher as annulled; the date itself is
        // not kept.
        c.anulado = !valor("FECANULACION").isNull();
        c.ingresosBrutos = texto("INGBRT");
        c.numeroCliente = texto("NUMERO");
        c.razonSocialCliente = texto("RAZONSOC");
        c.ingresosBrutosCliente = texto("IGRBRT");
        if (ingresosBrutos) {
            c.percepcion.importe = numero("IMPORTEML");
            c.percepcion.alicuota = numero("ALICUOTA");
            c.percepcion.situacion = texto("SITUACION");
        }
        c.cuitCliente = texto("CUITCLI");
        c.direccion = texto("DIRECCION");
        c.localidad = texto("LOCALIDAD");
        c.codPostal = texto("CODPOSTAL");
        const QString provincia = texto("PROVINCIA");
        // Translating a province may cost a query, so each distinct code is asked for once and
        // remembered, an empty answer included. The test is for the key and not for the value, or
        // a province without a translation would be asked for at each voucher.
        if (!provincias.contains(provincia)) {
            QString anexo, nombre;
            provincias.insert(provincia, RutinasDorsel::TraduzcoCodigoProvincia(
                                             provincia, anexo, nombre, QStringLiteral("A")));
        }
        c.provinciaAfip = provincias.value(provincia);
        if (cordoba) {
            // Córdoba's register needs the province under a second coding, asked for with "S"
            // instead of "A". It has a table of its own, since the same province gives a different
            // answer in each.
            if (!convenios.contains(provincia)) {
                QString anexo, nombre;
                convenios.insert(provincia, RutinasDorsel::TraduzcoCodigoProvincia(
                                                provincia, anexo, nombre, QStringLiteral("S")));
            }
            c.provinciaConvenio = convenios.value(provincia);
        }
        c.funcion = texto("FUNCION");
        // A customer without a document type is looked up as "C", and one without a tax condition
        // as "01". A code that is not in the family gives an empty row, which posicion later reads
        // as blanks.
        c.funcionDocumento =
            documentos.value(primeros(texto("CODIGOCUIT"), 2, QStringLiteral("C")));
        c.funcionCondicion =
            condiciones.value(primeros(texto("IMPUESTO"), 2, QStringLiteral("01")));
        // A credit note needs the voucher it was applied to in just two jurisdictions, Capital and
        // Córdoba, and each keeps different data of it. The extra reads happen while the main one
        // is still open, once per note.
        if (ingresosBrutos && m_jurisdiccion == QLatin1String("CF") &&
            posicion(c.funcion, 16, 2) == QLatin1String("NC"))
            c.aplicado = leoAplicado(c);
        if (cordoba && posicion(c.funcion, 16, 2) == QLatin1String("NC"))
            c.aplicado = leoAplicadoCordoba(c);
        if (!paso(c))
            return false;
    }
    // Reaching the last row is not enough: a read that broke midway also ends the loop. Without
    // this test a truncated file would be taken for a whole one.
    return !rst.Fallo();
}

// Writes the header before the first detail, then one detail per voucher. Amounts go out unsigned,
// credit notes included, because the voucher type already says which way they count.
bool IvaVentas::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!Incluido(f) || !m_pedido.sucursales.contains(f.sucursal))
        return true;
    QString razon;
    // The header waits for the first voucher that is really written, so a period without any
    // leaves an empty file. It relies on `m_registros` still being 0, and a header that is refused
    // is reported under this first voucher.
    if (m_registros == 0 && !grabo(m_archivo, TablaCabeceraIvaVentas(),
                                   {{},
                                    m_pedido.desde,
                                    m_pedido.hasta,
                                    digitos(m_empresa.cuit),
                                    m_empresa.nombre,
                                    m_empresa.sucursal,
                                    {}},
                                   &razon))
        return refuso(c, razon, motivo);
    const Importes i = importes(c, 2);
    // Code 02 needs both things at once: a voucher marked "E" as its original currency and a rate
    // of zero. One marked "E" with a rate of 950 is written with 01 and that rate.
    const QString moneda = c.monedaOrigen == QLatin1String("E") && i.cotizacion == 0
                               ? QStringLiteral("02")
                               : QStringLiteral("01");
    // The field is blank for a voucher with a taxed amount. Without one, letters E and Z give "Y"
    // and the rest "E"; annulled vouchers come this way as well, since importes has made their
    // taxed amount zero.
    QString operacion = QStringLiteral(" ");
    if (i.gravado == 0)
        operacion = c.letra == QLatin1String("E") || c.letra == QLatin1String("Z")
                        ? QStringLiteral("Y")
                        : QStringLiteral("E");
    const QString tipo = RutinasDorsel::TraduzcoComprobanteAfip(QString(), f.clase, c.letra,
                                                                QString(), QStringLiteral("N"));
    // The two perceptions share one field. They are added with their signs and the absolute value
    // is taken of the sum, so 30 and -10 give 20 and not 40.
    const double percepciones = std::abs(redondeo(i.percepcionIva + i.percepcionIB, 2));
    const std::vector<Valor> valores = {{},
                                        c.emision,
                                        tipo,
                                        digitos(f.numero),
                                        {},
                                        nombreCliente(c),
                                        f.documento,
                                        digitos(f.cuit),
                                        std::abs(i.total),
                                        qint64{0},
                                        std::abs(i.gravado),
                                        alicuota(i),
                                        std::abs(i.iva),
                                        std::abs(i.ivaNoInscripto),
                                        std::abs(i.noGravado),
                                        percepciones,
                                        f.condicion,
                                        moneda,
                                        std::abs(i.cotizacion),
                                        {},
                                        operacion,
                                        {}};
    if (!grabo(m_archivo, TablaDetalleIvaVentas(), valores, &razon))
        return refuso(c, razon, motivo);
    // Counted after the write succeeded: the count decides whether a header is still due, and
    // Termino puts it in the closing record.
    ++m_registros;
    return listo(m_pedido, [&]() -> QString {
        return c.emision.toString(QStringLiteral("ddMMyy")) + QLatin1Char(' ') + tipo +
               QLatin1Char(' ') + NumeroCorto(f.numero) + QLatin1Char(' ') +
               columna(nombreCliente(c), 15) + QLatin1Char(' ') + f.cuit +
               Importe(std::abs(i.total), 14, 2) + Importe(std::abs(i.gravado), 14, 2) +
               Importe(std::abs(i.iva), 14, 2) + Importe(std::abs(i.noGravado), 14, 2) +
               Importe(percepciones, 14, 2) + QLatin1Char(' ') + moneda +
               Importe(std::abs(i.cotizacion), 7, 4) + QLatin1Char(' ') + operacion;
    });
}

// Closes the file with the third kind of record. With no detail there was no header either, so
// nothing is written and the empty file is accepted as a good run. The count covers details alone,
// without the header or the closing record.
bool IvaVentas::Termino(QString *motivo)
{
    if (m_registros == 0)
        return true;
    return grabo(m_archivo, TablaCierreIvaVentas(),
                 {{}, m_pedido.desde, m_pedido.hasta, qint64{m_registros}, {}}, motivo);
}

// One unsigned record per voucher of the book, whatever its branch. The amounts are adjusted with
// the company's own number of decimals, where the VAT sales file uses 2.
bool Auditoria::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!Incluido(f))
        return true;
    const Importes i = importes(c, m_empresa.decimales);
    // The first letter is enough for most classes, FC giving "F" and TQ giving "T". Credit and
    // debit notes both start with N, so they get C and D. With the voucher's letter after it this
    // forms the pairs, such as FA or CB, that the specification text lists.
    QString clase = f.clase.left(1);
    if (f.clase == QLatin1String("NC"))
        clase = QStringLiteral("C");
    else if (f.clase == QLatin1String("ND"))
        clase = QStringLiteral("D");
    // For condition 04 the untaxed amount moves from its own field to the exempt one. An untaxed
    // 500 is written as 0 and 500 for such a customer and as 500 and 0 for any other, so it is not
    // counted twice.
    const bool exento = f.condicion == QLatin1String("04");
    const double noGravado = exento ? 0.0 : std::abs(i.noGravado);
    const double exentas = exento ? std::abs(i.noGravado) : 0.0;
    const std::vector<Valor> valores = {c.emision,
                                        clase,
                                        c.letra,
                                        digitos(f.numero),
                                        nombreCliente(c),
                                        digitos(f.cuit),
                                        std::abs(i.total),
                                        noGravado,
                                        std::abs(i.gravado),
                                        {},
                                        std::abs(i.iva),
                                        std::abs(i.ivaNoInscripto),
                                        exentas,
                                        std::abs(i.percepcionIva),
                                        m_pedido.desde,
                                        m_pedido.hasta,
                                        {},
                                        digitos(m_empresa.cuit)};
    QString razon;
    if (!grabo(m_archivo, TablaAuditoria(), valores, &razon))
        return refuso(c, razon, motivo);
    ++m_registros;
    return listo(m_pedido, [&]() -> QString {
        return c.emision.toString(QStringLiteral("ddMMyy")) + QLatin1Char(' ') + clase +
               columna(c.letra, 1) + QLatin1Char(' ') + NumeroCorto(f.numero) + QLatin1Char(' ') +
               columna(nombreCliente(c), 15) + QLatin1Char(' ') + f.cuit +
               Importe(std::abs(i.total), 14, 2) + Importe(std::abs(i.gravado), 14, 2) +
               Importe(noGravado, 14, 2) + Importe(std::abs(i.iva), 14, 2) +
               Importe(exentas, 14, 2) + Importe(std::abs(i.percepcionIva), 13, 2);
    });
}

// Writes two lines for each voucher: the perception in the first file and the person perceived in
// the second. A customer with three vouchers gets three lines in the second, so both files keep
// the same number of records in the same order.
bool PercepcionesIva::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!Incluido(f))
        return true;
    const bool nota = f.clase == QLatin1String("NC");
    QString tipo = QStringLiteral("01");
    if (nota)
        tipo = QStringLiteral("03");
    else if (f.clase == QLatin1String("ND"))
        tipo = QStringLiteral("04");
    // Condition 07 has a regime of its own, whatever the run was asked with. Any other condition
    // takes the regime the user gave.
    const QString regimen =
        f.condicion == QLatin1String("07") ? QStringLiteral("270") : m_pedido.regimen;
    const Importes &i = c.importes;
    // The eighth value is the base: the taxed amount for invoices and debit notes, the perception
    // itself for a credit note. The amounts keep the sign they have in the ledger, and `tipo`
    // tells a note from an invoice.
    const std::vector<Valor> percepcion = {tipo,
                                           c.emision,
                                           RutinasGenerales::DejoSoloDigitos(f.numero, QString()),
                                           redondeo(i.total, 2),
                                           {},
                                           digitos(regimen),
                                           {},
                                           redondeo(nota ? i.percepcionIva : i.gravado, 2),
                                           c.emision,
                                           {},
                                           redondeo(i.percepcionIva, 2),
                                           {},
                                           {},
                                           f.documento,
                                           f.cuit,
                                           {},
                                           {},
                                           {},
                                           {}};
    const std::vector<Valor> sujeto = {f.cuit,      c.razonSocialCliente, c.direccion,
                                       c.localidad, c.provinciaAfip,      c.codPostal.left(5),
                                       f.documento};
    QString razon;
    // The second line is written only if the first went in. Should the second fail, the files no
    // longer match, but the failure drops both of them.
    if (!grabo(m_primero, TablaPercepcionesIva(), percepcion, &razon) ||
        !grabo(m_segundo, TablaSujetosIva(), sujeto, &razon))
        return refuso(c, razon, motivo);
    ++m_registros;
    ++m_registrosSegundo;
    // The listing and its total carry the sign that the record does not: a credit note's
    // perception is taken off. The sum is kept unrounded and is rounded when it is printed.
    const double importe = i.percepcionIva * f.factor;
    m_total += importe;
    return listo(m_pedido, [&]() -> QString {
        const QString cuit = f.ocasional ? c.cuit : c.cuitCliente;
        return QString::number(m_registros).rightJustified(5, QLatin1Char('0')) + QLatin1Char(' ') +
               FechaListado(c.emision) + QStringLiteral("  ") + f.documento + QStringLiteral("  ") +
               columna(cuit, 13) + QStringLiteral("  ") + columna(f.cliente, 7) + QLatin1Char(' ') +
               columna(f.nombre, 30) + QStringLiteral("  ") + Importe(importe, 16) +
               QLatin1Char(' ') + NumeroCorto(f.numero);
    });
}

// Only prints the totals; neither file has a closing record. The 77 is what the listing line puts
// before the amount: 5, 1, 10 for the date, 2, 2, 2, 13, 2, 7, 1, 30 and 2.
bool PercepcionesIva::Termino(QString *)
{
    return totales(m_pedido, m_registros, 77, Importe(m_total, 16, 2));
}

// Builds the text that goes with the audit file, line by line and without line ends. It comes to
// 35 lines whatever the data: 7 at the head, 8 for invoices and tickets, 10 for notes and 10 at
// the foot.
QStringList EspecificacionesAuditoria(const QDateTime &creacion, qint32 registros)
{
    const QString sangria(18, QLatin1Char(' '));
    const QString margen(13, QLatin1Char(' '));
    // The count gets a space before it when it is not negative, leaving the place a sign would
    // take: 25 comes out as ": 25".
    QStringList lineas = {QStringLiteral("Especificaciones Archivo IVAVTA.340"),
                          QString(35, QLatin1Char('-')),
                          QString(),
                          QStringLiteral("Fecha y Hora de creacion       : ") +
                              creacion.toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                          QStringLiteral("Cantidad de registros generados:") +
                              (registros >= 0 ? QStringLiteral(" ") : QString()) +
                              QString::number(registros),
                          QString(),
                          QStringLiteral("TIPO COMPROBANTE: Los valores posibles son:")};
    const std::pair<const char *, const char *> tipos[] = {{"FA", "Factura A"},
                                                           {"FB", "Factura B"},
                                                           {"FC", "Factura C"},
                                                           {"FE", "Factura E (Exportacion)"},
                                                           {"FZ", "Factura Z (Zona Franca)"},
                                                           {"TA", "Tique A"},
                                                           {"TB", "Tique B"},
                                                           {"TC", "Tique C"}};
    for (const auto &[codigo, texto] : tipos)
        lineas << sangria + QLatin1String(codigo) + QLatin1Char(' ') + QLatin1String(texto);
    // Two kinds by five letters give the ten note codes, CA to CZ and then DA to DZ, matching the
    // class and letter that Auditoria::Escribo writes.
    for (const auto &[letra, nota] :
         {std::pair{'C', "Nota de Credito "}, std::pair{'D', "Nota de Debito "}})
        for (const auto &[sufijo, aclaracion] :
             {std::pair{'A', ""}, std::pair{'B', ""}, std::pair{'C', ""},
              std::pair{'E', " (Exportacion)"}, std::pair{'Z', " (Zona Franca)"}})
            lineas << sangria + QLatin1Char(letra) + QLatin1Char(sufijo) + QLatin1Char(' ') +
                          QLatin1String(nota) + QLatin1Char(sufijo) + QLatin1String(aclaracion);
    lineas << QString() << QStringLiteral("ALICUOTA IVA:")
           << margen + QStringLiteral("Este campo siempre va informado con valor cero debido")
           << margen + QStringLiteral("a que en el campo IMPORTE GRAVADO se incluyen importes")
           << margen + QStringLiteral("gravados de diferentes alicuotas de IVA.") << QString()
           << QStringLiteral("CANTIDAD DE REGISTROS:")
           << margen + QStringLiteral("Este campo siempre va informado con valor cero.")
           << QString() << QString(68, QLatin1Char('='));
    return lineas;
}

namespace {

// The files are dropped before the message is shown, so nothing of the failed run is left while
// the box waits for the user. Answering Fallido here lets the callers fail with one return.
Resultado fallo(const Pedido &pedido, const QString &motivo, ArchivosDeSalida &archivos)
{
    archivos.Descarto();
    Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, pedido.titulo);
    return Resultado::Fallido;
}

// Whether the user stopped the run's control listing, or its output failed: the run ends as
// cancelled, every file dropped.
bool detenido(const Pedido &pedido, ArchivosDeSalida &archivos)
{
    if (pedido.control == nullptr || !pedido.control->Detenido())
        return false;
    archivos.Descarto();
    return true;
}

// The rows of a list, or the vouchers of a run, as many as they are and walked in their order.
template <typename Fila_> qint32 cuantas(const std::vector<Fila_> &filas)
{
    return static_cast<qint32>(filas.size());
}
// This overload and the template above it let recorro take either a list or the vouchers of a
// period. For Comprobantes the count can cost a query, so it is asked for only when someone
// follows the progress.
qint32 cuantas(const Comprobantes &comprobantes)
{
    return comprobantes.Cuento();
}
template <typename Fila_, typename Paso> bool cadaUna(const std::vector<Fila_> &filas, Paso paso)
{
    for (const Fila_ &fila : filas)
        if (!paso(fila))
            return false;
    return true;
}
template <typename Paso> bool cadaUna(const Comprobantes &comprobantes, Paso paso)
{
    return comprobantes.Recorro(paso);
}

// Walks the rows through a writer, each a step of the progress (counted first when it is told;
// a voucher another workstation posts between the count and the walk raises the total rather
// than passing it); a cancel or a refused row drops every file of the run, and so does a reading
// that failed midway (it has told so): the rows after it were never seen.
template <typename Filas, typename Escribe>
Resultado recorro(const Pedido &pedido, const Filas &filas, ArchivosDeSalida &archivos,
                  const Avance &avance, Escribe escribo)
{
    // Without a progress callback the total is not needed and the count is skipped.
    int total = avance ? cuantas(filas) : 0;
    int hecho = 0;
    Resultado r = Resultado::Hecho;
    QString motivo;
    const bool enteras = cadaUna(filas, [&](const auto &fila) {
        // With a count of 10, an eleventh voucher posted in the meantime makes the total 11 as it
        // is reached, so the progress does not show 11 of 10.
        total = std::max(total, ++hecho);
        // The user is asked before the row is written, so a cancel stops with this row untouched.
        // The result is set here because the walk itself answers a plain false for any kind of
        // stop.
        if (avance && !avance(hecho, total)) {
            archivos.Descarto();
            r = Resultado::Cancelado;
            return false;
        }
        if (!escribo(fila, &motivo)) {
            // A false from the writer can mean that the listing was stopped and not that a row was
            // refused. Asking detenido first keeps a stop by the user from being shown as an error
            // with an empty reason.
            r = detenido(pedido, archivos) ? Resultado::Cancelado : fallo(pedido, motivo, archivos);
            return false;
        }
        return true;
    });
    // The walk fell short and no step caused it, so the read failed. The reader has already told
    // the user, hence no second message here.
    if (!enteras && r == Resultado::Hecho) {
        archivos.Descarto();
        r = Resultado::Fallido;
    }
    return r;
}

// Walks the rows through a writer and closes it; the files are named only when every row and
// the close went well.
template <typename Filas, typename Escribe, typename Cierre>
Resultado corro(const Pedido &pedido, const Filas &filas, ArchivosDeSalida &archivos,
                const Avance &avance, Escribe escribo, Cierre cierro)
{
    // Nothing is named yet when the walk ends well. A run with two walks can thus use recorro for
    // the first and corro for the last, and still confirm its files once.
    if (const Resultado r = recorro(pedido, filas, archivos, avance, escribo);
        r != Resultado::Hecho)
        return r;
    QString motivo;
    // The close may write a last record or print totals, and either can fail or be stopped. It has
    // to come before Confirmo, which gives the files their names.
    if (!cierro(&motivo))
        return detenido(pedido, archivos) ? Resultado::Cancelado : fallo(pedido, motivo, archivos);
    return archivos.Confirmo() ? Resultado::Hecho : Resultado::Fallido;
}

// The two files of a run in its folder, opened one after the other; none when either cannot be
// opened.
std::pair<QIODevice *, QIODevice *> abroDos(ArchivosDeSalida &archivos, const Pedido &pedido,
                                            const QString &primero, const QString &segundo)
{
    QIODevice *uno = AbroArchivoSoporte(archivos, pedido.carpeta, primero);
    // The second file is tried only after the first opened. Callers need to test just the second
    // pointer, since the answer is either both files or neither.
    QIODevice *otro = uno ? AbroArchivoSoporte(archivos, pedido.carpeta, segundo) : nullptr;
    if (!otro) {
        archivos.Descarto();
        return {nullptr, nullptr};
    }
    return {uno, otro};
}

// A voucher writer's step: the voucher prepared, counted in `omitidos` when the VAT book leaves
// it out (of the branches given; none: every branch), then written.
template <typename Escritor>
auto porComprobante(Escritor &escritor, qint32 &omitidos, const QStringList &sucursales = {})
{
    // The writer and the counter are held by reference and must outlive the walk; both are locals
    // of the function that runs it. The branch list is copied, because its default is a temporary
    // that would be gone by then.
    return [&escritor, &omitidos, sucursales](const Comprobante &c, QString *motivo) {
        const Fila f = PreparoFila(c);
        // The omission is counted before the writer sees the voucher, and the writer then skips it
        // by its own test. Counting in one place spares each writer from doing it.
        if (FueraDelLibro(f, sucursales))
            ++omitidos;
        return escritor.Escribo(c, f, motivo);
    };
}

// A writer's close: its last records and its control listing's totals.
template <typename Escritor> auto cierre(Escritor &escritor)
{
    return [&escritor](QString *motivo) { return escritor.Termino(motivo); };
}

// A file of the run: its bare name, and what the summary says it is.
struct Salida
{
    QString nombre;
    QString descripcion;
};

// A run of two files: both opened, walked by the run's own steps, and entered in the summary
// with the records each received and the vouchers the steps counted left out of the VAT book,
// when the run is done.
template <typename Escritor, typename Recorrido, typename... Datos>
Resultado generoDos(const Pedido &pedido, ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                    const Salida &primera, const Salida &segunda, Recorrido recorrido,
                    const Datos &...datos)
{
    QIODevice *uno = nullptr;
    QIODevice *otro = nullptr;
    std::tie(uno, otro) = abroDos(archivos, pedido, primera.nombre, segunda.nombre);
    if (!otro)
        return Resultado::Fallido;
    // The writer is built once both files are open, with `datos` passed on after the run's order
    // for those that need more, such as the register's jurisdiction.
    Escritor escritor(*uno, *otro, pedido, datos...);
    qint32 omitidos = 0;
    const Resultado r = recorrido(escritor, omitidos);
    // The summary lists a file only if it was really produced. Each file has its own record count,
    // while the omitted vouchers belong to the run and appear on both lines.
    if (r == Resultado::Hecho) {
        resumen.Agrego(primera.nombre, primera.descripcion, escritor.Registros(), omitidos);
        resumen.Agrego(segunda.nombre, segunda.descripcion, escritor.RegistrosSegundo(), omitidos);
    }
    return r;
}

// A run of two files written voucher by voucher.
template <typename Escritor>
Resultado generoDosPorComprobante(const Pedido &pedido, const Comprobantes &comprobantes,
                                  ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                  const Avance &avance, const Salida &primera,
                                  const Salida &segunda)
{
    // Supplies the usual walk, voucher by voucher with one close, to generoDos. Runs that first
    // write something else pass their own steps, as the register ones do.
    return generoDos<Escritor>(
        pedido, archivos, resumen, primera, segunda, [&](Escritor &escritor, qint32 &omitidos) {
            return corro(pedido, comprobantes, archivos, avance, porComprobante(escritor, omitidos),
                         cierre(escritor));
        });
}

} // namespace

Resultado GeneroIvaVentas(const Pedido &pedido, const Empresa &empresa,
                          const Comprobantes &comprobantes, ArchivosDeSalida &archivos,
                          ResumenArchivos &resumen, const Avance &avance)
{
    const QString nombre = QStringLiteral("IVAVTA.DAT");
    QIODevice *archivo = AbroArchivoSoporte(archivos, pedido.carpeta, nombre, true);
    if (!archivo)
        return Resultado::Fallido;
    // The branches of the order go to porComprobante as well as to the writer, so a voucher of
    // another branch is not reported as omitted from this file.
    IvaVentas escritor(*archivo, pedido, empresa);
    qint32 omitidos = 0;
    const Resultado r =
        corro(pedido, comprobantes, archivos, avance,
              porComprobante(escritor, omitidos, pedido.sucursales), cierre(escritor));
    if (r == Resultado::Hecho)
        resumen.Agrego(nombre, QStringLiteral("I.V.A. Ventas"), escritor.Registros(), omitidos);
    return r;
}

// Produces the data file and its explanatory text as one run: both are confirmed or neither is.
Resultado GeneroAuditoria(const Pedido &pedido, const Empresa &empresa,
                          const Comprobantes &comprobantes, ArchivosDeSalida &archivos,
                          ResumenArchivos &resumen, const Avance &avance)
{
    const QString nombre = QStringLiteral("IVAVTA.340");
    const QString nombreTexto = QStringLiteral("IVAVTA.TXT");
    QIODevice *archivo = nullptr;
    QIODevice *texto = nullptr;
    std::tie(archivo, texto) = abroDos(archivos, pedido, nombre, nombreTexto);
    if (!texto)
        return Resultado::Fallido;
    Auditoria escritor(*archivo, pedido, empresa);
    QStringList lineas;
    qint32 omitidos = 0;
    const Resultado r =
        corro(pedido, comprobantes, archivos, avance, porComprobante(escritor, omitidos),
              [&](QString *motivo) {
                  // The text can be written only after the walk, because it states how many
                  // records were generated. `lineas` lives outside the step so the summary can
                  // give the text file's length in lines.
                  lineas = EspecificacionesAuditoria(pedido.solicitud, escritor.Registros());
                  QByteArray bytes;
                  for (const QString &linea : lineas)
                      bytes += linea.toLatin1() + "\r\n";
                  // All lines go out in one write, so a single comparison of sizes shows whether
                  // the text is complete.
                  if (texto->write(bytes) == bytes.size())
                      return true;
                  *motivo = texto->errorString();
                  return false;
              });
    if (r == Resultado::Hecho) {
        resumen.Agrego(nombre, QStringLiteral("AFIP Auditoria Fiscal de Sistemas"),
                       escritor.Registros(), omitidos);
        resumen.Agrego(nombreTexto, QStringLiteral("Especificaciones del archivo IVAVTA.340"),
                       static_cast<qint32>(lineas.size()));
    }
    return r;
}

Resultado GeneroPercepcionesIva(const Pedido &pedido, const Comprobantes &comprobantes,
                                ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                const Avance &avance)
{
    // The month of the period's first day goes into both names: for March they are RG4103V5.DAT
    // and RG4103DC.DAT. Runs of the same month in different years share the names, so the folder
    // has to tell them apart.
    const QString base = QStringLiteral("RG41") + pedido.desde.toString(QStringLiteral("MM"));
    return generoDosPorComprobante<PercepcionesIva>(
        pedido, comprobantes, archivos, resumen, avance,
        {base + QStringLiteral("V5.DAT"),
         QStringLiteral("Percepciónes de IVA (SI.CO.RE. V7.1 R3)")},
        {base + QStringLiteral("DC.DAT"),
         QStringLiteral("Sujetos Percibidos (SI.CO.RE. V7.1 R3)")});
}

namespace {

// What tells the gross-income perceptions files apart.
struct DisenoPercepcion
{
    JurisdiccionPercepcion jurisdiccion;
    const char *archivo;
    const char *descripcion;
    RF::Tabla tabla;
};

// Each row ties a jurisdiction to its file name, its summary text and its layout. The order of a
// layout's fields is the order of the values in the matching case of PercepcionesIB::Escribo; the
// list is built once and handed out by reference.
const std::vector<DisenoPercepcion> &disenosPercepcion()
{
    const QString coma = QStringLiteral(",");
    static const std::vector<DisenoPercepcion> disenos = {
        {JurisdiccionPercepcion::BuenosAires, "ARIBP1R10.TXT",
         "Percepción Ingresos Brutos Pcia. Bs.As. (ARIB V1.0 R10)",
         valida({60,
                 {RF::Ceros(1, 11), RF::Texto(12, 2),
                  RF::Fecha(14, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(24, 1),
                  RF::Texto(25, 1), RF::Ceros(26, 12), RF::Texto(38, 12), RF::Texto(50, 11)}})},
        {JurisdiccionPercepcion::Chaco, "PerSirec172.TXT",
         "Percepción Ingresos Brutos Pcia. CHACO (Sirec V1.7.2)",
         valida({109,
                 {RF::Ceros(1, 11), RF::Texto(12, 1), RF::Ceros(13, 12), RF::Texto(25, 11),
                  RF::Texto(36, 1), RF::Texto(37, 8), RF::Texto(45, 30),
                  RF::Fecha(75, 2, QStringLiteral("dd")), RF::Fecha(77, 2, QStringLiteral("MM")),
                  RF::Fecha(79, 4, QStringLiteral("yyyy")), RF::NumeroFijo(83, 11, 2, QString()),
                  RF::Texto(94, 1), RF::NumeroFijo(95, 11, 2, QString()),
                  RF::NumeroFijo(106, 4, 2, QString())}})},
        {JurisdiccionPercepcion::SantaFe, "SIPRIBP2.TXT",
         "Percepción Ingresos Brutos Pcia. Santa Fe (SiPRIB V2.0 R0)",
         valida({161,
                 {RF::Constante(1, QStringLiteral("2")),
                  RF::Fecha(2, 10, QStringLiteral("dd/MM/yyyy")),
                  RF::Ceros(12, 3),
                  RF::Texto(15, 2),
                  RF::Texto(17, 1),
                  RF::Ceros(18, 12),
                  RF::Texto(30, 4),
                  RF::Fecha(34, 10, QStringLiteral("dd/MM/yyyy")),
                  RF::NumeroFijo(44, 12, 2, coma),
                  RF::Texto(56, 1),
                  RF::Ceros(57, 11),
                  RF::Texto(68, 1),
                  RF::Ceros(69, 10),
                  RF::Texto(79, 1),
                  RF::Constante(80, QStringLiteral("0")),
                  RF::Constante(81, QStringLiteral("0")),
                  RF::NumeroFijo(82, 12, 2, coma),
                  RF::NumeroFijo(94, 12, 2, coma),
                  RF::NumeroFijo(106, 12, 2, coma),
                  RF::NumeroFijo(118, 5, 2, coma),
                  RF::NumeroFijo(123, 12, 2, coma),
                  RF::NumeroFijo(135, 12, 2, coma),
                  RF::NumeroFijo(147, 12, 2, coma),
                  RF::Constante(159, QStringLiteral("009"))}})},
        {JurisdiccionPercepcion::Corrientes, "CORRPERC.TXT",
         "Percepción Ingresos Brutos Pcia. Corrientes (Rentas V1.0.0.4)",
         valida({97,
                 {RF::Ceros(1, 11), RF::Constante(12, QStringLiteral("00")),
                  RF::Fecha(14, 6, QStringLiteral("yyyyMM")), RF::Ceros(20, 11),
                  RF::Constante(31, QStringLiteral("00")), RF::Ceros(33, 10),
                  RF::Fecha(43, 10, QStringLiteral("dd/MM/yyyy")),
                  RF::Fecha(53, 4, QStringLiteral("yyyy")), RF::Constante(57, QStringLiteral("00")),
                  RF::Ceros(59, 8), RF::NumeroFijo(67, 12, 2, coma), RF::NumeroFijo(79, 5, 2, coma),
                  RF::NumeroFijo(84, 12, 2, coma), RF::Constante(96, QStringLiteral("0")),
                  RF::Texto(97, 1)}})},
    };
    return disenos;
}

// The design of a file kind among the declared ones, which hold every kind.
template <typename Diseno, typename Clase>
const Diseno &diseno(const std::vector<Diseno> &disenos, Clase Diseno::*clave, Clase clase)
{
    for (const Diseno &d : disenos)
        if (d.*clave == clase)
            return d;
    // A kind added to its enum needs a row in its list before anyone asks for it. Arriving here is
    // undefined behaviour and not an error that can be reported.
    Q_UNREACHABLE();
}

const DisenoPercepcion &disenoPercepcion(JurisdiccionPercepcion jurisdiccion)
{
    return diseno(disenosPercepcion(), &DisenoPercepcion::jurisdiccion, jurisdiccion);
}

// A perception at rate 0 has no base: it is shown and left out, and the run goes on.
bool alicuotaCero(const Fila &f, const Pedido &pedido)
{
    // PercepcionesIB gets the base back by dividing by the rate, which a rate of zero would not
    // allow. The box appears once for each such voucher, and the voucher does not reach the count
    // or the total.
    if (f.alicuota != 0)
        return false;
    Dialogos::MsgBox(QStringLiteral("La Alícuota de Ingresos Brutos para el Comprobante ") +
                         RutinasDorsel::FormateoNumeroComprobante(f.numero, DatosGenerales.PAIS) +
                         QStringLiteral(" del Cliente ") + f.cliente +
                         QStringLiteral(" es Cero. El comprobante será ignorado."),
                     Dialogos::Icono::Informacion, pedido.titulo);
    return true;
}

// A perception's line of the control listing, under the voucher number given.
QString lineaPercepcion(const Comprobante &c, const Fila &f, const QString &numero)
{
    // The amount carries the voucher's sign, so the column adds up to the printed total. The
    // number comes from the caller because some listings show it short and Capital's shows its 12
    // digits.
    return columna(f.cliente, 7) + QLatin1Char(' ') + columna(c.razonSocialCliente, 40) +
           QStringLiteral("  ") + f.cuit + QStringLiteral("  ") + FechaListado(c.emision) +
           QStringLiteral("  ") + columna(c.letra, 1) + QLatin1Char(' ') + numero +
           QStringLiteral("    ") + Importe(f.alicuota, 5, 2) + QLatin1Char(' ') +
           Importe(c.percepcion.importe * f.factor, 16);
}

// A plain number right-aligned in its text field; one wider than the field is refused, never cut.
std::optional<QString> aLaDerecha(double valor, QChar marca, const RF::Campo &campo, QString *razon)
{
    const QString texto = FormaPlana::Texto(valor, 2, marca);
    // The minus sign counts in the width. The reason names the field's position, which leads to
    // the column of the layout that is too narrow.
    if (texto.size() > campo.ancho) {
        if (razon)
            *razon = QStringLiteral("el importe ") + texto +
                     QStringLiteral(" no cabe en la posición ") + QString::number(campo.posicion);
        return std::nullopt;
    }
    return texto.rightJustified(campo.ancho, QLatin1Char(' '));
}

// The code of a text in a small table of codes; the last answer when none matches.
QString codigoDe(const QString &valor,
                 std::initializer_list<std::pair<const char *, const char *>> tabla,
                 const char *otro)
{
    // The match is exact and the first one stands. With {"01","1"}, {"02","2"} and "0" as the last
    // answer, "02" gives "2", while "2" or an empty text gives "0".
    for (const auto &[clave, codigo] : tabla)
        if (valor == QLatin1String(clave))
            return QLatin1String(codigo);
    return QLatin1String(otro);
}

} // namespace

const RF::Tabla &TablaPercepcionesIB(JurisdiccionPercepcion jurisdiccion)
{
    return disenoPercepcion(jurisdiccion).tabla;
}

PercepcionesIB::PercepcionesIB(QIODevice &archivo, JurisdiccionPercepcion jurisdiccion,
                               const Pedido &pedido, const Empresa &empresa)
    : Escritor(archivo, pedido, empresa), m_jurisdiccion(jurisdiccion)
{
}

// Shares the tests, the base and the totals among four jurisdictions; the switch just fills the
// values in the order of each layout. The total uses the voucher's sign even where the record
// carries the amount without one.
bool PercepcionesIB::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    const bool nota = f.clase == QLatin1String("NC");
    // The order of the tests matters: alicuotaCero shows a message, so it comes last and is asked
    // only of vouchers that would otherwise be written. Corrientes takes no credit notes.
    if (!Incluido(f) || (nota && m_jurisdiccion == JurisdiccionPercepcion::Corrientes) ||
        alicuotaCero(f, m_pedido))
        return true;
    const QString situacion = c.percepcion.situacion.trimmed();
    // The base is worked back from the perception: 30 at a rate of 3 gives 1000. The rate is known
    // not to be zero by now.
    const double base = redondeo(c.percepcion.importe / f.alicuota * 100, 2);
    const double percepcion = redondeo(c.percepcion.importe, 2);
    std::vector<Valor> valores;
    QString razon;
    switch (m_jurisdiccion) {
    case JurisdiccionPercepcion::BuenosAires: {
        const RF::Tabla &tabla = TablaPercepcionesIB(m_jurisdiccion);
        // Here the amounts carry a sign and go into text fields, so they are aligned by hand.
        // Fields 6 and 7, counted from 0, are the base at position 38 and the perception at 50;
        // inserting a field before them would mean changing these numbers.
        const std::optional<QString> importeBase =
            aLaDerecha(base * f.factor, m_pedido.marcaDecimal, tabla.campos[6], &razon);
        const std::optional<QString> importe =
            importeBase
                ? aLaDerecha(percepcion * f.factor, m_pedido.marcaDecimal, tabla.campos[7], &razon)
                : std::nullopt;
        if (!importe)
            return refuso(c, razon, motivo);
        valores = {
            digitos(f.cuit),
            {},
            c.emision,
            nota ? QStringLiteral("C")
                 : (f.clase == QLatin1String("ND") ? QStringLiteral("D") : QStringLiteral("F")),
            c.letra,
            digitos(f.numero),
            *importeBase,
            *importe};
        break;
    }
    case JurisdiccionPercepcion::Chaco: {
        // Codes 80 and 86 identify the customer by its CUIT; the rest do so by document type and
        // number. One group is filled and the other left empty, the number being the last 8 places
        // of the padded CUIT.
        const bool conCuit =
            f.documento == QLatin1String("80") || f.documento == QLatin1String("86");
        // Letter B moves the type up by one: an invoice goes from 1 to 2 and a credit note from 5
        // to 6. A debit note is typed as an invoice.
        const bool letraB = c.letra == QLatin1String("B");
        QString tipo = nota ? QStringLiteral("5") : QStringLiteral("1");
        if (letraB)
            tipo = nota ? QStringLiteral("6") : QStringLiteral("2");
        // The date is passed three times because the layout splits it into day, month and year
        // fields. Situation 2 sets the concept itself; otherwise the one given in the order is
        // used.
        valores = {digitos(m_empresa.cuit),
                   tipo,
                   digitos(f.numero),
                   conCuit ? f.cuit : QString(),
                   conCuit ? QString()
                           : codigoDe(f.documento, {{"89", "3"}, {"90", "2"}, {"96", "1"}}, "4"),
                   conCuit ? QString() : f.cuit.right(8),
                   c.razonSocialCliente,
                   c.emision,
                   c.emision,
                   c.emision,
                   percepcion,
                   situacion == QLatin1String("2") ? QStringLiteral("2") : m_pedido.concepto,
                   base,
                   f.alicuota};
        break;
    }
    case JurisdiccionPercepcion::SantaFe: {
        const QString condicion =
            codigoDe(f.condicion, {{"01", "1"}, {"02", "2"}, {"04", "3"}, {"06", "4"}}, "0");
        // Invoices and tickets are 01 and debit notes 02. Credit notes and any other class keep
        // 09.
        QString tipo = QStringLiteral("09");
        if (f.clase == QLatin1String("FC") || f.clase == QLatin1String("FO") ||
            f.clase == QLatin1String("TQ"))
            tipo = QStringLiteral("01");
        else if (f.clase == QLatin1String("ND"))
            tipo = QStringLiteral("02");
        // The gross-income number is padded to at least one digit, since an empty text would not
        // turn into a number. The VAT is given for condition 01 alone, and the perception goes
        // twice, at positions 123 and 147, with a zero between them.
        valores = {{},
                   c.emision,
                   digitos(m_pedido.regimen),
                   tipo,
                   c.letra,
                   digitos(f.numero),
                   {},
                   c.emision,
                   redondeo(c.importes.total, 2),
                   codigoDe(f.documento, {{"80", "3"}, {"86", "2"}}, "1"),
                   digitos(f.cuit),
                   codigoDe(situacion, {{"1", "1"}, {"2", "1"}, {"5", "2"}}, "3"),
                   digitos(RutinasGenerales::DejoSoloDigitos(f.ingresosBrutos, QString())
                               .rightJustified(1, QLatin1Char('0'))),
                   condicion,
                   {},
                   {},
                   0.0,
                   f.condicion == QLatin1String("01") ? redondeo(c.importes.iva, 2) : 0.0,
                   base,
                   f.alicuota,
                   percepcion,
                   0.0,
                   percepcion,
                   {}};
        break;
    }
    case JurisdiccionPercepcion::Corrientes:
        // The number is cut from the right twice: for 000100001234 the last 10 give 0100001234 and
        // the last 8 give 00001234, which drops the branch. The month of the record is that of the
        // period's first day, not of the voucher.
        valores = {digitos(m_empresa.cuit),
                   {},
                   m_pedido.desde,
                   digitos(f.cuit),
                   {},
                   digitos(f.numero.right(10)),
                   c.emision,
                   c.emision,
                   {},
                   digitos(f.numero.right(8)),
                   base,
                   f.alicuota,
                   percepcion,
                   {},
                   situacion == QLatin1String("1") || situacion == QLatin1String("2")
                       ? QStringLiteral("S")
                       : QStringLiteral("N")};
        break;
    }
    if (!grabo(m_archivo, TablaPercepcionesIB(m_jurisdiccion), valores, &razon))
        return refuso(c, razon, motivo);
    ++m_registros;
    // Adds the perception as stored, with its sign, and not the rounded value of the record. The
    // listing's total may thus differ by cents from the sum of its rounded lines.
    m_total += c.percepcion.importe * f.factor;
    return listo(m_pedido,
                 [&]() -> QString { return lineaPercepcion(c, f, NumeroCorto(f.numero)); });
}

bool PercepcionesIB::Termino(QString *)
{
    return totales(m_pedido, m_registros, 100, Importe(m_total, 16, 2));
}

Resultado GeneroPercepcionesIB(const Pedido &pedido, JurisdiccionPercepcion jurisdiccion,
                               const Empresa &empresa, const Comprobantes &comprobantes,
                               ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                               const Avance &avance)
{
    const DisenoPercepcion &d = disenoPercepcion(jurisdiccion);
    const QString nombre = QLatin1String(d.archivo);
    QIODevice *archivo = AbroArchivoSoporte(archivos, pedido.carpeta, nombre);
    if (!archivo)
        return Resultado::Fallido;
    PercepcionesIB escritor(*archivo, jurisdiccion, pedido, empresa);
    qint32 omitidos = 0;
    const Resultado r = corro(pedido, comprobantes, archivos, avance,
                              porComprobante(escritor, omitidos), cierre(escritor));
    // The descriptions hold accented letters and are read as UTF-8. The file name is plain ASCII,
    // so Latin-1 is enough for it.
    if (r == Resultado::Hecho)
        resumen.Agrego(nombre, QString::fromUtf8(d.descripcion), escritor.Registros(), omitidos);
    return r;
}

// The layout for invoices and debit notes; credit notes have the shorter one that follows. The
// last two fields both receive the perception from the writer, and the positions end at 174 plus
// 12, less 1, that is 185.
const RF::Tabla &TablaCapital()
{
    const QString punto = QStringLiteral(".");
    static const RF::Tabla tabla = valida({185,
                                           {RF::Constante(1, QStringLiteral("2")),
                                            RF::Ceros(2, 3),
                                            RF::Fecha(5, 10, QStringLiteral("dd/MM/yyyy")),
                                            RF::Texto(15, 2),
                                            RF::Texto(17, 1),
                                            RF::Texto(18, 15),
                                            RF::Fecha(33, 10, QStringLiteral("dd/MM/yyyy")),
                                            RF::NumeroFijo(43, 12, 2, punto),
                                            RF::Texto(55, 16),
                                            RF::Texto(71, 1),
                                            RF::Ceros(72, 11),
                                            RF::Texto(83, 1),
                                            RF::Ceros(84, 10),
                                            RF::Texto(94, 1),
                                            RF::Texto(95, 30),
                                            RF::NumeroFijo(125, 10, 2, punto),
                                            RF::NumeroFijo(135, 10, 2, punto),
                                            RF::NumeroFijo(145, 12, 2, punto),
                                            RF::NumeroFijo(157, 5, 2, punto),
                                            RF::NumeroFijo(162, 12, 2, punto),
                                            RF::NumeroFijo(174, 12, 2, punto)}});
    return tabla;
}

// A note's line is mostly about the voucher it corrects: from position 52 on come that voucher's
// type, letter and number. The note itself gives its number, date and base.
const RF::Tabla &TablaCapitalNotas()
{
    static const RF::Tabla tabla =
        valida({69,
                {RF::Constante(1, QStringLiteral("2")), RF::Ceros(2, 12),
                 RF::Fecha(14, 10, QStringLiteral("dd/MM/yyyy")),
                 RF::NumeroFijo(24, 12, 2, QStringLiteral(".")), RF::Texto(36, 16),
                 RF::Texto(52, 2), RF::Texto(54, 1), RF::Texto(55, 15)}});
    return tabla;
}

namespace {

// Capital's gross-income number by the customer's situation: its digits in situation 1, the
// first 3 digits and the rest at 7 in situation 2, none otherwise.
QString ingresosCapital(const QString &situacion, const QString &numero)
{
    const QString d = RutinasGenerales::DejoSoloDigitos(numero, QString());
    if (situacion == QLatin1String("1"))
        return d;
    // The digits 9011234 become 901 and 0001234, so 9010001234. Padding the whole number on the
    // left would put the zeros before the first three digits, which have to stay in front.
    if (situacion == QLatin1String("2"))
        return d.left(3) + d.mid(3).rightJustified(7, QLatin1Char('0'));
    return QString();
}

} // namespace

// Sends credit notes to the second file and writes the rest to the first. The amounts depend on
// the customer's condition: registered ones get them itemised, others just the base.
bool PercepcionesCapital::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!Incluido(f))
        return true;
    if (f.clase == QLatin1String("NC"))
        return escriboNota(c, f, motivo);
    const Importes &i = c.importes;
    // Situations other than 1 and 2 count as 4, for which no gross-income number is given.
    // ingresosCapital then answers an empty text and the padding makes it ten zeros.
    QString situacion = codigoDe(c.percepcion.situacion.trimmed(), {{"1", "1"}, {"2", "2"}}, "4");
    const QString ingresos =
        ingresosCapital(situacion, f.ingresosBrutos).rightJustified(10, QLatin1Char('0'));
    // A customer in situation 1 or 2 whose number has no digit other than zero is moved to 4, so
    // the record does not claim a registration without its number.
    if (ingresos.count(QLatin1Char('0')) == ingresos.size())
        situacion = QStringLiteral("4");
    const QString condicion =
        codigoDe(f.condicion, {{"01", "1"}, {"02", "2"}, {"04", "3"}, {"06", "4"}}, "5");
    // Unlike the other gross-income writers, the base here comes from the voucher's taxed and
    // untaxed amounts and not from dividing by the rate. A rate of zero is therefore no obstacle.
    const double base = redondeo(i.gravado + i.noGravado, 2);
    const bool inscripto = condicion == QLatin1String("1") || condicion == QLatin1String("2");
    const double total = inscripto ? redondeo(i.total, 2) : base;
    // What remains of the total after its known parts. With a total of 1260, VAT of 210,
    // perception of 30 and taxed amount of 1000 it is 20, and the record adds up: 20 + 210 + 1000
    // + 30 = 1260. For other customers the total is the base itself, so both extras are zero.
    const double otros = inscripto ? redondeo(i.total - i.iva - i.ivaNoInscripto -
                                                  c.percepcion.importe - i.gravado - i.noGravado,
                                              2)
                                   : 0.0;
    const double iva = inscripto ? redondeo(i.iva + i.ivaNoInscripto, 2) : 0.0;
    const double percepcion = redondeo(c.percepcion.importe, 2);
    // A rate above 2.8 changes the regime to 016; at 2.8 or below the regime of the order is used.
    // The rate written is the voucher's own in both cases.
    const std::vector<Valor> valores = {
        {},
        digitos(f.alicuota > 2.8 ? QStringLiteral("016") : m_pedido.regimen),
        c.emision,
        f.clase == QLatin1String("ND") ? QStringLiteral("04") : QStringLiteral("01"),
        c.letra,
        f.numero,
        c.emision,
        total,
        {},
        codigoDe(f.documento, {{"80", "2"}, {"86", "3"}, {"96", "1"}}, "7"),
        digitos(f.cuit),
        situacion,
        digitos(ingresos),
        condicion,
        c.razonSocialCliente,
        otros,
        iva,
        base,
        f.alicuota,
        percepcion,
        percepcion};
    QString razon;
    if (!grabo(m_primero, TablaCapital(), valores, &razon))
        return refuso(c, razon, motivo);
    ++m_registros;
    // No sign is applied, because credit notes have already gone to escriboNota, which subtracts
    // theirs.
    m_total += c.percepcion.importe;
    return listo(m_pedido, [&]() -> QString { return lineaPercepcion(c, f, f.numero); });
}

// Counts the records of both files, as one listing covers them together. The notes of another
// period that were only listed are not in this count.
bool PercepcionesCapital::Termino(QString *)
{
    return totales(m_pedido, m_registros + m_registrosSegundo, 100, Importe(m_total, 16));
}

// A note is written only when the voucher it was applied to is an invoice or debit note of the
// books, of the period; one without such a voucher is left out, one applied to a voucher of
// another period is only listed.
bool PercepcionesCapital::escriboNota(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!c.aplicado)
        return true;
    const Aplicado &a = *c.aplicado;
    // The applied voucher is judged by the same marks as any other: class at 16, VAT book at 26,
    // sign at 60. A note that fails here is left out without a message and does not appear on the
    // listing.
    const QString clase = posicion(a.funcion, 16, 2);
    if (posicion(a.funcion, 26) != QLatin1String("S") ||
        !QStringList{QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("FO")}.contains(
            clase) ||
        posicion(a.funcion, 60) == QLatin1String(" "))
        return true;
    // The period is tested on the applied voucher's date and not on the note's, which the
    // selection has already limited. Both end days belong to the period.
    if (a.emision < m_pedido.desde || a.emision > m_pedido.hasta)
        return listo(m_pedido, [&]() -> QString {
            return lineaPercepcion(c, f, f.numero) + QStringLiteral(" NC Otro Periodo");
        });
    // The type, letter and number at the end come from the applied voucher. Its number is brought
    // to 12 digits as PreparoFila does for the note, so a reader can match it with the line of the
    // first file.
    const std::vector<Valor> valores = {
        {},        digitos(f.numero),
        c.emision, redondeo(c.importes.gravado + c.importes.noGravado, 2),
        {},        clase == QLatin1String("ND") ? QStringLiteral("04") : QStringLiteral("01"),
        a.letra,   a.nroReal.trimmed().rightJustified(12, QLatin1Char('0'))};
    QString razon;
    if (!grabo(m_segundo, TablaCapitalNotas(), valores, &razon))
        return refuso(c, razon, motivo);
    ++m_registrosSegundo;
    // Takes the note's perception off the total that the first file's vouchers built up.
    m_total -= c.percepcion.importe;
    return listo(m_pedido, [&]() -> QString { return lineaPercepcion(c, f, f.numero); });
}

Resultado GeneroPercepcionesCapital(const Pedido &pedido, const Comprobantes &comprobantes,
                                    ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                    const Avance &avance)
{
    return generoDosPorComprobante<PercepcionesCapital>(
        pedido, comprobantes, archivos, resumen, avance,
        {QStringLiteral("ARCIBA10.TXT"),
         QStringLiteral("Percepción Ingresos Brutos Capital (A.R.Ci.B.A. V1.0 R0)")},
        {QStringLiteral("ARCIBANC10.TXT"),
         QStringLiteral(
             "Notas de Crédito Percepción Ingresos Brutos Capital (A.R.Ci.B.A. V1.0 R0)")});
}

// A customer's line in the register. The gross-income number at 115 and the mark at 125 go
// together: the mark is 1 when the number is written as zero for want of one.
const RF::Tabla &TablaCordobaPadron()
{
    static const RF::Tabla tabla =
        valida({303,
                {RF::Constante(1, QStringLiteral("2")), RF::Texto(2, 100), RF::Texto(102, 13),
                 RF::Ceros(115, 10), RF::Texto(125, 1), RF::Texto(126, 50),
                 RF::Constante(176, QStringLiteral("00000")), RF::Texto(181, 63),
                 RF::Texto(244, 50), RF::Texto(294, 8), RF::Texto(302, 2)}});
    return tabla;
}

// One file mixes four kinds of line of different lengths, told apart by their first two
// characters. A voucher takes a pair: Percepcion with Comprobante, or Nota with Aplicacion.
const RF::Tabla &TablaCordoba(LineaCordoba linea)
{
    const QString coma = QStringLiteral(",");
    const QString fecha = QStringLiteral("dd/MM/yyyy");
    // The four tables are static, so the first call builds them all, whichever line it asks for,
    // and later calls return references to the same ones.
    static const RF::Tabla percepcion =
        valida({91,
                {RF::Constante(1, QStringLiteral("04")), RF::Ceros(3, 8),
                 RF::Constante(11, QStringLiteral("1")), RF::Texto(12, 2), RF::Fecha(14, 10, fecha),
                 RF::Fecha(24, 10, fecha), RF::Texto(34, 1), RF::Ceros(35, 12), RF::Texto(47, 13),
                 RF::NumeroFijo(60, 13, 2, coma), RF::NumeroFijo(73, 8, 4, coma),
                 RF::NumeroFijo(81, 11, 2, coma)}});
    static const RF::Tabla comprobante =
        valida({36,
                {RF::Constante(1, QStringLiteral("02")), RF::Ceros(3, 8), RF::Texto(11, 1),
                 RF::Texto(12, 1), RF::Ceros(13, 12), RF::Fecha(25, 10, fecha),
                 RF::Constante(35, QStringLiteral("1")), RF::Constante(36, QStringLiteral("0"))}});
    static const RF::Tabla nota = valida(
        {58,
         {RF::Constante(1, QStringLiteral("05")), RF::Ceros(3, 8), RF::Texto(11, 1),
          RF::Ceros(12, 12), RF::Fecha(24, 10, fecha), RF::Constante(34, QStringLiteral("0")),
          RF::NumeroFijo(35, 11, 2, coma), RF::Texto(46, 13)}});
    static const RF::Tabla aplicacion =
        valida({55,
                {RF::Constante(1, QStringLiteral("06")), RF::Ceros(3, 8), RF::Texto(11, 1),
                 RF::Ceros(12, 12), RF::Fecha(24, 10, fecha), RF::NumeroFijo(34, 11, 2, coma),
                 RF::NumeroFijo(45, 11, 2, coma)}});
    switch (linea) {
    case LineaCordoba::Percepcion:
        return percepcion;
    case LineaCordoba::Comprobante:
        return comprobante;
    case LineaCordoba::Nota:
        return nota;
    case LineaCordoba::Aplicacion:
        break;
    }
    // The last kind leaves the switch by its break and is answered here, so the function returns a
    // table on every path. A kind added to the enum without a case would also arrive here and get
    // this table.
    return aplicacion;
}

namespace {

// Córdoba writes a CUIT as 2 digits, a dash, 8 digits, a dash and the last digit.
QString cuitConGuiones(const QString &cuit)
{
    // Expects 11 digits, which cuit11 gives: 20123456789 becomes 20-12345678-9, the 13 characters
    // of the field.
    return cuit.left(2) + QLatin1Char('-') + cuit.mid(2, 8) + QLatin1Char('-') + cuit.mid(10);
}

} // namespace

bool PercepcionesCordoba::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!Incluido(f))
        return true;
    QString razon;
    // The register goes first, so a customer is on file before a voucher refers to it. It also
    // means that a credit note left out by `lineas` may still have put its customer in the
    // register.
    if (!registro(c, f, &razon) || !lineas(c, f, &razon))
        return refuso(c, razon, motivo);
    return true;
}

// The customer's register line, the first time one of its vouchers comes.
bool PercepcionesCordoba::registro(const Comprobante &c, const Fila &f, QString *razon)
{
    // Customers are told apart by the 7 characters of the number in `f.cliente`. The data written
    // are those of the first voucher that comes, and later ones do not change the line.
    if (m_clientes.contains(f.cliente))
        return true;
    const QString ingresos = RutinasGenerales::DejoSoloDigitos(f.ingresosBrutos, QString());
    // An empty text counts as having no number too: it holds 0 zeros in 0 characters, so the
    // comparison is true. "000" passes in the same way.
    const bool sinNumero = ingresos.count(QLatin1Char('0')) == ingresos.size();
    const std::vector<Valor> valores = {{},
                                        c.razonSocialCliente,
                                        cuitConGuiones(f.cuit),
                                        digitos(sinNumero ? QStringLiteral("0") : ingresos),
                                        sinNumero ? QStringLiteral("1") : QStringLiteral("0"),
                                        c.direccion,
                                        {},
                                        {},
                                        c.localidad,
                                        c.codPostal.trimmed(),
                                        c.provinciaConvenio.right(2)};
    if (!grabo(m_primero, TablaCordobaPadron(), valores, razon))
        return false;
    // Remembered only after the write, so the set holds just customers whose line is in the file.
    m_clientes.insert(f.cliente);
    ++m_registros;
    return true;
}

// The voucher's two lines; a credit note's only when it was applied to a voucher perceived in
// the jurisdiction.
bool PercepcionesCordoba::lineas(const Comprobante &c, const Fila &f, QString *razon)
{
    // Classes FC and FO are type 1 with their own letter. The rest, debit notes among them, are
    // type 5 with the letter O, and credit notes use that letter in their first line too.
    const bool factura = f.clase == QLatin1String("FC") || f.clase == QLatin1String("FO");
    const QString tipo = factura ? QStringLiteral("1") : QStringLiteral("5");
    const QString letra = factura ? c.letra : QStringLiteral("O");
    const QString cuit = cuitConGuiones(f.cuit);
    const double percepcion = redondeo(c.percepcion.importe, 2);
    const QString numero8 = f.numero.right(8);
    if (f.clase != QLatin1String("NC")) {
        // A rate of zero is accepted here: the base is then the taxed and untaxed amounts.
        // Otherwise it is worked back from the perception, 45 at 3 giving 1500.
        const double base = f.alicuota == 0 ? redondeo(c.importes.gravado + c.importes.noGravado, 2)
                                            : redondeo(c.percepcion.importe / f.alicuota * 100, 2);
        if (!grabo(m_segundo, TablaCordoba(LineaCordoba::Percepcion),
                   {{},
                    digitos(numero8),
                    {},
                    m_pedido.regimen.right(2),
                    c.emision,
                    c.emision,
                    letra,
                    digitos(f.numero),
                    cuit,
                    base,
                    f.alicuota,
                    percepcion},
                   razon) ||
            !grabo(m_segundo, TablaCordoba(LineaCordoba::Comprobante),
                   {{}, digitos(numero8), tipo, letra, digitos(f.numero), c.emision, {}, {}},
                   razon))
            return false;
        return listado(c, f);
    }
    // A note without its voucher is told to the user and passed over, and the run goes on.
    // Answering true is what keeps the other vouchers' records.
    if (!c.aplicado) {
        const QString numero =
            RutinasDorsel::FormateoNumeroComprobante(f.numero, DatosGenerales.PAIS);
        Dialogos::MsgBox(QStringLiteral("No se encontró el comprobante cabeza para la Nota de "
                                        "Crédito ") +
                             numero + QStringLiteral(" del cliente ") + f.cliente +
                             QStringLiteral(".\n\nLa Nota de Crédito ") + numero +
                             QStringLiteral(" NO será informada en el soporte magnético."),
                         Dialogos::Icono::Informacion, m_pedido.titulo);
        return true;
    }
    const Aplicado &a = *c.aplicado;
    // The applied voucher was found but had no perception in the jurisdiction, so there is nothing
    // for the note to take back.
    if (!a.percepcion)
        return true;
    // The first line is about the note. The second repeats the last 8 digits of its number and
    // names the applied voucher with its perception, so the two lines can be matched.
    if (!grabo(m_segundo, TablaCordoba(LineaCordoba::Nota),
               {{}, digitos(numero8), letra, digitos(f.numero), c.emision, {}, percepcion, cuit},
               razon) ||
        !grabo(m_segundo, TablaCordoba(LineaCordoba::Aplicacion),
               {{},
                digitos(numero8),
                a.letra,
                digitos(a.nroReal.trimmed().rightJustified(12, QLatin1Char('0'))),
                a.emision,
                redondeo(*a.percepcion, 2),
                percepcion},
               razon))
        return false;
    return listado(c, f);
}

// The voucher's two lines written: counted, totalled and listed.
bool PercepcionesCordoba::listado(const Comprobante &c, const Fila &f)
{
    // Both lines count, so the totals show the file's records and not its vouchers. Credit notes
    // enter the sum through the factor with their sign turned.
    m_registrosSegundo += 2;
    m_total += c.percepcion.importe * f.factor;
    return listo(m_pedido,
                 [&]() -> QString { return lineaPercepcion(c, f, NumeroCorto(f.numero)); });
}

// Reports the perceptions file alone; the register's lines appear in the summary but not on the
// listing.
bool PercepcionesCordoba::Termino(QString *)
{
    return totales(m_pedido, m_registrosSegundo, 100, Importe(m_total, 16, 2));
}

Resultado GeneroPercepcionesCordoba(const Pedido &pedido, const Comprobantes &comprobantes,
                                    ArchivosDeSalida &archivos, ResumenArchivos &resumen,
                                    const Avance &avance)
{
    return generoDosPorComprobante<PercepcionesCordoba>(
        pedido, comprobantes, archivos, resumen, avance,
        {QStringLiteral("ARPCLTES.TXT"),
         QStringLiteral("Percepciones de IIBB Cordoba Padrón Percibidos (ARP V2.0 R2)")},
        {QStringLiteral("ARPPERC.TXT"),
         QStringLiteral("Percepciones de IIBB Cordoba (ARP V2.0 R2)")});
}

// The register has no date or voucher. Its gross-income number at 129 has the 11 places that the
// nines of ingresosTucuman fill exactly.
const RF::Tabla &TablaTucumanPadron()
{
    static const RF::Tabla tabla =
        valida({147,
                {RF::Texto(1, 2), RF::Ceros(3, 11), RF::Texto(14, 40), RF::Texto(54, 40),
                 RF::Constante(94, QStringLiteral("00000")), RF::Texto(99, 15), RF::Texto(114, 15),
                 RF::Ceros(129, 11), RF::Texto(140, 8)}});
    return tabla;
}

// The perception of one voucher. The document code and CUIT at 9 and 11 are the ones the register
// opens with, and the last field repeats the gross-income number by the same rule.
const RF::Tabla &TablaTucumanDatos()
{
    const QString punto = QStringLiteral(".");
    static const RF::Tabla tabla = valida(
        {83,
         {RF::Fecha(1, 8, QStringLiteral("yyyyMMdd")), RF::Texto(9, 2), RF::Ceros(11, 11),
          RF::Texto(22, 2), RF::Texto(24, 1), RF::Ceros(25, 12), RF::NumeroFijo(37, 15, 2, punto),
          RF::NumeroFijo(52, 6, 2, punto), RF::NumeroFijo(58, 15, 2, punto), RF::Ceros(73, 11)}});
    return tabla;
}

// The CUIT opens the line and the data file has it at 26, which is how a perception finds its
// customer. The postal code takes just 4 digits.
const RF::Tabla &TablaSanLuisPadron()
{
    static const RF::Tabla tabla =
        valida({148,
                {RF::Ceros(1, 11), RF::Texto(12, 40), RF::Texto(52, 13), RF::Texto(65, 40),
                 RF::Texto(105, 20), RF::Ceros(125, 4), RF::Texto(129, 20)}});
    return tabla;
}

// Two coded fields, at 37 and 40, come from the perception's situation, and the total, the base
// and the perception are all given.
const RF::Tabla &TablaSanLuisDatos()
{
    const QString punto = QStringLiteral(".");
    static const RF::Tabla tabla = valida(
        {84,
         {RF::Fecha(1, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(11, 3), RF::Ceros(14, 12),
          RF::Ceros(26, 11), RF::Texto(37, 3), RF::Texto(40, 1), RF::NumeroFijo(41, 12, 2, punto),
          RF::NumeroFijo(53, 12, 2, punto), RF::NumeroFijo(65, 5, 2, punto),
          RF::Constante(70, QStringLiteral("001")), RF::NumeroFijo(73, 12, 2, punto)}});
    return tabla;
}

// Gathers the distinct customers perceived in the period, for the register that precedes the
// vouchers. No rows and a read that failed both give an empty list. The perception's amount is not
// tested, so customers with a perception of zero are in it too.
std::vector<Percibido> LeoPadron(const QDate &desde, const QDate &hasta,
                                 JurisdiccionPadron jurisdiccion)
{
    const bool sanLuis = jurisdiccion == JurisdiccionPadron::SanLuis;
    const QHash<QString, QString> documentos = familia(QStringLiteral("SI211"));
    // San Luis tells a customer's lines apart by the situation too, Tucumán by the document.
    const QString columnas =
        QStringLiteral("C.NROREALCLI, C.CUIT, C.INGBRT, L.RAZONSOC, L.DIRECCION, L.LOCALIDAD, "
                       "L.CODPOSTAL, L.PROVINCIA, ") +
        (sanLuis ? QStringLiteral("P.SITUACION") : QStringLiteral("L.CODIGOCUIT"));
    // The same columns are selected, grouped by and ordered by, so the result has one row for each
    // distinct combination. The CUIT and gross-income number come from the voucher: a customer
    // billed under two numbers gets two lines.
    const QString sentencia =
        QStringLiteral("SELECT ") + columnas +
        QStringLiteral(" FROM CTACLICOMP C INNER JOIN CTACLIPERCEP P ON P.CLIENTE = C.CLIENTE AND "
                       "P.NROINTERNO = C.NROINTERNO AND P.CODIGO = C.CODIGO INNER JOIN CLIENTES L "
                       "ON L.NUMERO = C.NROREALCLI WHERE C.FECEMISION >= ? AND C.FECEMISION <= ? "
                       "AND C.FECANULACION IS NULL AND P.JURISDICCION = ? GROUP BY ") +
        columnas + QStringLiteral(" ORDER BY ") + columnas;
    std::vector<Percibido> padron;
    QHash<QString, QString> provincias;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst, sentencia, {desde, hasta, sanLuis ? QStringLiteral("SL") : QStringLiteral("TU")}))
        return padron;
    for (; !rst.Eof(); rst.MoveNext()) {
        Percibido p;
        p.cuit = rst.Texto(QStringLiteral("CUIT"));
        p.ingresosBrutos = rst.Texto(QStringLiteral("INGBRT"));
        p.razonSocial = rst.Texto(QStringLiteral("RAZONSOC"));
        p.direccion = rst.Texto(QStringLiteral("DIRECCION"));
        p.localidad = rst.Texto(QStringLiteral("LOCALIDAD"));
        p.codPostal = rst.Texto(QStringLiteral("CODPOSTAL"));
        // Each jurisdiction fills one of the two fields and leaves the other, matching the column
        // the query asked for. Reading the other column would ask for one that is not in the
        // result.
        if (sanLuis)
            p.situacion = rst.Texto(QStringLiteral("SITUACION"));
        else
            p.documento = documentoAfip(documentos.value(
                primeros(rst.Texto(QStringLiteral("CODIGOCUIT")), 2, QStringLiteral("C"))));
        const QString provincia = rst.Texto(QStringLiteral("PROVINCIA"));
        // Each distinct province code is looked up once and kept, even when its answer is empty.
        // This description is another value than the tax code that Recorro keeps for its vouchers.
        if (!provincias.contains(provincia))
            provincias.insert(provincia,
                              RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + provincia));
        p.provincia = provincias.value(provincia);
        padron.push_back(std::move(p));
    }
    return padron;
}

namespace {

// Tucumán's gross-income number: its digits, or all nines when there is none.
Valor ingresosTucuman(const QString &numero)
{
    const QString t = numero.trimmed();
    // Nothing or a single "0" means the customer has no number. The nines take the 11 places of
    // the field, and both Tucumán files use them, so register and data agree.
    if (t.isEmpty() || t == QLatin1String("0"))
        return qint64{99999999999};
    return digitos(RutinasGenerales::DejoSoloDigitos(t, QString()));
}

} // namespace

PercepcionesConPadron::PercepcionesConPadron(QIODevice &padron, QIODevice &datos,
                                             const Pedido &pedido, JurisdiccionPadron jurisdiccion)
    : DosArchivos(padron, datos, pedido), m_jurisdiccion(jurisdiccion)
{
}

// Writes one customer to the register, the first of the two files. It has to run for the whole
// list before the vouchers, and the count it keeps is that of the register alone.
bool PercepcionesConPadron::Registro(const Percibido &p, QString *motivo)
{
    std::vector<Valor> valores;
    if (m_jurisdiccion == JurisdiccionPadron::SanLuis) {
        // Keeps the number inside a postal code: D5700ABC gives 5700, and a code without digits
        // gives 0000. A longer number keeps its last 4 digits.
        const QString postal = RutinasGenerales::DejoSoloDigitos(p.codPostal, QString());
        valores = {digitos(cuit11(p.cuit)),
                   p.razonSocial,
                   RutinasGenerales::DejoSoloDigitos(p.ingresosBrutos, QString()),
                   p.direccion,
                   p.localidad,
                   digitos(postal.rightJustified(4, QLatin1Char('0')).right(4)),
                   p.provincia};
    } else {
        // The document code comes first here, unlike San Luis. The postal code is aligned to the
        // right with blanks in its 8 places, since it goes into a text field that would otherwise
        // hold it on the left.
        valores = {p.documento,
                   digitos(cuit11(p.cuit)),
                   p.razonSocial,
                   p.direccion,
                   {},
                   p.localidad,
                   p.provincia,
                   ingresosTucuman(p.ingresosBrutos),
                   p.codPostal.trimmed().rightJustified(8, QLatin1Char(' '))};
    }
    QString razon;
    if (!grabo(m_primero,
               m_jurisdiccion == JurisdiccionPadron::SanLuis ? TablaSanLuisPadron()
                                                             : TablaTucumanPadron(),
               valores, &razon)) {
        // Builds its own message because there is no voucher to name, which is what refuso does.
        if (motivo)
            *motivo = QStringLiteral("El cliente ") + p.razonSocial.trimmed() +
                      QStringLiteral(" no puede grabarse en el padrón: ") + razon;
        return false;
    }
    ++m_registros;
    return true;
}

// Writes the voucher's perception to the second file. It does not check that the customer is in
// the register: both come from the same period and jurisdiction only if the caller reads them so.
bool PercepcionesConPadron::Escribo(const Comprobante &c, const Fila &f, QString *motivo)
{
    if (!Incluido(f))
        return true;
    // A rate of 0 is taken: the base is then the taxed and untaxed amounts.
    const double base = f.alicuota == 0 ? redondeo(c.importes.gravado + c.importes.noGravado, 2)
                                        : redondeo(c.percepcion.importe / f.alicuota * 100, 2);
    const double percepcion = redondeo(c.percepcion.importe, 2);
    std::vector<Valor> valores;
    if (m_jurisdiccion == JurisdiccionPadron::SanLuis) {
        // The situation gives two codes. A situation of 3 becomes 004 and "S", 1 becomes 001 and
        // "S", and one outside 1 to 4 becomes 001 and "N".
        const QString situacion = c.percepcion.situacion.trimmed();
        QString tipo = QStringLiteral("002");
        if (f.clase == QLatin1String("NC"))
            tipo = QStringLiteral("003");
        else if (f.clase == QLatin1String("ND"))
            tipo = QStringLiteral("004");
        valores = {c.emision,
                   tipo,
                   digitos(f.numero),
                   digitos(f.cuit),
                   codigoDe(situacion, {{"3", "004"}, {"4", "006"}}, "001"),
                   codigoDe(situacion, {{"1", "S"}, {"2", "S"}, {"3", "S"}, {"4", "S"}}, "N"),
                   redondeo(c.importes.total, 2),
                   base,
                   f.alicuota,
                   {},
                   percepcion};
    } else {
        // The amounts have no sign of their own added here: the voucher type, worked out from
        // class and letter, tells a credit note from an invoice. The listing's total does apply
        // the sign.
        valores = {c.emision,
                   f.documento,
                   digitos(f.cuit),
                   RutinasDorsel::TraduzcoComprobanteAfip(QString(), f.clase, c.letra, QString(),
                                                          QStringLiteral("N")),
                   c.letra,
                   digitos(f.numero),
                   base,
                   f.alicuota,
                   percepcion,
                   ingresosTucuman(f.ingresosBrutos)};
    }
    QString razon;
    if (!grabo(m_segundo,
               m_jurisdiccion == JurisdiccionPadron::SanLuis ? TablaSanLuisDatos()
                                                             : TablaTucumanDatos(),
               valores, &razon))
        return refuso(c, razon, motivo);
    ++m_registrosSegundo;
    m_total += c.percepcion.importe * f.factor;
    return listo(m_pedido,
                 [&]() -> QString { return lineaPercepcion(c, f, NumeroCorto(f.numero)); });
}

// Gives the vouchers' count and total; the customers of the register are counted apart and appear
// only in the summary.
bool PercepcionesConPadron::Termino(QString *)
{
    return totales(m_pedido, m_registrosSegundo, 100, Importe(m_total, 16, 2));
}

// The register's rows and the vouchers come already read or selected by the caller, for the same
// jurisdiction. The names and descriptions are chosen in pairs, register first, which is the order
// generoDos opens them in.
Resultado GeneroPercepcionesConPadron(const Pedido &pedido, JurisdiccionPadron jurisdiccion,
                                      const std::vector<Percibido> &padron,
                                      const Comprobantes &comprobantes, ArchivosDeSalida &archivos,
                                      ResumenArchivos &resumen, const Avance &avance)
{
    const bool sanLuis = jurisdiccion == JurisdiccionPadron::SanLuis;
    const Salida registro =
        sanLuis
            ? Salida{QStringLiteral("DPIPPA22.TXT"),
                     QStringLiteral("Percepción Ingresos Brutos San Luis Padrón Percibidos")}
            : Salida{QStringLiteral("RETPER.TXT"),
                     QStringLiteral("Percepción IIBB Tucuman Padrón Percibidos (Siretper 2.0)")};
    const Salida mensual =
        sanLuis
            ? Salida{QStringLiteral("DPIPDM22.TXT"),
                     QStringLiteral("Percepción Ingresos Brutos San Luis Declaración Mensual")}
            : Salida{QStringLiteral("DATOS.TXT"),
                     QStringLiteral("Percepción IIBB Tucuman Declaración Mensual (Siretper 2.0)")};
    return generoDos<PercepcionesConPadron>(
        pedido, archivos, resumen, registro, mensual,
        [&](PercepcionesConPadron &escritor, qint32 &omitidos) {
            // Two walks over one writer. The first uses recorro, which leaves the files open and
            // unnamed; the progress count starts again from 1 for the second.
            const Resultado r = recorro(pedido, padron, archivos, avance,
                                        [&escritor](const Percibido &p, QString *motivo) {
                                            return escritor.Registro(p, motivo);
                                        });
            // The vouchers are walked only if the whole register went in. In any other case the
            // files have been dropped by recorro, and its result goes back as it is.
            return r == Resultado::Hecho
                       ? corro(pedido, comprobantes, archivos, avance,
                               porComprobante(escritor, omitidos), cierre(escritor))
                       : r;
        },
        jurisdiccion);
}

namespace {

// What tells the withholdings files apart.
struct DisenoRetencion
{
    ClaseRetencion clase;
    const char *archivo;
    const char *descripcion;
    // The withholding types the file takes, each bound as a value of its own in the query. Several
    // types can share one file, as in the Suss row.
    std::vector<const char *> tipos;
    const char *jurisdiccion; // empty when any
    bool conComprobante;      // joined with the voucher, for its total
    bool porRegimen;          // ordered by the regime too
    RF::Tabla tabla;
};

// What changes from one file to another is kept here as data: types, jurisdiction, join, order and
// layout. LeoRetenciones builds its query from the first four and Retenciones::Escribo has a case
// with the values for each layout, in the same order of fields.
const std::vector<DisenoRetencion> &disenosRetencion()
{
    static const std::vector<DisenoRetencion> disenos = {
        {ClaseRetencion::Iva,
         "IVARV51.TXT",
         "Retenciones de IVA (I.V.A. V5.2 R1)",
         {"I"},
         "",
         false,
         true,
         valida({58,
                 {RF::Ceros(1, 3), RF::Texto(4, 2), RF::Ceros(6, 11),
                  RF::Fecha(17, 10, QStringLiteral("dd/MM/yyyy")), RF::Ceros(27, 16),
                  RF::NumeroFijo(43, 16, 2, QStringLiteral("."))}})},
        {ClaseRetencion::Suss,
         "SIJPSUSS.TXT",
         "Retenciones con destino al SUSS (S.I.J.P. V4.0 R0)",
         {"S", "N", "L", "D", "T"},
         "",
         false,
         false,
         valida({47,
                 {RF::Ceros(1, 11), RF::Fecha(12, 10, QStringLiteral("yyyy/MM/dd")),
                  RF::Texto(22, 11), RF::NumeroFijo(33, 15, 2, QStringLiteral(","))}})},
        {ClaseRetencion::Ganancias,
         "GANGPJ70.TXT",
         "Retenciones de Ganancias (G.P.J. V7.0 R3)",
         {"G"},
         "",
         false,
         false,
         valida(
             {51,
              {RF::Ceros(1, 11), RF::Fecha(12, 10, QStringLiteral("dd/MM/yyyy")), RF::Ceros(22, 3),
               RF::NumeroFijo(25, 15, 2, QStringLiteral(".")), RF::Ceros(40, 12)}})},
        {ClaseRetencion::CapitalFederal,
         "SICOLRET.TXT",
         "Retencion Ingresos Brutos Capital Federal (SICOL V1.0 R32)",
         {"B"},
         "CF",
         true,
         true,
         valida(
             {69,
              {RF::Texto(1, 13), RF::Texto(14, 6), RF::Fecha(20, 10, QStringLiteral("dd/MM/yyyy")),
               RF::Ceros(30, 8), RF::NumeroFijo(38, 16, 2, QStringLiteral(".")),
               RF::NumeroFijo(54, 16, 2, QStringLiteral("."))}})},
        {ClaseRetencion::SantaFe,
         "IBSTR3.TXT",
         "Retencion Ingresos Brutos Santa Fe (IBST V3.0 R26)",
         {"B"},
         "SF",
         false,
         true,
         valida(
             {90,
              {RF::Texto(1, 13), RF::Texto(14, 10), RF::Fecha(24, 10, QStringLiteral("dd/MM/yyyy")),
               RF::Ceros(34, 12), RF::Constante(46, QStringLiteral("C")), RF::Texto(47, 1),
               RF::Constante(48, QStringLiteral("000000000000")),
               RF::NumeroFijo(60, 11, 2, QStringLiteral(",")), RF::Texto(71, 20)}})},
        {ClaseRetencion::BuenosAires,
         "IBMenR2.TXT",
         "Retencion Ingresos Brutos Bs.As.(IBMensual V2.0 R14)",
         {"B"},
         "BA",
         false,
         true,
         valida({45,
                 {RF::Texto(1, 13), RF::Fecha(14, 10, QStringLiteral("dd/MM/yyyy")),
                  RF::Ceros(24, 12), RF::NumeroFijo(36, 10, 2, QStringLiteral("."))}})},
    };
    return disenos;
}

// The reader, the writer and the generator all ask here, so the three work from the same row of
// the list.
const DisenoRetencion &disenoRetencion(ClaseRetencion clase)
{
    return diseno(disenosRetencion(), &DisenoRetencion::clase, clase);
}

QString soloDigitos(const QString &texto)
{
    return RutinasGenerales::DejoSoloDigitos(texto, QString());
}

} // namespace

const RF::Tabla &TablaRetenciones(ClaseRetencion clase)
{
    return disenoRetencion(clase).tabla;
}

QString ArchivoRetenciones(ClaseRetencion clase)
{
    return QLatin1String(disenoRetencion(clase).archivo);
}

// Reads the whole list into memory, already in file order. Only withholdings above zero are taken,
// and each needs its customer's row. An empty list means no rows or a read that failed.
std::vector<Retencion> LeoRetenciones(const QDate &desde, const QDate &hasta, ClaseRetencion clase)
{
    const DisenoRetencion &d = disenoRetencion(clase);
    QVariantList valores = {desde, hasta};
    QStringList marcas;
    // One question mark is added for each type, and its value right after the dates. The Suss row,
    // with 5 types, gives IN (?,?,?,?,?) and 7 values in all.
    for (const char *tipo : d.tipos) {
        marcas << QStringLiteral("?");
        valores << QString::fromLatin1(tipo);
    }
    QString sentencia = QStringLiteral(
        "SELECT R.FECRETEN, R.CARTA, R.NROOP, R.REGIMEN, R.IMPRETEN, L.RAZONSOC, L.CUIT, "
        "L.IGRBRT");
    QString desdeDonde = QStringLiteral(" FROM CTACLIRETEN R INNER JOIN CLIENTES L ON L.NUMERO = "
                                        "R.CLIENTE");
    // The total is asked for only where the file carries it. The join is an inner one, so in that
    // case a withholding without its voucher is left out.
    if (d.conComprobante) {
        sentencia += QStringLiteral(", C.TOTALML");
        desdeDonde += QStringLiteral(" INNER JOIN CTACLICOMP C ON C.CLIENTE = R.CLIENTE AND "
                                     "C.NROINTERNO = R.NROINTERNO AND C.CODIGO = R.CODIGO");
    }
    sentencia += desdeDonde +
                 QStringLiteral(" WHERE R.FECRETEN >= ? AND R.FECRETEN <= ? AND R.IMPRETEN > 0 "
                                "AND R.TIPO IN (") +
                 marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    // Tests the first character: an empty jurisdiction adds no condition. Its value goes in last,
    // as its question mark comes after those of the types.
    if (*d.jurisdiccion) {
        sentencia += QStringLiteral(" AND R.JURISDICCION = ?");
        valores << QString::fromLatin1(d.jurisdiccion);
    }
    // The columns after the certificate and payment order numbers break ties, so two runs over the
    // same data write their lines in the same order.
    sentencia += QStringLiteral(" ORDER BY R.FECRETEN, R.CARTA, R.NROOP") +
                 (d.porRegimen ? QStringLiteral(", R.REGIMEN") : QString()) +
                 QStringLiteral(", R.CLIENTE, R.NROINTERNO, R.CODIGO, R.TIPO, R.JURISDICCION");
    std::vector<Retencion> retenciones;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores))
        return retenciones;
    for (; !rst.Eof(); rst.MoveNext()) {
        Retencion r;
        r.fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        r.carta = rst.Texto(QStringLiteral("CARTA"));
        r.nroOp = rst.Texto(QStringLiteral("NROOP"));
        r.regimen = rst.Texto(QStringLiteral("REGIMEN"));
        r.importe = rst.Fields(QStringLiteral("IMPRETEN")).toDouble();
        r.razonSocial = rst.Texto(QStringLiteral("RAZONSOC"));
        r.cuit = rst.Texto(QStringLiteral("CUIT"));
        r.ingresosBrutos = rst.Texto(QStringLiteral("IGRBRT"));
        if (d.conComprobante)
            r.totalComprobante = rst.Fields(QStringLiteral("TOTALML")).toDouble();
        retenciones.push_back(std::move(r));
    }
    return retenciones;
}

Retenciones::Retenciones(QIODevice &archivo, ClaseRetencion clase, const Pedido &pedido)
    : m_archivo(archivo), m_clase(clase), m_pedido(pedido)
{
}

// Prepares the forms of certificate, CUIT and regime that the layouts need, then picks among them
// by kind of file. The record gets the amount rounded, while the totals add it as stored.
bool Retenciones::Escribo(const Retencion &r, QString *motivo)
{
    // The letter number serves as the certificate and the payment order number stands in when it
    // is blank. The text as it is goes to the messages and some listings, and its digits alone go
    // to the file.
    const QString certificado = r.carta.trimmed().isEmpty() ? r.nroOp.trimmed() : r.carta.trimmed();
    const QString digitosCertificado = soloDigitos(certificado);
    const QString cuit = r.cuit.left(13);
    // The name hides the helper function for the rest of this method. Unlike that function it does
    // not cut: a CUIT with more than 11 digits stays whole and is left for the field to judge,
    // while a shorter one is padded with zeros.
    const Valor cuit11 = digitos(soloDigitos(r.cuit).rightJustified(11, QLatin1Char('0')));
    // The withholding's own regime wins over the one of the order, which fills in for rows that
    // have none.
    const QString regimen = r.regimen.trimmed().isEmpty() ? m_pedido.regimen : r.regimen.trimmed();
    const double importe = redondeo(r.importe, 2);
    std::vector<Valor> valores;
    switch (m_clase) {
    case ClaseRetencion::Iva:
        valores = {digitos(regimen), {}, cuit11, r.fecha, digitos(digitosCertificado), importe};
        break;
    case ClaseRetencion::Suss:
        // A long certificate is shortened by its middle: 123456789012 keeps its first 4 and last 6
        // digits and becomes 1234789012. The field holds 11 characters.
        valores = {cuit11, r.fecha, digitosCertificado.left(4) + digitosCertificado.right(6),
                   importe};
        break;
    case ClaseRetencion::Ganancias:
        valores = {cuit11, r.fecha, digitos(regimen), importe, digitos(digitosCertificado)};
        break;
    case ClaseRetencion::CapitalFederal: {
        // The gross-income number is used only at exactly 6 digits. Any other length is written as
        // six zeros, since part of a longer number would be a different one.
        const QString ingresos = soloDigitos(r.ingresosBrutos);
        // The certificate's last 8 of its 12 places: one longer than 12 is refused, not cut.
        const Valor ultimos = digitosCertificado.size() <= 12 ? digitos(digitosCertificado.right(8))
                                                              : Valor{digitosCertificado};
        valores = {cuit,    ingresos.size() == 6 ? ingresos : QStringLiteral("000000"),
                   r.fecha, ultimos,
                   importe, redondeo(r.totalComprobante, 2)};
        break;
    }
    case ClaseRetencion::SantaFe:
        // Of the nine fields the withholding fills four: CUIT, date, certificate and amount. The
        // CUIT goes as the customer's record has it, dashes included, in the first 13 characters.
        valores = {cuit, {}, r.fecha, digitos(digitosCertificado), {}, {}, {}, importe, {}};
        break;
    case ClaseRetencion::BuenosAires:
        valores = {cuit, r.fecha, digitos(digitosCertificado), importe};
        break;
    }
    QString razon;
    if (!grabo(m_archivo, TablaRetenciones(m_clase), valores, &razon)) {
        if (motivo)
            *motivo = QStringLiteral("La retención del ") +
                      r.fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                      QStringLiteral(" con certificado ") + certificado +
                      QStringLiteral(" no puede grabarse: ") + razon;
        return false;
    }
    ++m_registros;
    m_total += r.importe;
    m_totalComprobantes += r.totalComprobante;
    // The listing line is put together by kind, because the certificate is shown as typed in some
    // files and as 12 digits in others. The three gross-income files leave the switch and share
    // the ending below it.
    return listo(m_pedido, [&]() -> QString {
        QString linea = columna(cuit, 15) + QLatin1Char(' ') + columna(r.razonSocial, 30) +
                        QLatin1Char(' ') + FechaListado(r.fecha) + QLatin1Char(' ');
        switch (m_clase) {
        case ClaseRetencion::Iva:
        case ClaseRetencion::Ganancias:
            return linea + columna(certificado, 16) + QStringLiteral("   ") + regimen +
                   QStringLiteral("   ") + Importe(r.importe, 16);
        case ClaseRetencion::Suss:
            return linea + columna(certificado, 16) + QLatin1Char(' ') + Importe(r.importe, 16);
        case ClaseRetencion::CapitalFederal:
        case ClaseRetencion::SantaFe:
        case ClaseRetencion::BuenosAires:
            break;
        }
        linea += digitosCertificado.rightJustified(12, QLatin1Char('0')) + QString(6, u' ') +
                 Importe(r.importe, 16);
        if (m_clase == ClaseRetencion::CapitalFederal)
            linea += QLatin1Char(' ') + Importe(r.totalComprobante, 16);
        return linea;
    });
}

// Prints the totals under the amount column, so `ancho` is the width of what each listing line has
// before it. Cambiar a line in Escribo means changing its number here.
bool Retenciones::Termino(QString *)
{
    int ancho = 76;
    QString importes = Importe(m_total, 16);
    switch (m_clase) {
    case ClaseRetencion::Iva:
    case ClaseRetencion::Ganancias:
        // The common start takes 58: 15, 1, 30, 1, 10 for the date and 1. Then come the
        // certificate at 16, 3 blanks, a regime of 3 places and 3 blanks, which makes 83.
        ancho = 83;
        break;
    case ClaseRetencion::Suss:
        // The same 58, then 16 for the certificate and 1 blank. The gross-income files have 12
        // digits and 6 blanks after the 58, which gives the 76 set at the start.
        ancho = 75;
        break;
    case ClaseRetencion::CapitalFederal:
        // A second total goes under the second amount of the line, one blank after the first and
        // at the same width of 16, as Escribo prints them.
        importes += QLatin1Char(' ') + Importe(m_totalComprobantes, 16);
        break;
    case ClaseRetencion::SantaFe:
    case ClaseRetencion::BuenosAires:
        break;
    }
    return totales(m_pedido, m_registros, ancho, importes);
}

// The list may come from LeoRetenciones for the same kind: a list read for another would lack the
// data this layout takes, such as the voucher's total. The layout and the name are both found by
// `clase`.
Resultado GeneroRetenciones(const Pedido &pedido, ClaseRetencion clase,
                            const std::vector<Retencion> &retenciones, ArchivosDeSalida &archivos,
                            ResumenArchivos &resumen, const Avance &avance)
{
    const DisenoRetencion &d = disenoRetencion(clase);
    const QString nombre = QLatin1String(d.archivo);
    QIODevice *archivo = AbroArchivoSoporte(archivos, pedido.carpeta, nombre);
    if (!archivo)
        return Resultado::Fallido;
    Retenciones escritor(*archivo, clase, pedido);
    const Resultado r = corro(
        pedido, retenciones, archivos, avance,
        [&escritor](const Retencion &fila, QString *motivo) {
            return escritor.Escribo(fila, motivo);
        },
        cierre(escritor));
    // No omitted count is given, since these rows are not vouchers judged by the VAT book and
    // porComprobante has no part in this run.
    if (r == Resultado::Hecho)
        resumen.Agrego(nombre, QString::fromUtf8(d.descripcion), escritor.Registros());
    return r;
}

} // namespace SoporteClientes
