/*
 * Prints a supplier voucher and its accounting entry sheet, two separate outputs that
 * ImprimoComprobante runs in that reverse order: sheet first, then voucher. The voucher goes
 * through the shared print run, which asks DocumentoProveedor for header, item and foot fields by
 * numbered slot. The sheet is composed here line by line as boxed text of fixed width. Both choose
 * their paper from the copy rows of the voucher's kind and print format, and print nothing when
 * there are none. SeImprime and NumeraConCopias answer beforehand whether such rows exist.
 */
#include "ImpresionProveedor.h"

#include "ApoyoRutinas.h"
#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImportesProveedor.h"
#include "ImpresionWindows.h"
#include "PieImpresion.h"
#include "PosteoProveedor.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace CtaCteProveedores {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;
namespace Imp = RutinasDorsel::Imputacion;

using CopiaProveedor = CorridaComprobante::FilaCopia;

// What the voucher prints of its supplier, read once per print.
struct ProveedorImpreso
{
    // All stay empty when the supplier cannot be read, and the taxes then count as shown apart.
    QString direccion, codigoPostal, localidad, provincia, ingresosBrutos, impuesto, telefonos;
    QStringList auxiliares;
    bool discrimina = true; // the tax code's first letter is not "B"
};

// A supplier that is not found gives blank texts, and the voucher still prints.
ProveedorImpreso leoProveedorImpreso(const QString &numero)
{
    ProveedorImpreso p;
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    if (!proveedor.Leer(numero))
        return p;
    p.direccion = proveedor.DIRECCION().trimmed();
    p.codigoPostal = proveedor.CODPOSTAL().trimmed();
    p.localidad = proveedor.LOCALIDAD().trimmed();
    p.ingresosBrutos = proveedor.IGRBRT().trimmed();
    p.telefonos = proveedor.TELEFONOS().trimmed();
    QString funcion;
    // The function text is required by the call but not used; the same variable serves as discard
    // for the tax code below.
    RutinasSarvel::LeoProvincia(proveedor.PROVINCIA(), p.provincia, funcion);
    p.provincia = p.provincia.trimmed();
    QString letra;
    RutinasSarvel::NombresImpuesto nombres;
    RutinasSarvel::FactoresImpuesto factores{};
    // The entry told of a missing tax code already; the print goes on without it.
    RutinasSarvel::LeoImpuesto(QStringLiteral("P") + proveedor.IMPUESTO().trimmed(), letra, nombres,
                               factores, false, funcion);
    p.impuesto = nombres[2][0].trimmed();
    // A first letter "B" folds the taxes into the nets, which the amount functions receive as `d`
    // 0.
    p.discrimina = !nombres[2][1].startsWith(QLatin1Char('B'));
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), proveedor, p.auxiliares);
    return p;
}

// The copy rows whose key begins with `clave` (is `clave` when `exacta`) split for the letter;
// with `todas` those that do not print too.
std::vector<CopiaProveedor> copiasProveedor(const QString &clave, bool exacta, const QString &letra,
                                            const QString &descripcion, bool todas)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), clave);
    std::vector<CopiaProveedor> copias;
    for (; !rst.Eof(); rst.MoveNext()) {
        // The read may also bring longer keys that begin with this one, which an exact request
        // drops.
        if (exacta && rst.Texto(QStringLiteral("CLAVE")).trimmed() != clave)
            continue;
        CopiaProveedor c;
        // The row is padded to 100 characters so that a short one can still be cut by position.
        c.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), letra);
        if (!todas && c.copia.valorizada != QLatin1String("S"))
            continue;
        // A copy without a name of its own prints under the description received.
        c.nombre = c.copia.nombre.trimmed().isEmpty() ? descripcion.trimmed() : c.copia.nombre;
        RutinasDorsel::LeoFormatoComprobante(c.copia.formato, c.formato);
        copias.push_back(std::move(c));
    }
    return copias;
}

// A modification or a reprint prints again only when the user says so.
bool preguntoReimpresion(const ComprobanteProveedor &c, const QString &titulo)
{
    // Any action other than these two prints without asking.
    if (c.accion != QLatin1String("M") && c.accion != QLatin1String("7"))
        return true;
    return Dialogos::MsgBox(QStringLiteral("Desea Reimprimir el Comprobante ?."),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

QString diaCorto(const QDate &d, const char *formato)
{
    // A missing date prints as a blank.
    return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
}

QString nombreMoneda(const QString &moneda)
{
    // Any code other than "E" names the local currency.
    return (moneda == QLatin1String("E") ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
        .trimmed();
}

// The amounts and rate lines of the printing currency (p) and of the other (o).
struct MonedasProveedor
{
    // References into the ImportesProveedor received, so this must not outlive it.
    const std::array<double, kImportes> &p, &o;
    const ArregloLineas &tasasP, &tasasO;
};

MonedasProveedor monedasProveedor(const ComprobanteProveedor &c, const ImportesProveedor &i)
{
    // A voucher printed in "E" has the foreign amounts as p and the local ones as o; any other
    // code swaps them.
    if (c.monedaImpresion == QLatin1String("E"))
        return {i.me, i.ml, i.tasasME, i.tasasML};
    return {i.ml, i.me, i.tasasML, i.tasasME};
}

// Net taxed and untaxed, the discount less the surcharge, and the taxes when they are not shown
// apart (`d` 0).
double subtotalProveedor(const std::array<double, kImportes> &v, double d)
{
    // The bonification is added as stored and the surcharge subtracted. With nets of 1000 and 200,
    // VAT of 210 and nothing else, `d` 1 gives 1200 and `d` 0 gives 1410.
    return v[kGravado] + v[kNoGravado] + v[kBonificacion] - v[kRecargo] +
           (v[kInternos] + v[kIva] + v[kNoInscripto] + v[kPercepcionIva]) * (1 - d);
}

// A rate's taxed base, with its VAT when the taxes are not shown apart.
double baseTasaProveedor(const ArregloLineas &tasas, qint16 tasa, double d)
{
    // A base of 1000 with VAT of 210 gives 1000 when `d` is 1 and 1210 when it is 0.
    return RutinasDorsel::SumoTasa(tasa, tasas, QStringLiteral("GR")) +
           RutinasDorsel::SumoTasa(tasa, tasas, QStringLiteral("IV")) * (1 - d);
}

// Each index is a fixed slot of the header, so texts may be added in free slots but not moved.
// Slots not set here print as empty strings.
QStringList textosCabeceraProveedor(const ComprobanteProveedor &c, const ProveedorImpreso &p,
                                    const CopiaProveedor &copia, const CondicionCompra &condicion)
{
    QStringList t(46);
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = c.proveedor;
    t[2] = c.razonSocial;
    t[3] = p.direccion;
    t[4] = p.codigoPostal;
    t[5] = p.localidad;
    t[6] = p.provincia;
    t[7] = c.cuit;
    t[8] = p.ingresosBrutos;
    t[9] = p.impuesto;
    for (int k = 0; k < 4; ++k)
        t[10 + k] = p.auxiliares.value(k);
    t[14] = copia.nombre;
    t[15] = RutinasDorsel::FormateoNumeroComprobante(c.Interno(), DatosGenerales.PAIS);
    t[16] = condicion.nombre;
    t[17] = diaCorto(c.emision, "dd/MM/yy");
    t[18] = diaCorto(c.vencimiento, "dd/MM/yy");
    t[27] = nombreMoneda(c.monedaImpresion);
    t[28] = c.letra;
    t[37] = copia.copia.leyenda;
    t[38] = c.nroRealAplicado;
    t[39] = QStringLiteral("Hoja 1 de 1.");
    t[40] = diaCorto(c.emision, "dd");
    // The month is asked only of a valid date, as an invalid one has month 0.
    t[41] =
        c.emision.isValid() ? RutinasGenerales::NombreMes(c.emision.month()).toUpper() : QString();
    t[42] = diaCorto(c.emision, "yy");
    t[45] = p.telefonos;
    return t;
}

// Slots 8 and 10 carry the subtotal in the printing currency, 13 and 15 the same in the other.
QList<double> importesItemProveedor(const MonedasProveedor &m, double d)
{
    QList<double> n(31, 0.0);
    n[10] = n[8] = subtotalProveedor(m.p, d);
    n[15] = n[13] = subtotalProveedor(m.o, d);
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        // The two currencies interleave: the printing one takes slots 16, 18, 20 and 22, the other
        // 17, 19, 21 and 23, hence the steps of two from each base.
        for (const auto &[v, tasas, base, subtotal] :
             {std::tuple{&m.p, &m.tasasP, 16, 10}, std::tuple{&m.o, &m.tasasO, 17, 15}}) {
            n[base] = (*v)[kNoGravado];
            n[base + 2] = baseTasaProveedor(*tasas, 1, d);
            n[base + 4] = baseTasaProveedor(*tasas, 2, d);
            const double bonificacion = (*v)[kBonificacion];
            // The bonification goes into a single column, the first that holds an amount among
            // untaxed, rate 1 and rate 2; rate 2 also takes it when all are zero.
            if (n[base] != 0)
                n[base] += bonificacion;
            else if (n[base + 2] != 0)
                n[base + 2] += bonificacion;
            else
                n[base + 4] += bonificacion;
            // Without an untaxed amount the whole subtotal is repeated in the fourth column: a
            // subtotal of 500 goes to slot 22.
            if (n[base] == 0)
                n[base + 6] = n[subtotal] - n[base];
        }
    }
    return n;
}

// Fills the numbers and also some texts of the foot, so `t` must already have its slots when this
// runs.
QList<double> importesPieProveedor(const ComprobanteProveedor &c, const ImportesProveedor &i,
                                   const MonedasProveedor &m, double d,
                                   const CondicionCompra &condicion, QStringList &t)
{
    QList<double> n(71, 0.0);
    // Each currency has its own block of twelve slots, the printing one from 0 and the other from
    // 12.
    for (const auto &[v, base] : {std::pair{&m.p, 0}, std::pair{&m.o, 12}})
        PieImpresion::CargoMoneda(n, base, *v, subtotalProveedor(*v, d), d,
                                  {kRecargo, kBonificacion, kTotal});
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        for (const auto &[v, tasas, base] :
             {std::tuple{&m.p, &m.tasasP, 0}, std::tuple{&m.o, &m.tasasO, 12}}) {
            const auto &x = *v;
            // Country "P" replaces several slots that CargoMoneda has just filled, so this has to
            // come after it.
            n[base + 1] = subtotalProveedor(x, d);
            n[base + 2] = x[kNoGravado];
            n[base + 3] = baseTasaProveedor(*tasas, 1, d);
            n[base + 6] = x[kIva];
            n[base + 8] = baseTasaProveedor(*tasas, 2, d);
            // Same choice as in the item columns, with slots 2, 3 and 8 in place of the
            // interleaved ones.
            const int destino = n[base + 2] != 0 ? 2 : n[base + 3] != 0 ? 3 : 8;
            n[base + destino] += x[kBonificacion];
            // Taken after the bonification was placed; slot 4 still holds what CargoMoneda left
            // there.
            n[base + 5] = n[base + 1] - n[base + 4];
        }
    }
    n[42] = i.cotizacion;
    PieImpresion::CargoTasas(n, m.tasasP, d);
    RutinasDorsel::CargoPercepcionesImpresion(QStringLiteral("L"), c.monedaImpresion,
                                              i.percepciones, i.cotizacion, 1, n, t,
                                              QStringLiteral("S"));
    const RutinasGenerales::DecimalesEmpresa decimales{
        DatosGenerales.DecimalImporte, DatosGenerales.DecimalPrecios,
        DatosGenerales.DecimalPreciosME, DatosGenerales.DecimalCantidades,
        DatosGenerales.DecimalBultos};
    RutinasDorsel::DesglosoDescuentos(c.monedaImpresion, 1, n, 0, 0, QStringLiteral("S"),
                                      decimales);
    // The purchase condition's alternative terms.
    for (int k = 1; k <= 3; ++k) {
        const int dias = condicion.diasPlazo[std::size_t(k - 1)];
        const double porcentaje = condicion.porcentajePlazo[std::size_t(k - 1)];
        // An unused term leaves its date and amounts blank, while one with days but no percentage
        // still prints.
        if (dias == 0 && porcentaje == 0)
            continue;
        // Thirty days on an issue date of 10 March print 9 April in slot 13.
        t[12 + k] = diaCorto(c.emision.addDays(dias), "dd/MM/yy");
        n[24 + k] = porcentaje;
        // With a total of 1000 and 5 percent for the first term, slot 25 holds 5, slot 28 the
        // discount of 50 and slot 31 the 950 left to pay.
        n[27 + k] = n[10] * porcentaje / 100;
        n[30 + k] = n[10] - n[27 + k];
    }
    return n;
}

// Completes the list that importesPieProveedor has already written to, so it must not be emptied
// here. Slots 13 to 15 hold the dates of the alternative terms.
void textosPieProveedor(const ComprobanteProveedor &c, const ProveedorImpreso &p,
                        const CopiaProveedor &copia, const CondicionCompra &condicion, double total,
                        QStringList &t)
{
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = condicion.nombre;
    t[2] = diaCorto(c.emision, "dd/MM/yy");
    t[3] = diaCorto(c.vencimiento, "dd/MM/yy");
    t[6] = nombreMoneda(c.monedaImpresion);
    // The name of the currency the voucher is not printed in.
    t[7] = nombreMoneda(c.monedaImpresion == QLatin1String("E") ? QStringLiteral("L")
                                                                : QStringLiteral("E"));
    // Slots 9 to 12, which end just before the term dates.
    for (int k = 0; k < 4; ++k)
        t[9 + k] = p.auxiliares.value(k);
    t[21] = copia.nombre;
    t[25] = copia.copia.leyenda;
    t[38] = c.cai;
    t[39] = diaCorto(c.vencimientoCAI, "dd/MM/yyyy");
    // The total in words over the widths the copy's format gives its three lines.
    RutinasDorsel::ImporteEnLetrasFormato(
        total, QString(), QString(), copia.copia.formato + QLatin1Char('P'), "262728", t, 26, 3);
}

// The copy rows the voucher prints on: its kind and print format, its letter.
CorridaComprobante::CopiasDocumento copiasDe(const ComprobanteProveedor &c)
{
    // Used both for printing and for NumeraConCopias, so the check made before numbering looks at
    // the rows that will print.
    return {c.tipo.tipo, c.tipo.formato.trimmed(), c.letra, c.tipo.tipo, c.tipo.descripcion, false};
}

// The voucher as the one print run sees it: the valued copy rows of its kind and format (not
// those marked for mail, which the print run leaves off paper: the voucher mails nothing), its
// header, the legend lines (the amounts on the first only) and its foot.
class DocumentoProveedor final : public CorridaComprobante::Documento
{
public:
    // Supplier, condition and legend are read once here and serve all the copies. Voucher and
    // amounts are kept by reference and must outlive the document.
    DocumentoProveedor(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                       const QString &titulo)
        : m_c(c), m_importes(importes), m_titulo(titulo),
          m_proveedor(leoProveedorImpreso(c.proveedor)), m_condicion(LeoCondCompra(c.condicion)),
          m_leyenda(LineasLeyenda(c.concepto)), m_monedas(monedasProveedor(c, importes))
    {
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return copiasDe(m_c); }
    bool Imprime(const CopiaProveedor &fila) const override { return fila.Valorizada(); }
    QString Titulo() const override { return m_titulo; }
    void PreparoSalida(const CopiaProveedor &fila, RegistroListado &r) override
    {
        // A voucher without a number gets no file name, since the number is part of it.
        if (m_c.numero.trimmed().isEmpty())
            return;
        r.DatosMail[0] = fila.nombre;
        r.PDFArchivo = QStringLiteral("CP") + m_c.proveedor + QLatin1Char('-') + m_c.Interno() +
                       QLatin1Char('-') + m_c.codigo;
    }
    // Must be called before the header, item and foot methods, which all use the row kept here.
    void EmpiezoCopia(const CopiaProveedor &fila) override { m_fila = &fila; }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &textos,
                        QList<double> &) override
    {
        textos = textosCabeceraProveedor(m_c, m_proveedor, *m_fila, m_condicion);
    }
    // The copy's format sets the count, not the legend: with 20 item lines and a legend of 3, the
    // other 17 have empty text.
    int CantidadItems() const override { return m_fila->copia.lineasItems; }
    void CamposItem(int item, QStringList &textos, QList<double> &numeros) override
    {
        textos = QStringList(40);
        textos[2] = textos[39] = m_leyenda.value(item);
        numeros = importesItemProveedor(m_monedas, discrimina());
        // Zeroed rather than emptied, so the list keeps its 31 slots and the amounts are not
        // repeated beside each legend line.
        if (item > 0)
            numeros.fill(0);
    }
    QList<int> LineasItem(int, const LineasImpresion &, int) const override { return {1}; }
    void CamposPie(QStringList &textos, QList<double> &numeros) override
    {
        textos = QStringList(40);
        // The numbers come first: this call puts its texts into the fresh list, and the next one
        // needs the total from slot 10.
        numeros =
            importesPieProveedor(m_c, m_importes, m_monedas, discrimina(), m_condicion, textos);
        textosPieProveedor(m_c, m_proveedor, *m_fila, m_condicion, numeros[10], textos);
    }
    // A row without a foot gap closes with nothing.
    CorridaComprobante::Cierre CierreCopia() const override
    {
        return CorridaComprobante::Cierre::EmpresaConHueco;
    }

private:
    // A number and not a flag, because the amount functions multiply the taxes by 1 minus it.
    double discrimina() const { return m_proveedor.discrimina ? 1 : 0; }

    const ComprobanteProveedor &m_c;
    const ImportesProveedor &m_importes;
    const QString m_titulo;
    const ProveedorImpreso m_proveedor;
    const CondicionCompra m_condicion;
    const QStringList m_leyenda;
    const MonedasProveedor m_monedas;
    // Null until EmpiezoCopia has been called.
    const CopiaProveedor *m_fila = nullptr;
};

// The output of one copy row on its logical printer; false when it could not be opened.
bool abroSalidaProveedor(RegistroListado &r, const CopiaProveedor &fila)
{
    r.Destino = QStringLiteral("I");
    r.Impresora = fila.copia.impresora.trimmed();
    RutinasImpresion::AbroListado(r);
    // AbroListado reports a printer that was not opened through this flag.
    return !r.Cancelado;
}

// The entry sheet's lines: "|" + 77 characters + "|".
QString enCaja(const QString &texto)
{
    // Longer text is cut, so a boxed line has 79 characters whatever it is given.
    return QLatin1Char('|') + texto.leftJustified(77, QLatin1Char(' '), true) + QLatin1Char('|');
}

QString importeAsiento(double valor, const QString &patron)
{
    // Pads to 14 characters but does not cut a longer amount.
    return RutinasGenerales::FormateoPatron(valor, patron).rightJustified(14);
}

// The foreign column has a fixed pattern, while the local one follows the company's format.
inline const QString kPatronME = QStringLiteral("##########,##0.00");

// The income-tax withholding line installations ZOBE and HOVE give the sheet's head: the
// voucher's regime (code and name) and, for ZOBE, the supplier's cheque order and the voucher's
// currency. Empty for the others. With `delProveedor` only ZOBE has it, and it names the
// supplier's regime code.
QString lineaGananciasAsiento(const ComprobanteProveedor &c, bool delProveedor)
{
    const bool zobe = DatosGenerales.NMOD == QLatin1String("ZOBE");
    // An empty answer makes cabezaAsiento leave the line out altogether.
    if (!zobe && (delProveedor || DatosGenerales.NMOD != QLatin1String("HOVE")))
        return {};
    const QString codigo = c.retencionGanancias.trimmed();
    // The code is followed by at most 15 characters of its name; without a code the regime stays
    // blank and the table is not read.
    QString regimen = codigo.isEmpty()
                          ? QString()
                          : codigo + QLatin1Char(' ') +
                                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI491") + codigo)
                                    .left(15)
                                    .trimmed();
    if (!zobe)
        return enCaja(QStringLiteral(" Retencion de Ganancias: ") + regimen);
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    const bool leido = proveedor.Leer(c.proveedor);
    // An unreadable supplier leaves the cheque order blank, and the line still prints.
    const QString orden = leido ? proveedor.ORDENCHEQ().trimmed() : QString();
    if (delProveedor)
        regimen = (leido ? proveedor.RETGAN().trimmed() : QString())
                      .leftJustified(13, QLatin1Char(' '), true);
    // The pieces add up to the width of enCaja without calling it: 8 + 35 + 1 + 27 + 5 + 1 + 2 =
    // 79.
    return QStringLiteral("| Orden:") + orden.leftJustified(35, QLatin1Char(' '), true) +
           QLatin1Char(' ') + regimen.leftJustified(27, QLatin1Char(' '), true) +
           QStringLiteral(" M.: ") + c.monedaOrigen.left(1).leftJustified(1) + QStringLiteral(" |");
}

// Steps of the sheet's head: the border, the company and copy, the voucher's data, the
// installation's income-tax line and the column header.
QStringList cabezaAsiento(const ComprobanteProveedor &c, const CopiaProveedor &fila,
                          bool cabezaRecepcion)
{
    const QString borde = QLatin1Char('|') + QString(77, QLatin1Char('-')) + QLatin1Char('|');
    const auto numero = [](const QString &n) {
        return RutinasDorsel::FormateoNumeroComprobante(n, DatosGenerales.PAIS);
    };
    const auto fecha = [](const QDate &d) { return diaCorto(d, "dd/MM/yyyy"); };
    QStringList l;
    l << borde;
    // The company takes 62 columns and leaves 15 for the name of the copy.
    l << enCaja(DatosGenerales.NombreEmpresa.trimmed().leftJustified(62, QLatin1Char(' '), true) +
                fila.nombre);
    QString blanco(77, QLatin1Char(' '));
    if (DatosGenerales.NMOD == QLatin1String("GUXO") ||
        DatosGenerales.NMOD == QLatin1String("WELO"))
        blanco.replace(62, 15, c.obra.left(15).leftJustified(15));
    l << enCaja(blanco);
    l << enCaja(QStringLiteral(" Proveedor    : ") + c.proveedor + QStringLiteral("  ") +
                c.razonSocial);
    l << enCaja(QStringLiteral(" Emision :") + fecha(c.emision) +
                QStringLiteral("  Vencimiento :") + fecha(c.vencimiento) +
                QStringLiteral("  Contabilizacion :") + fecha(c.contable));
    // Both this line and the next start their right half at this column, so the two numbers stay
    // aligned.
    const int antes = cabezaRecepcion ? 48 : 47;
    l << enCaja(QString(antes, QLatin1Char(' ')) + QStringLiteral("Numero  :") +
                numero(c.Interno()) + QStringLiteral(" Cod:") + c.codigo);
    l << enCaja(
        QString(QStringLiteral(" Comprobante  : ") + numero(c.NroReal())).leftJustified(antes) +
        QStringLiteral("Aplicac.:") + numero(c.aplicado) + QStringLiteral(" Cod:") +
        c.codigoAplicado);
    // The head has eleven lines with this one and ten without it.
    if (const QString ganancias = lineaGananciasAsiento(c, cabezaRecepcion); !ganancias.isEmpty())
        l << ganancias;
    l << borde;
    l << QStringLiteral(
        "|IMPUTACION   DESCRIPCION       COSTOS       D/H IMPORTE M.LOC. IMPORTE M.EXT.|");
    l << borde;
    return l;
}

// The columns fill the box exactly: 13 + 17 + 1 + 12 + 2 + 1 + 2 + 14 + 1 + 14 = 77. Widening one
// means narrowing another and adjusting the column titles in cabezaAsiento, or enCaja will cut the
// foreign amount.
QString lineaImputacion(const ArregloLineas &l, int f)
{
    const auto celda = [&](int columna, int largo) {
        return l(f, columna).trimmed().leftJustified(largo, QLatin1Char(' '), true);
    };
    return enCaja(
        celda(Imp::Cuenta, 13) + celda(Imp::NombreCuenta, 17) + QLatin1Char(' ') +
        celda(Imp::CCosto, 12) + QStringLiteral("  ") + celda(Imp::DH, 1) + QStringLiteral("  ") +
        importeAsiento(ApoyoRutinas::Numero(l, f, Imp::ImporteML), DatosGenerales.FormatoImportes) +
        QLatin1Char(' ') + importeAsiento(ApoyoRutinas::Numero(l, f, Imp::ImporteME), kPatronME));
}

// Both forms have six boxes and five lines; HOVE has a "Generador" box where the others have a
// second "Firma".
QStringList firmasAsiento()
{
    if (DatosGenerales.NMOD == QLatin1String("HOVE")) {
        const QString vacia = QStringLiteral(
            "|           |             |            |            |           |             |");
        return {
            QStringLiteral(
                "| Generador | Confecciono |  Controlo  |  Autorizo  |   Firma   |  Auditoria  |"),
            QStringLiteral(
                "|-----------+-------------+------------+------------+-----------+-------------|"),
            vacia, vacia, vacia};
    }
    const QString vacia = QStringLiteral(
        "|             |            |            |           |           |             |");
    return {QStringLiteral(
                "| Confecciono |  Controlo  |  Autorizo  |   Firma   |   Firma   |  Auditoria  |"),
            QStringLiteral(
                "|-------------+------------+------------+-----------+-----------+-------------|"),
            vacia, vacia, vacia};
}

// The sheet of one copy, its imputation block carried over to as many pages as it needs. False
// once the output was cancelled.
bool imprimoAsientoProveedor(RegistroListado &r, const ComprobanteProveedor &c,
                             const ImportesProveedor &importes, const AsientoProveedor &asiento,
                             const CopiaProveedor &fila, bool cabezaRecepcion)
{
    const auto linea = [&r](const QString &texto) {
        return RutinasImpresion::ImprimoLineaFormato(r, texto, {}, {});
    };
    const auto varias = [&](const QStringList &lineas) {
        // Stops at the first line refused, so a cancelled output is noticed without sending the
        // rest.
        for (const QString &l : lineas)
            if (!linea(l))
                return false;
        return true;
    };
    const QString borde = QLatin1Char('|') + QString(77, QLatin1Char('-')) + QLatin1Char('|');
    const QString transporte = enCaja(QStringLiteral("          TRANSPORTE"));
    const QStringList cabeza = cabezaAsiento(c, fila, cabezaRecepcion);
    // Two of the format's item lines are held back from the imputations, which leaves room for the
    // carry-over line.
    const int porPagina = std::max(1, fila.copia.lineasItems - 2);
    const ArregloLineas &l = asiento.lineas;
    int ultima = 0;
    // The block ends at the first line without an account, so lines after a gap are not printed.
    while (ultima < l.Filas() && !l(ultima, Imp::Cuenta).trimmed().isEmpty())
        ++ultima;
    if (!varias(cabeza))
        return false;
    int enPagina = 0;
    for (int f = 0; f < ultima; ++f) {
        // The page changes only when another line is waiting, so a block that fills the page
        // exactly does not open a new one.
        if (enPagina == porPagina) {
            if (!linea(transporte) || !varias(QStringList(fila.copia.lineasPie, QString())) ||
                !varias(QStringList(11, QString())) || !varias(cabeza) || !linea(transporte))
                return false;
            // The carry-over line repeated at the top counts as one of the new page. With 22 item
            // lines in the format and 25 imputations, the first page takes 20 and the second 5.
            enPagina = 1;
        }
        if (!linea(lineaImputacion(l, f)))
            return false;
        ++enPagina;
    }
    // Fills the box to its full height: with 22 item lines and 5 imputations, 20 - 5 + 2 gives 17
    // blank ones.
    const QStringList vacias(std::max(0, porPagina - enPagina + 2), enCaja(QString()));
    if (!varias(vacias) || !linea(borde))
        return false;
    // The total is that of the voucher's amounts, not a sum of the lines printed above.
    if (!linea(QStringLiteral("|             TOTAL FACTURA :") + QString(20, QLatin1Char(' ')) +
               importeAsiento(importes.ml[kTotal], DatosGenerales.FormatoImportes) +
               QLatin1Char(' ') + importeAsiento(importes.me[kTotal], kPatronME) +
               QLatin1Char('|')) ||
        !linea(borde) || !varias(firmasAsiento()) || !linea(borde))
        return false;
    // Printed below the closed box, without side borders.
    if (DatosGenerales.NMOD == QLatin1String("BOMU") &&
        !varias({QStringLiteral("Fecha de carga del comprobante ...:") +
                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                 QStringLiteral("Obra .............................:") + c.obra,
                 QStringLiteral("Destinado a ......................:") + c.destinatario}))
        return false;
    // The same number of blank lines as between two pages leaves the paper at the start of the
    // next sheet.
    return varias(QStringList(fila.copia.lineasPie, QString()));
}

} // namespace

// Turns the typed concept into print lines: "A", an empty line, "B " and two final breaks give
// "A", "" and "B". Blank lines inside the text are kept, those at the end are dropped.
QStringList LineasLeyenda(const QString &concepto)
{
    // The two-character break stands first in the pattern; otherwise it would count as two breaks
    // and add an empty line.
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    QStringList lineas = concepto.split(saltos);
    while (!lineas.isEmpty() && lineas.back().trimmed().isEmpty())
        lineas.removeLast();
    // Only trailing spaces go, so indentation typed by the user is printed.
    for (QString &l : lineas)
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
    // Lines beyond the first hundred are left out.
    return lineas.mid(0, 100);
}

void Impresion(const ComprobanteProveedor &c, const ImportesProveedor &importes,
               const QString &titulo)
{
    const QString formato = c.tipo.formato.trimmed();
    // Checked before the question, so the user is not asked about a reprint that has no copies to
    // go to.
    if (formato.isEmpty() || !RutinasDorsel::ExistenCopiasComprobante(c.tipo.tipo, formato))
        return;
    if (!preguntoReimpresion(c, titulo))
        return;
    DocumentoProveedor documento(c, importes, titulo);
    CorridaComprobante::ImprimoEnPapel(documento);
}

void AsientoImprime(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                    const AsientoProveedor &asiento, const QString &titulo,
                    const OpcionesHoja &opciones)
{
    // A format given in the options takes the place of the one of the voucher's kind.
    const QString formato =
        (opciones.formato.isEmpty() ? c.tipo.formato : opciones.formato).trimmed();
    if (formato.isEmpty() ||
        !RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("IM"), formato))
        return;
    // With preguntoImpresion the question is put whatever the action; without it, only a
    // modification or reprint asks.
    if (opciones.preguntoImpresion
            ? Dialogos::MsgBox(QStringLiteral("Desea Imprimir el Asiento ?"),
                               Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                               Dialogos::Respuesta::No) != Dialogos::Respuesta::Si
            : !preguntoReimpresion(c, titulo))
        return;
    // The sheet's copies are read for the non-"B" letter, whatever their print flag.
    for (const CopiaProveedor &fila :
         copiasProveedor(QStringLiteral("SI141IM") + formato + QLatin1Char('1'), true,
                         QStringLiteral("A"), opciones.descripcion, true)) {
        // Each copy row has its own output, since each may name another printer.
        RegistroListado r;
        if (!abroSalidaProveedor(r, fila))
            return;
        // A printer that writes its PDF files on its own needs a name; the voucher's own
        // follows the sheet, so the sheet's is apart.
        if (!c.numero.trimmed().isEmpty())
            r.PDFArchivo = QStringLiteral("CP") + c.proveedor + QLatin1Char('-') + c.Interno() +
                           QLatin1Char('-') + c.codigo + QStringLiteral("-IM");
        RutinasImpresion::ImprimoEncabezado(r);
        bool cancelado = r.Cancelado;
        // The row says how many times it prints; a cancelled copy stops the repetitions.
        for (int n = 0; !cancelado && n < fila.copia.copias; ++n) {
            RutinasDorsel::AvisoColocarFormulario(fila.copia.continuo, fila.nombre, {}, titulo, r);
            // Starts after the notice to place the form, and ends with each repetition, so that
            // notice is shown with the normal cursor.
            const Sistema::RelojDeArena reloj;
            cancelado =
                !imprimoAsientoProveedor(r, c, importes, asiento, fila, opciones.cabezaRecepcion);
        }
        // Runs after a cancelled copy too, before the remaining rows are given up.
        RutinasImpresion::PreparoImpresoraWindows(r, false);
        if (cancelado || r.Cancelado)
            return;
    }
}

// Copies of the entry sheet count only when the voucher's kind has the "P" option; copies of the
// voucher itself count regardless.
bool SeImprime(const TipoComprobante &tipo)
{
    const QString formato = tipo.formato.trimmed();
    return !formato.isEmpty() &&
           (RutinasDorsel::ExistenCopiasComprobante(tipo.tipo, formato) ||
            (tipo.opcionAsiento == QLatin1String("P") &&
             RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("IM"), formato)));
}

bool NumeraConCopias(const ComprobanteProveedor &c, const QString &titulo)
{
    // The entry sheet printed is paper enough for the voucher's number.
    if (c.tipo.opcionAsiento == QLatin1String("P") &&
        RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("IM"), c.tipo.formato.trimmed()))
        return true;
    // Only the valued copies of a voucher print.
    return CorridaComprobante::NumeraConCopias(copiasDe(c), c.codigo, titulo,
                                               [](const RutinasSarvel::CopiaComprobante &copia) {
                                                   // Same condition as DocumentoProveedor::Imprime, so
                                                   // a row that would not print does not count as paper
                                                   // for the number.
                                                   return copia.valorizada == QLatin1String("S");
                                               });
}

// Each part checks its own copies and asks its own question, so refusing the sheet still leaves
// the voucher to be printed.
void ImprimoComprobante(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                        const AsientoProveedor &asiento, const QString &titulo)
{
    if (c.tipo.opcionAsiento == QLatin1String("P"))
        AsientoImprime(c, importes, asiento, titulo);
    Impresion(c, importes, titulo);
}

} // namespace CtaCteProveedores
