/*
 * Turns a voucher's configured code, kind, letter, fiscal mode and supplier classification into
 * the tax authority's type by looking them up in two constant tables, and fills labels and lists
 * with other fixed codes. ObtengoCodigoAFIP starts from a voucher code: it reads the record
 * through LeoComprobanteFacturable, cuts the kind and configured code out of fixed positions, and
 * passes them to TraduzcoComprobanteAfip, which reads no data of its own. A letter becomes a
 * column number shared by both tables, so their cells must keep the same letter order.
 * CargoLeyendaMotivo takes its wording from the rejection messages, whose array index is the
 * reason number.
 */
#include "RutinasDorselCodigosAfip.h"

#include "ControlDeLista.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "TablasBusquedas.h"

namespace RutinasDorsel {

namespace {

// The letter's column of the translation tables: A, B, C, E or Z (export), M; -1 for the rest.
int columnaLetra(const QString &letra)
{
    // The result indexes porLetra directly, so callers must rule out -1 first.
    if (letra == QLatin1String("A"))
        return 0;
    if (letra == QLatin1String("B"))
        return 1;
    if (letra == QLatin1String("C"))
        return 2;
    if (letra == QLatin1String("E") || letra == QLatin1String("Z"))
        return 3;
    if (letra == QLatin1String("M"))
        return 4;
    return -1;
}

using Variantes = std::array<const char *, 5>;

// A row is found by codigo alone, which in this table is also its letter A variant. The other
// variants are not keys: "06" finds no row and is returned unchanged whatever the letter.
struct Configurado
{
    const char *codigo;
    // In the order of columnaLetra. An empty cell means the family has no code for that letter,
    // and the translation comes out empty.
    Variantes porLetra;
};

// Each family of configured codes and its code for each letter column.
constexpr std::array<Configurado, 8> kConfigurados{{
    {"01", {"01", "06", "11", "19", "51"}},
    {"02", {"02", "07", "12", "20", "52"}},
    {"03", {"03", "08", "13", "21", "53"}},
    {"34", {"34", "35", "36", "", "56"}},
    {"39", {"39", "40", "41", "", "57"}},
    {"60", {"60", "61", "62", "", "58"}},
    {"63", {"63", "64", "65", "", "59"}},
    {"81", {"81", "82", "", "", ""}},
}};

// Used when the voucher code has no configured code. Kinds in the same row share their cells.
struct PorTipo
{
    // Unused places are filled with "", so an empty kind would match the first row; the lookup
    // must reject it beforehand.
    std::array<const char *, 3> tipos;
    // Each cell: the type, then the fiscal modes that change it as mode letter + type.
    Variantes porLetra;
};

// For kind FC, letter B, the cell "06 F82 T83 L64" gives 82 with mode F, 83 with T, 64 with L and
// 06 with no mode. A mode the cell lacks also gives the plain type: F under letter C gives 11.
constexpr std::array<PorTipo, 6> kPorTipo{{
    {{"FC", "FO", ""}, {"01 F81 T83 L63", "06 F82 T83 L64", "11 T83 L65", "19", ""}},
    {{"FP", "FF", ""}, {"01 F81 T83 L63", "06 F82 T83 L64", "11 T83 L65", "87", "51 L59"}},
    {{"TQ", "", ""}, {"83", "83", "", "", ""}},
    {{"ND", "DP", ""}, {"02 L63", "07 L64", "12 L65", "20", "52 L59"}},
    {{"NC", "CP", "FN"}, {"03", "08", "13", "21", "53"}},
    {{"RF", "", ""}, {"39", "40", "41", "", "57"}},
}};

QString conModo(const char *celda, const QString &modo)
{
    // Splitting an empty cell still yields one empty part, so front() is valid and the result is
    // empty.
    const QStringList partes = QString::fromLatin1(celda).split(QLatin1Char(' '));
    for (qsizetype i = 1; i < partes.size(); ++i)
        if (!modo.isEmpty() && partes[i].startsWith(modo))
            return partes[i].mid(1);
    return partes.front();
}

// Writes codigo only when it returns true. The letter plays no part, so a public-service invoice
// is 84 under any letter; kinds outside these three groups go on to the ordinary table.
bool esServicioPublico(const QString &tipo, const QString &clasificacion, QString &codigo)
{
    if (clasificacion != QLatin1String("SP"))
        return false;
    if (tipo == QLatin1String("FP") || tipo == QLatin1String("FF"))
        codigo = QStringLiteral("84");
    else if (tipo == QLatin1String("ND") || tipo == QLatin1String("DP"))
        codigo = QStringLiteral("86");
    else if (tipo == QLatin1String("NC") || tipo == QLatin1String("CP") ||
             tipo == QLatin1String("FN"))
        codigo = QStringLiteral("85");
    else
        return false;
    return true;
}

const QString kTituloCodigoAfip = QStringLiteral("Código de Comprobante AFIP");

} // namespace

// Tries the sources in a fixed order: configured code, public service, delivery kinds, then the
// table by kind. The first that applies decides, so a configured code wins over the mode and the
// classification.
QString TraduzcoComprobanteAfip(const QString &configurado, const QString &tipo,
                                const QString &letra, const QString &modoFiscal,
                                const QString &clasificacion)
{
    const QString codigo = configurado.trimmed();
    const int columna = columnaLetra(letra);
    if (!codigo.isEmpty()) {
        // Configured "01" with letter B becomes "06". A letter without a column gives an empty
        // result here, while a code that heads no family is returned as configured, even with such
        // a letter.
        for (const Configurado &c : kConfigurados)
            if (codigo == QLatin1String(c.codigo))
                return columna < 0 ? QString() : QString::fromLatin1(c.porLetra[columna]);
        return codigo;
    }
    QString servicioPublico;
    if (esServicioPublico(tipo, clasificacion, servicioPublico))
        return servicioPublico;
    // Must come before the column test: X has no column and would otherwise end as empty instead
    // of 94.
    if (tipo == QLatin1String("RE") || tipo == QLatin1String("RP") || tipo == QLatin1String("DR"))
        return letra == QLatin1String("X") ? QStringLiteral("94") : QStringLiteral("91");
    if (columna < 0 || tipo.isEmpty())
        return {};
    for (const PorTipo &f : kPorTipo)
        for (const char *t : f.tipos)
            if (tipo == QLatin1String(t))
                return conModo(f.porLetra[columna], modoFiscal);
    return {};
}

// Returns the whole record, so the caller can cut further fields from it without a second read. An
// empty optional does not tell a missing code from a kind outside the list; only the first has
// shown a message.
std::optional<QString> LeoComprobanteFacturable(const QString &codigo, const QString &titulo)
{
    QString funcion;
    RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
    // Encontrado is shared state outside this function, so it is tested straight after the read,
    // before another lookup can change it.
    if (!Encontrado) {
        Dialogos::MsgBox(QStringLiteral("Código de movimiento ") + codigo +
                             QStringLiteral(" Inexistente."),
                         Dialogos::Icono::Critico, titulo);
        return std::nullopt;
    }
    static const QStringList facturables = {QStringLiteral("FC"), QStringLiteral("NC"),
                                            QStringLiteral("ND"), QStringLiteral("FO")};
    // The kind takes two characters from zero-based position 15. A record too short for that
    // yields a shorter or empty text, which is not in the list.
    if (!facturables.contains(funcion.mid(15, 2)))
        return std::nullopt;
    return funcion;
}

QString ObtengoCodigoAFIP(const QString &codigo, const QString &letra, const QString &pais)
{
    if (!RutinasGenerales::PaisNormalizado(pais).isEmpty())
        return {};
    const std::optional<QString> leida = LeoComprobanteFacturable(codigo, kTituloCodigoAfip);
    // No message here: a missing code has already been reported, and another kind is not an error.
    if (!leida)
        return {};
    const QString &funcion = *leida;
    const QString tipo = funcion.mid(15, 2);
    // Positions 28 and 29 hold the configured code; blanks there make the translation go by kind.
    // Mode and classification are left empty, so an FC with letter B gives 06 and not its ticket
    // variants.
    const QString resultado = TraduzcoComprobanteAfip(funcion.mid(28, 2), tipo, letra);
    if (resultado.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Código de comprobante Inexistente."),
                         Dialogos::Icono::Critico, kTituloCodigoAfip);
    return resultado;
}

void CargoMensajesRechazoAfip(MensajesRechazo &mensajes)
{
    // Clears whatever the caller's array held, so elements without a message are empty on reuse
    // too.
    mensajes.fill(QString());
    mensajes[1] = QStringLiteral(
        "LA CUIT INFORMADA NO CORRESPONDE A UN RESPONSABLE INSCRIPTO EN EL IVA ACTIVO");
    mensajes[2] = QStringLiteral(
        "LA CUIT INFORMADA NO SE ENCUENTRA AUTORIZADA A EMITIR COMPROBANTES ELECTRONICOS "
        "ORIGINALES O EL PERIODO DE INICIO AUTORIZADO ES POSTERIOR AL DE LA GENERACION DE LA "
        "SOLICITUD");
    mensajes[3] =
        QStringLiteral("LA CUIT INFORMADA REGISTRA INCONVENIENTES CON EL DOMICILIO FISCAL");
    mensajes[4] = QStringLiteral("EL PUNTO DE VENTA INFORMADO NO SE ENCUENTRA DECLARADO PARA SER "
                                 "UTILIZADO EN EL PRESENTE REGIMEN");
    mensajes[5] = QStringLiteral(
        "LA FECHA DEL COMPROBANTE INDICADA NO PUEDE SER ANTERIOR EN MAS DE CINCO DIAS "
        "CONSECUTIVOS DE LA FECHA DE REMISION DEL ARCHIVO -Art. 13 de la RG N° 1956/2005");
    mensajes[6] = QStringLiteral(
        "LA CUIT INFORMADA NO SE ENCUENTRA AUTORIZADA A EMITIR COMPROBANTES CLASE \"A\"");
    mensajes[7] = QStringLiteral(
        "PARA LA CLASE DE COMPROBANTE SOLICITADO -COMPROBANTE CLASE A- DEBERA CONSIGNAR EN EL "
        "CAMPO CODIGO DE DOCUMENTO IDENTIFICATORIO DEL COMPRADOR EL CODIGO \"80\"");
    mensajes[8] = QStringLiteral("LA CUIT DEL COMPRADOR ES INVALIDA");
    mensajes[9] =
        QStringLiteral("LA CUIT DEL COMPRADOR NO EXISTE EN EL PADRON UNICO DE CONTRIBUYENTES");
    mensajes[10] = QStringLiteral(
        "LA CUIT DEL COMPRADOR NO CORRESPONDE A UN RESPONSABLE INSCRIPTO EN EL IVA ACTIVO");
    mensajes[11] = QStringLiteral(
        "EL N° DE COMPROBANTE DESDE INFORMADO NO ES CORRELATIVO AL ULTIMO N° DE COMPROBANTE "
        "REGISTRADO/HASTA SOLICITADO PARA ESE TIPO DE COMPROBANTE Y PUNTO DE VENTA");
    mensajes[12] = QStringLiteral(
        "EL RANGO INFORMADO SE ENCUENTRA AUTORIZADO CON ANTERIORIDAD PARA LA MISMA CUIT, TIPO "
        "DE COMPROBANTE Y PUNTO DE VENTA");
    mensajes[13] = QStringLiteral(
        "LA CUIT INDICADA SE ENCUENTRA COMPRENDIDA EN EL REGIMEN ESTABLECIDO POR LA RESOLUCION "
        "GENERAL N° 2177 Y/O EN EL TITULO I DE LA RESOLUCION GENERAL N° 1361 ART. 24 DE LA RG "
        "N° 2177");
}

void CargoLeyendaMotivo(const QString &motivo, const QString &lado, QStringList &etiquetas)
{
    // Four consecutive labels from here: 58 to 61, or 45 to 48. The list therefore needs at least
    // primera + 4 elements, 62 or 49, before any is indexed.
    const int primera = lado == QLatin1String("C") ? 58 : 45;
    while (etiquetas.size() < primera + 4)
        etiquetas.append(QString());
    // Done before the early returns, so a reused list does not keep the legend of an earlier
    // voucher when this one has none.
    for (int i = 0; i < 4; ++i)
        etiquetas[primera + i].clear();
    if (motivo.isEmpty())
        return;
    // Only the first two characters count as the number. Text starting with "10" gives 10 and
    // prints the legend; "11" falls outside the range and leaves the four labels blank.
    const int numero = RutinasGenerales::ConviertoNumero(motivo.left(2));
    if (numero < 8 || numero > 10)
        return;
    MensajesRechazo mensajes;
    CargoMensajesRechazoAfip(mensajes);
    // The code is printed as text from the reason itself, which keeps the leading zero of "08".
    etiquetas[primera] = motivo.left(2);
    etiquetas[primera + 1] = mensajes[numero];
    etiquetas[primera + 2] =
        QStringLiteral("El impuesto discriminado en este comprobante no podrá computarse");
    etiquetas[primera + 3] = QStringLiteral("como crédito fiscal del impuesto al valor agregado.");
}

QStringList TiposExportacion()
{
    return {QStringLiteral("1;Bienes"), QStringLiteral("2;Servicios"), QStringLiteral("4;Otros")};
}

void CargoComboTipoExportacion(ControlDeLista &combo)
{
    combo.Clear();
    // Set before the rows are added, with the same separator that the rows carry between code and
    // name.
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    for (const QString &fila : TiposExportacion())
        combo.AddItem(fila);
    combo.setListIndex(0);
}

void CargoComboIncoterms(ControlDeLista &combo)
{
    combo.Clear();
    int fob = 0;
    for (const char *termino : {"EXW", "FCA", "FAS", "FOB", "CFR", "CIF", "CPT", "CIP", "DAP",
                                "DAT", "DAF", "DES", "DEQ", "DDU", "DDP"}) {
        // ListCount is read before the row is added, so it is the index this row will get: 3 for
        // FOB, after three earlier terms. The default follows the term if the list is reordered.
        if (QLatin1String(termino) == QLatin1String("FOB"))
            fob = combo.ListCount();
        combo.AddItem(QString::fromLatin1(termino));
    }
    combo.setListIndex(fob);
}

} // namespace RutinasDorsel

namespace RutinasSarvel {

// The codes are text, with leading zeros as in "00" and "01". The first row is the one selected at
// the end, so moving "80;C.U.I.T." from the top changes the default.
void CargoComboTiposDocumento(ControlDeLista &combo)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    for (const char *fila : {"80;C.U.I.T.",
                             "86;C.U.I.L.",
                             "89;L.E.",
                             "90;L.C.",
                             "94;Pasaporte",
                             "96;D.N.I.",
                             "00;C.I. Policia Federal",
                             "01;C.I. Buenos Aires",
                             "02;C.I. Catamarca",
                             "03;C.I. Cordoba",
                             "04;C.I. Corrientes",
                             "05;C.I. Entre Rios",
                             "06;C.I. Jujuy",
                             "07;C.I. Mendoza",
                             "08;C.I. La Rioja",
                             "09;C.I. Salta",
                             "10;C.I. San Juan",
                             "11;C.I. San Luis",
                             "12;C.I. Santa Fe",
                             "13;C.I. Sgo. del Estero",
                             "14;C.I. Tucuman",
                             "16;C.I. Chaco",
                             "17;C.I. Chubut",
                             "18;C.I. Formosa",
                             "19;C.I. Misiones",
                             "20;C.I. Neuquen",
                             "21;C.I. La Pampa",
                             "22;C.I. Rio Negro",
                             "23;C.I. Santa Cruz",
                             "24;C.I. Tierra del Fuego"})
        combo.AddItem(QString::fromLatin1(fila));
    combo.setListIndex(0);
}

} // namespace RutinasSarvel
