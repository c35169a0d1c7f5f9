/*
 * Supplies the fixed texts that name and number vouchers, adjusted by country. The table of kinds
 * is loaded whole into the shared TablaTiposComprobante and then blanked or renamed entry by
 * entry, so an entry's number means the same kind everywhere. Voucher numbers are cut from both
 * ends of a stored text and padded, with one helper serving both printed widths. Layout names and
 * document abbreviations are plain lookups with a fallback for unknown values.
 */
#include "RutinasSarvelTiposComprobante.h"

#include "RutinasGeneralesDatosGenerales.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <array>

namespace {

// Larger than the list of kinds below: entries 53 to 60 exist but stay empty.
constexpr int kEntradas = 60;

// One row of the fixed list. The marks must be exactly three characters, blanks included, because
// entrada reads positions 0, 1 and 2 without checking the length.
struct TipoComprobante
{
    const char *nombre;
    const char *codigo;
    const char *marcas; // one "X" or blank per usage column
};

// The place in this list is the entry number less one, and the country adjustments refer to
// entries by number: 20 is "CB" and 30 is "RG". Inserting a row in the middle would shift them
// onto other kinds, so new rows belong at the end, with the array size raised to match.
constexpr std::array<TipoComprobante, 52> kTipos{{
    {"FACTURA", "FC", "XXX"},
    {"TIQUE", "TQ", "XXX"},
    {"FACTURA DE CREDITO", "FR", "XXX"},
    {"NOTA DE DEBITO", "ND", "XXX"},
    {"NOTA DE CREDITO", "NC", "XXX"},
    {"RECIBO", "RC", "XXX"},
    {"RECIBO FACTURA DE CREDITO", "RR", "XXX"},
    {"REMITO", "RE", "XXX"},
    {"PEDIDO", "PD", "X X"},
    {"REMITIR PEDIDO", "RP", " X "},
    {"VALE DE MOVIMIENTO", "VM", "XXX"},
    {"AJUSTE DE INVENTARIO", "AI", "XXX"},
    {"VALE DE PRODUCCION", "VP", "XXX"},
    {"CHEQUES", "CH", "X  "},
    {"ORDEN DE PRODUCCION", "PR", "X  "},
    {"ORDEN DE COMPRA", "OC", "X X"},
    {"INFORME DE RECEPCION", "IR", "X X"},
    {"ORDEN DE PAGO", "OP", "XXX"},
    {"CERTIFICADO UNICO", "CU", "X  "},
    {"CERTIFICADO INGRESOS BRUTOS", "CB", "X  "},
    {"CERTIFICADO GANANCIAS", "CG", "X  "},
    {"CERTIFICADO I.V.A.", "CI", "X  "},
    {"CERTIFICADO EVENTUALES", "CN", "X  "},
    {"CERTIFICADO CONSTRUCTORAS", "CS", "X  "},
    {"CERTIFICADO SERVICIOS LIMPIEZA", "CL", "X  "},
    {"NOTA DE CREDITO DE PROVEEDOR", "CP", "XXX"},
    {"NOTA DE DEBITO DE PROVEEDOR", "DP", "XXX"},
    {"ORDEN DE PAGO TRANSITORIA", "PT", "X X"},
    {"RETENCION INGRESOS BRUTOS", "RB", "X  "},
    {"RETENCION GANANCIAS", "RG", "X  "},
    {"RETENCION I.V.A.", "RI", "X  "},
    {"RETENCION SERVICIOS EVENTUALES", "RN", "X  "},
    {"RETENCION CONSTRUCTORAS", "RS", "X  "},
    {"RETENCION SERVICIOS LIMPIEZA", "RL", "X  "},
    {"DOCUMENTO A COBRAR", "DC", "XXX"},
    {"FACTURA DE PROVEEDOR", "FP", "XXX"},
    {"IMPUTACIONES PROVEEDOR", "IM", "  X"},
    {"BOLETA DE DEPOSITO", "BD", "XX "},
    {"NOTA DE CREDITO FONDOS", "CF", "XXX"},
    {"NOTA DE DEBITO FONDOS", "DF", "XXX"},
    {"DEVOLUCION DE REMITO", "DR", " X "},
    {"DOCUMENTO A PAGAR", "DA", " X "},
    {"FACTURA CREDITO A PAGAR", "FD", " X "},
    {"FACTURA RECIBO DE PROVEEDOR", "RF", "XXX"},
    {"PRESUPUESTO", "PS", "X X"},
    {"FONDO FIJO", "FF", " X "},
    {"RETENCION SERVICIOS SEGURIDAD", "RD", "X  "},
    {"CERTIFICADO SERVICIO SEGURIDAD", "CD", "X  "},
    {"RETENCION GRAL.CONTRIBUCIONES", "RT", "X  "},
    {"CERTIFICADO G.CONTRIBUCIONES", "CT", "X  "},
    {"FACTURA RECIBO", "FO", "XXX"},
    {"FONDO FIJO NOTA DE CREDITO", "FN", " X "},
}};

// Builds a line of fixed columns: the name is padded or cut to 30 characters, which puts a
// two-letter code at position 32 and the marks at 37, 41 and 45. A longer name or code would
// otherwise move what follows it.
QString entrada(const QString &nombre, const QString &codigo, const QString &marcas)
{
    return nombre.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral("| ") + codigo +
           QStringLiteral(" | ") + marcas[0] + QStringLiteral(" | ") + marcas[1] +
           QStringLiteral(" | ") + marcas[2] + QStringLiteral(" |");
}

// A withholding kind renamed for the country; it is offered in the numbering editor only.
void reemplazo(int n, const char *nombre)
{
    // The code still comes from the original row, so entry 20 keeps "CB" whatever its name
    // becomes. n counts from 1, hence n - 1.
    TablaTiposComprobante[n] =
        entrada(QString::fromLatin1(nombre), QString::fromLatin1(kTipos[n - 1].codigo),
                QStringLiteral("X  "));
}

// Clears the text but keeps the entry, so the numbers after it do not move. The table must already
// have been sized.
void vacioEntradas(std::initializer_list<int> entradas)
{
    for (int n : entradas)
        TablaTiposComprobante[n].clear();
}

// The withholding kinds that only Argentina has.
void sinRetencionesArgentinas()
{
    // Certificates and their matching retentions go together, such as 22 with 31. Entries 20, 21,
    // 29 and 30 are left out because some countries rename them instead; each caller settles those
    // four itself.
    vacioEntradas({22, 23, 24, 25, 31, 32, 33, 34, 47, 48, 49, 50});
}

// Pads but never cuts: "42" to 8 digits gives "00000042", while a longer part comes back whole.
QString relleno(const QString &parte, int cifras)
{
    return parte.rightJustified(cifras, QLatin1Char('0'));
}

// The parts come from the two ends of the trimmed text, so it is expected to hold the twelve
// characters of branch and number together. With country "P" and width 3, "000100000042" gives
// "000-001-0000042": the branch splits in two pairs and the number keeps its last seven digits.
// The width has no effect for other countries.
QString formateo(const QString &numero, const QString &pais, int cifrasParaguay)
{
    const QString n = numero.trimmed();
    if (n.isEmpty())
        return {};
    const QString p = RutinasGenerales::PaisNormalizado(pais);
    if (p == QLatin1String("P"))
        return relleno(n.left(2), cifrasParaguay) + QLatin1Char('-') +
               relleno(n.mid(2, 2), cifrasParaguay) + QLatin1Char('-') + relleno(n.right(7), 7);
    const QString separador = p == QLatin1String("B") ? QString() : QStringLiteral("-");
    return relleno(n.left(4), 4) + separador + relleno(n.right(8), 8);
}

} // namespace

namespace RutinasSarvel {

void CargoTiposComprobante(const QString &pais)
{
    // The whole table is replaced, so loading another country starts from the full list and not
    // from the previous country's changes. Entry 0 stays empty, which lets the numbers start at 1.
    TablaTiposComprobante = QStringList(kEntradas + 1);
    for (int n = 1; n <= static_cast<int>(kTipos.size()); ++n) {
        const TipoComprobante &t = kTipos[n - 1];
        TablaTiposComprobante[n] =
            entrada(QString::fromLatin1(t.nombre), QString::fromLatin1(t.codigo),
                    QString::fromLatin1(t.marcas));
    }
    const QString p = RutinasGenerales::PaisNormalizado(pais);
    // With no normalised country the full list stays as loaded.
    if (p.isEmpty())
        return;
    // Unlike the other countries below, this one keeps 22 and 31, the I.V.A. certificate and
    // retention, so it cannot use the shared list.
    if (p == QLatin1String("P")) {
        // The credit-invoice kinds (3 and 7) go with the feature, which Paraguay does not have.
        vacioEntradas({3, 7, 20, 23, 24, 25, 29, 32, 33, 34, 47, 48, 49, 50});
    } else if (p == QLatin1String("B")) {
        sinRetencionesArgentinas();
        reemplazo(20, "CERTIFICADO IT");
        reemplazo(21, "CERTIFICADO IBE");
        reemplazo(29, "RETENCION IT");
        reemplazo(30, "RETENCION IBE");
    } else if (p == QLatin1String("R")) {
        sinRetencionesArgentinas();
        reemplazo(20, "CERTIFICADO SOLIDARIDAD");
        reemplazo(21, "CERTIFICADO 4ta.CATEGORIA");
        reemplazo(29, "RETENCION SOLIDARIDAD");
        reemplazo(30, "RETENCION 4ta.CATEGORIA");
    } else if (p == QLatin1String("C")) {
        sinRetencionesArgentinas();
        vacioEntradas({20, 29});
        reemplazo(21, "CERTIFICADO RENTAS");
        reemplazo(30, "RETENCION RENTAS");
    } else {
        // Any other country has no names of its own for the four remaining entries, so they are
        // emptied too.
        sinRetencionesArgentinas();
        vacioEntradas({20, 21, 29, 30});
    }
}

QString ReemplazoNombreComprobante(const QString &texto, const QString &tipo)
{
    // The text is trimmed before the comparison but the kind is not, so "FC" must arrive without
    // blanks.
    const QString t = texto.trimmed();
    if (t != QLatin1String("#DC#"))
        return t;
    if (tipo == QLatin1String("FC"))
        return QStringLiteral("FACTURA");
    if (tipo == QLatin1String("ND"))
        return QStringLiteral("NOTA DE DEBITO");
    if (tipo == QLatin1String("NC"))
        return QStringLiteral("NOTA DE CREDITO");
    return {};
}

} // namespace RutinasSarvel

namespace RutinasDorsel {

QString FormateoNumeroComprobante(const QString &numero, const QString &pais)
{
    return formateo(numero, pais, 3);
}

QString FormateoNumeroCorto(const QString &numero, const QString &pais)
{
    return formateo(numero, pais, 2);
}

QString ObtengoSiglaDocumento(const QString &tipoDocumento)
{
    // The class is the single character at position 20 of the text read from the table. A shorter
    // text gives an empty class, which matches nothing below and ends as "OTR".
    const QString clase =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI211") + tipoDocumento).mid(20, 1);
    static const std::array<std::pair<const char *, const char *>, 8> siglas{{{"0", "LE"},
                                                                              {"1", "LC"},
                                                                              {"2", "DNI"},
                                                                              {"3", "PAS"},
                                                                              {"4", "CI"},
                                                                              {"P", "CPF"},
                                                                              {"C", "CUIT"},
                                                                              {"L", "CUIL"}}};
    for (const auto &[c, sigla] : siglas)
        if (clase == QLatin1String(c))
            return QString::fromLatin1(sigla);
    return QStringLiteral("OTR");
}

} // namespace RutinasDorsel
