/*
 * Decides how the supplier voucher panel looks for a country and an installation: labels, rate
 * column titles, visible parts and field limits. AjustesDelPanel() starts from the full set of
 * labels, lets the country rename or blank them, and then applies the installation's own changes
 * to that result. A blank label marks an amount as left out, so the order of the steps matters.
 * Nothing is kept between calls; the settings are returned by value.
 */
#include "AjustesProveedor.h"

#include <initializer_list>

namespace CtaCteProveedores {

namespace {

// For labels with accented letters, whose source bytes are UTF-8 and would be garbled if read as
// Latin-1.
QString U8(const char *texto)
{
    return QString::fromUtf8(texto);
}

void ocultoImportes(AjustesPanel &a, std::initializer_list<int> importes)
{
    for (int p : importes)
        a.rotulos[std::size_t(p)].clear();
}

// What most countries other than Argentina leave out: the non-registered VAT, internal taxes,
// the perceptions, the financial surcharge and the rate grids' non-registered column.
void ocultoImpuestosArgentinos(AjustesPanel &a)
{
    ocultoImportes(a, {kNoInscripto, kInternos, kPercepcionIva, kPercepcionAduana, kPercepcionIB,
                       kRecargo, kPercepcionVales, kPercepcionOtras});
    a.columnasTasas[3].clear();
}

// Country codes are compared exactly, capitals included. A code with no branch, "A" among them,
// keeps the starting labels.
void ajustoPais(AjustesPanel &a, const QString &pais, bool rg2682)
{
    if (pais.isEmpty()) {
        a.autorizacionVisible = true;
        a.fiscalVisible = true;
    } else if (pais == QLatin1String("P")) {
        ocultoImpuestosArgentinos(a);
        a.otrasRetencionesVisible = false;
        a.autorizacionVisible = true;
        a.marcoAutorizacion = QStringLiteral("Timbrado");
        a.fiscalVisible = true;
        a.largoCAI = 9;
        a.caracteresCAI = QStringLiteral("0123456789");
        a.mascaraSucursal = QStringLiteral("##-##");
    } else if (pais == QLatin1String("U")) {
        // This country keeps the non-registered VAT amount and its column under another name, so
        // it lists what it hides instead of calling ocultoImpuestosArgentinos(), which would blank
        // both.
        a.rotulos[kNoInscripto] = QStringLiteral("C.O.F.I.S.");
        a.columnasTasas[3] = QStringLiteral("C.O.F.I.S.");
        ocultoImportes(a, {kInternos, kPercepcionIva, kPercepcionAduana, kPercepcionIB,
                           kGravadoGanancias, kRecargo, kPercepcionVales, kPercepcionOtras});
        a.retencionesVisible = false;
    } else if (pais == QLatin1String("R")) {
        // Hiding comes first: it blanks kInternos, which is then given back as "I.S.C.". In the
        // opposite order that label would be lost.
        ocultoImpuestosArgentinos(a);
        a.rotulos[kIva] = QStringLiteral("I.G.V.");
        a.columnasTasas[2] = QStringLiteral("I.G.V.");
        a.rotulos[kInternos] = QStringLiteral("I.S.C.");
        a.rotulos[kGravadoGanancias] = QStringLiteral("Grav.4ta.Categoria");
        a.marcoGanancias = QStringLiteral("4ta.Categoria");
        a.letraVisible = false;
        a.operacionVisible = false;
        a.otrasRetencionesVisible = false;
    } else if (pais == QLatin1String("B")) {
        ocultoImpuestosArgentinos(a);
        a.rotulos[kGravadoGanancias] = QStringLiteral("Gravado IBE");
        a.marcoGanancias = QStringLiteral("IBE");
        a.otrasRetencionesVisible = false;
        a.autorizacionVisible = true;
        a.marcoAutorizacion = U8("Autorización y Control");
        a.rotuloNumeroCAI = U8("Autorización");
        a.rotuloControlCAI = QStringLiteral("Control");
        a.largoCAI = 15;
        // The hyphen is accepted here as well as the digits, and up to 15 characters, against 9
        // digits for "P".
        a.caracteresCAI = QStringLiteral("0123456789-");
    } else if (pais == QLatin1String("Z")) {
        ocultoImpuestosArgentinos(a);
        a.rotulos[kGravado] = QStringLiteral("Base Calculo");
        a.rotulos[kNoGravado] = QStringLiteral("Isentas");
        a.rotulos[kIva] = QStringLiteral("I.C.M.S.");
        a.columnasTasas[0] = QStringLiteral("Base Calculo");
        a.columnasTasas[1] = QStringLiteral("Isentas");
        a.columnasTasas[2] = QStringLiteral("I.C.M.S.");
        // The shared hiding leaves kGravadoGanancias alone, so it is blanked separately here and
        // for "M".
        ocultoImportes(a, {kGravadoGanancias});
        a.letraVisible = false;
        a.operacionVisible = false;
        a.retencionesVisible = false;
    } else if (pais == QLatin1String("M")) {
        ocultoImpuestosArgentinos(a);
        ocultoImportes(a, {kGravadoGanancias});
        a.retencionesVisible = false;
    } else if (pais == QLatin1String("C")) {
        ocultoImpuestosArgentinos(a);
        a.rotulos[kGravadoGanancias] = QStringLiteral("Gravado Rentas");
        a.marcoGanancias = QStringLiteral("Rentas");
        a.fiscalVisible = true;
        a.otrasRetencionesVisible = false;
    }
    // Kept apart from the chain above because an empty country has already taken its first branch
    // there and must still get these labels.
    if ((pais.isEmpty() || pais == QLatin1String("A")) && rg2682) {
        a.marcoConstructoras = QStringLiteral("Constructoras (R.G. 2682)");
        a.porcentajeConstructorasVisible = false;
        a.rotuloBaseConstructoras = QStringLiteral("Base Imponible Ing.");
        a.rotuloSegundaBase = QStringLiteral("Base Imponible Arq.");
    }
}

void ajustoInstalacion(AjustesPanel &a, const QString &instalacion)
{
    const auto es = [&instalacion](const char *codigo) {
        return instalacion == QLatin1String(codigo);
    };
    // Sets label, visibility and length together. "BOMU" sets its fields directly and so keeps the
    // default length.
    const auto obra = [&a](const char *rotulo, int largo) {
        a.rotuloObra = U8(rotulo);
        a.obraVisible = true;
        a.largoObra = largo;
    };
    // Renames the amount only where the country left it showing: under "P" the label is already
    // blank, and a new text would bring the amount back.
    if (es("WIRB") && !a.rotulos[kNoInscripto].isEmpty()) {
        a.rotulos[kNoInscripto] = U8("I.V.A. Promoción");
    } else if (es("BOMU")) {
        a.rotuloObra = QStringLiteral("&Obra");
        a.obraVisible = true;
        a.rotuloDestinatario = QStringLiteral("D&estinatario");
        a.destinatarioVisible = true;
    } else if (es("GUXO") || es("WELO")) {
        obra("Película", 8);
    } else if (es("TUGA")) {
        obra("N.Liquidación", 12);
    } else if (es("LOFZ")) {
        obra("Orden de Pago", 13);
    } else if (es("FUSK")) {
        obra("Referencia", 8);
    } else if (es("ZALK")) {
        obra("Nota Pedido", 8);
        a.rotuloDestinatario = QStringLiteral("SALDO");
        a.destinatarioVisible = true;
        a.destinatarioSoloLectura = true;
    } else if (es("YELB")) {
        // The label of the obra field serves the accrual date here, while obraVisible is left as
        // it was.
        a.rotuloObra = QStringLiteral("Fecha Devengamiento");
        a.fechaDevengamientoVisible = true;
    } else if (es("QUOR")) {
        a.largoReferencia = 6;
    } else if (es("SOVU")) {
        a.rotulos[kDescuento] = U8("&Retención IIBB");
        a.rotulos[kExtra1] = U8("&Retención I.V.A.");
        a.rotulos[kExtra2] = U8("&Retención Gan.");
    }
}

} // namespace

AjustesPanel AjustesDelPanel(const QString &pais, const QString &instalacion, bool rg2682)
{
    AjustesPanel a;
    // Filled by position, so the texts must follow the order of the k... indices used above. The
    // last two start blank and stay hidden unless a rule names them.
    a.rotulos = {U8("Neto &Gravado"),
                 U8("Neto &No Gravado"),
                 U8("&IVA"),
                 U8("&IVA No Inscripto"),
                 U8("&Impuestos Internos"),
                 U8("&Percepción IVA"),
                 U8("&Percepción IIBB ...."),
                 U8("&Percepción Aduana"),
                 U8("&Percepción Vales"),
                 U8("&Percepción Otras"),
                 U8("TOTAL"),
                 U8("&Gravado Ganancias"),
                 U8("Recargo &Financiero"),
                 U8("D&escuento Artículo"),
                 U8("&Bonificación"),
                 QString(),
                 QString()};
    a.columnasTasas = {QStringLiteral("Neto Gravado"), QStringLiteral("Neto No Gravado"),
                       QStringLiteral("I.V.A."), QStringLiteral("I.V.A. No Inscripto")};
    // The country goes first because the installation's rules read and overwrite its labels: "U"
    // with "WIRB" turns "C.O.F.I.S." into "I.V.A. Promoción". Both codes are trimmed, so one made
    // of blanks counts as empty.
    ajustoPais(a, pais.trimmed(), rg2682);
    ajustoInstalacion(a, instalacion.trimmed());
    return a;
}

} // namespace CtaCteProveedores
