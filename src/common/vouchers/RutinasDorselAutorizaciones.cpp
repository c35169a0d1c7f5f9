/*
 * Finds the fiscal authorisation code and expiry date that cover a voucher number, warns when they
 * are missing or expired, and builds from them the printed barcode or, for country "B", the
 * control code. The authorisations are table rows whose key starts with "SI271", kind, branch and
 * letter, and whose FUNCION text holds a number range, the code and the date in fixed columns. A
 * lookup normalises the country where it depends on it, builds the key prefix and scans the rows
 * for the range that contains the number. CargoComboTipoFiscal stands apart and only fills a list
 * of fiscal types by country.
 */
#include "RutinasDorselAutorizaciones.h"

#include "Conexiones.h"
#include "ControlDeLista.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesCodigoControl.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <map>

namespace RutinasDorsel {

namespace {

// The branch that needs no authorisation: BuscoCAIComprobante, BuscoTimbrado and the barcode give
// up on it before reading a row.
const QString kInterno = QStringLiteral("8888");

// The two messages end in a space because the callers append the voucher to them. An empty
// `titulo` also marks a country without authorisations.
struct TextosPais
{
    QString vencida;
    QString inexistente;
    QString titulo;
};

// The messages of the authorisation lookups; empty for a country without authorisations.
TextosPais textosDe(const QString &pais)
{
    // Expects the country as PaisNormalizado gives it, where empty is a country of its own and not
    // a missing value.
    if (pais.isEmpty())
        return {QStringLiteral("Fecha de Vencimiento del C.A.I. Vencida para el Comprobante "),
                QStringLiteral("Fecha de Vencimiento del C.A.I. Inexistente para el Comprobante "),
                QStringLiteral("CAI y Vencimiento")};
    if (pais == QLatin1String("B"))
        return {QStringLiteral(
                    "Fecha de Vencimiento del Número de Autorización Vencida para el Comprobante "),
                QStringLiteral("Fecha de Vencimiento del Número de Autorización Inexistente para "
                               "el Comprobante "),
                QStringLiteral("Número de Autorización y Vencimiento")};
    if (pais == QLatin1String("P"))
        return {
            QStringLiteral("Fecha de Vencimiento del Timbrado Vencida para el Comprobante "),
            QStringLiteral("Fecha de Vencimiento del Timbrado Inexistente para el Comprobante "),
            QStringLiteral("Timbrado y Vencimiento")};
    return {};
}

bool conAutorizaciones(const QString &pais)
{
    // A country added to textosDe needs a title, or the lookups that ask here would skip it.
    return !textosDe(pais).titulo.isEmpty();
}

// With single numbering the credit and debit notes draw on the invoices' sequence, so their ranges
// are kept under "FC". Messages still show the kind the caller passed.
QString tipoDeBusqueda(const QString &tipo)
{
    if ((tipo == QLatin1String("NC") || tipo == QLatin1String("ND")) &&
        RutinasGenerales::EsNumeracionUnica())
        return QStringLiteral("FC");
    return tipo;
}

// "dd/mm/yyyy" as yyyymmdd, to compare with an issue date written the same way.
QString anioPrimero(const QString &vencimiento)
{
    // "31/12/2024" becomes "20241231". Only dates with two-digit day and month and four-digit year
    // compare properly as text.
    return vencimiento.mid(6, 4) + vencimiento.mid(3, 2) + vencimiento.left(2);
}

QString enOcho(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

// Compares text, both ends included, so number and bounds must be zero-padded to eight digits.
// "000100001234" gives "00001234", which lies within "00001000" to "00002000"; an unpadded "1234"
// would sort after both. The bounds sit at positions 0 to 7 and 10 to 17 of the text.
bool rangoContiene(const QString &funcion, const QString &numero)
{
    const QString ocho = numero.right(8);
    return funcion.mid(0, 8) <= ocho && ocho <= funcion.mid(10, 8);
}

// The code takes 14 characters from position 20 and the date 10 from position 40. A blank or too
// short text gives empty strings, which the callers treat as missing.
void leoAutorizacion(const QString &funcion, QString &cai, QString &vencimiento)
{
    cai = funcion.mid(20, 14).trimmed();
    vencimiento = funcion.mid(40, 10).trimmed();
}

// The authorisation rows of a kind, branch and letter, in key order.
bool abroAutorizaciones(Recordset &rst, const QString &prefijo)
{
    return RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), prefijo);
}

// Kind "FC", branch "0001" and letter "A" give "SI271FC0001A". The kind is padded or cut to two
// characters so that branch and letter keep their places; the code that takes the first 12
// characters of a key relies on that.
QString prefijoDe(const QString &tipo, const QString &sucursal, const QString &letra)
{
    return QStringLiteral("SI271") + tipo.leftJustified(2, QLatin1Char(' '), true) + sucursal +
           letra;
}

// Accepts only the digits 0 to 9, not those of other scripts that QChar would also count as
// digits. Comparing the result with the input tells whether a text is all digits; an empty text
// passes that test.
QString soloDigitos(const QString &texto)
{
    QString digitos;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos.append(c);
    return digitos;
}

// The check digit of the barcode: the digits in odd places count three times.
QChar digitoVerificador(const QString &digitos)
{
    // For "1234" the sum is 1×3 + 2 + 3×3 + 4 = 18, and the digit is 2. The outer remainder turns
    // the 10 of a sum that is a multiple of ten into 0. The input must be digits only, since
    // digitValue is -1 for anything else.
    int suma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        suma += digitos[i].digitValue() * (i % 2 == 0 ? 3 : 1);
    return QChar(u'0' + (10 - suma % 10) % 10);
}

} // namespace

// True means that the rows could be read, not that an authorisation was found: the caller has to
// look at `cai` and `vencimiento`, which are empty when no range holds the number.
bool BuscoCAIComprobante(const QString &tipo, const QString &numero, const QString &letra,
                         QString &cai, QString &vencimiento, const QDate &fechaEmision,
                         bool soloAutoImpresor, const QString &pais)
{
    cai.clear();
    vencimiento.clear();
    if (soloAutoImpresor && !RutinasGenerales::EsAutoImpresor())
        return false;
    const QString p = RutinasGenerales::PaisNormalizado(pais);
    const QString n = numero.trimmed();
    if (n.isEmpty() || n.left(4) == kInterno || !conAutorizaciones(p))
        return false;
    Recordset rst;
    if (!abroAutorizaciones(rst, prefijoDe(tipoDeBusqueda(tipo), n.left(4), letra)))
        return false;
    // The first range that contains the number wins, even if its date has passed.
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        if (rangoContiene(funcion, n)) {
            leoAutorizacion(funcion, cai, vencimiento);
            break;
        }
    }
    // A valid issue date asks for the warnings, and an invalid one keeps the search silent. They
    // inform only and do not change the result. An authorisation expiring on 31/12/2024 raises
    // none for a voucher of that day, but does for one of 01/01/2025.
    if (fechaEmision.isValid()) {
        const TextosPais textos = textosDe(p);
        const QString cola = tipo + QLatin1Char(' ') + letra + QLatin1Char(' ') +
                             FormateoNumeroComprobante(n, p) + QLatin1Char('.');
        if (vencimiento.isEmpty())
            Dialogos::MsgBox(textos.inexistente + cola, Dialogos::Icono::Critico, textos.titulo);
        else if (anioPrimero(vencimiento) < enOcho(fechaEmision))
            Dialogos::MsgBox(textos.vencida + cola, Dialogos::Icono::Critico, textos.titulo);
    }
    return true;
}

// The same search over rows the caller has already opened with CLAVE and FUNCION, so that a run of
// vouchers needs no query for each. It shows no message, and false means a closed or empty list.
bool BuscoCAIEnLista(const QString &tipo, const QString &numero, const QString &letra, QString &cai,
                     QString &vencimiento, Recordset &autorizaciones)
{
    cai.clear();
    vencimiento.clear();
    if (!autorizaciones.Abierto())
        return false;
    // An earlier search leaves the list at the row it found or at the end, so each one starts from
    // the top.
    autorizaciones.MoveFirst();
    if (autorizaciones.Eof())
        return false;
    const QString n = numero.trimmed();
    const QString prefijo = prefijoDe(tipoDeBusqueda(tipo), n.left(4), letra);
    for (; !autorizaciones.Eof(); autorizaciones.MoveNext()) {
        const QString funcion = autorizaciones.Texto(QStringLiteral("FUNCION"));
        // The list may mix kinds, branches and letters, so the key is checked here, where the
        // other lookups leave it to the query's prefix.
        if (autorizaciones.Texto(QStringLiteral("CLAVE")).left(12) == prefijo &&
            rangoContiene(funcion, n)) {
            leoAutorizacion(funcion, cai, vencimiento);
            break;
        }
    }
    return true;
}

// Fills the pair only for country "P" and only when `timbrado` comes blank. Unlike the other
// lookups it does not clear its outputs first, so a search without result leaves them as they
// came.
void BuscoTimbrado(const QString &tipo, const QString &numero, const QString &letra,
                   QString &timbrado, QString &vencimiento, const QString &sucursalFormulario,
                   const QString &pais)
{
    const QString n = numero.trimmed();
    // A voucher not yet numbered has no branch of its own, so the form's is used.
    const QString sucursal = n.isEmpty() ? sucursalFormulario.trimmed() : n.left(4);
    if (RutinasGenerales::PaisNormalizado(pais) != QLatin1String("P") ||
        !timbrado.trimmed().isEmpty() || RutinasGenerales::EsAutoImpresor() || sucursal == kInterno)
        return;
    Recordset rst;
    if (!abroAutorizaciones(rst, prefijoDe(tipoDeBusqueda(tipo), sucursal, letra)))
        return;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        // Without a number there is no range to test: each row overwrites the one before and the
        // last in key order remains. With a number the first range that contains it ends the
        // search.
        if (n.isEmpty()) {
            leoAutorizacion(funcion, timbrado, vencimiento);
        } else if (rangoContiene(funcion, n)) {
            leoAutorizacion(funcion, timbrado, vencimiento);
            return;
        }
    }
}

// Answers 6 to go on and 7 to stop, the values given to Si and No below. It also answers 6 when
// there is nothing to control: a country without authorisations, a company that is not its own
// printer, or rows that cannot be read.
int ControloVencimientoCAI(const QString &sucursal, const QDate &fechaEmision, const QString &pais)
{
    const QString p = RutinasGenerales::PaisNormalizado(pais);
    if (!conAutorizaciones(p) || !RutinasGenerales::EsAutoImpresor())
        return 6;
    Recordset rst;
    // The bare prefix reads the rows of all kinds, branches and letters; the branch is filtered
    // after grouping.
    if (!abroAutorizaciones(rst, QStringLiteral("SI271")))
        return 6;
    // Kind, branch and letter (the first 12 characters of the key), and whether one of its
    // ranges is still valid after the issue date.
    std::map<QString, bool> grupos;
    const QString fecha = enOcho(fechaEmision);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString vencimiento = rst.Texto(QStringLiteral("FUNCION")).mid(40, 10).trimmed();
        // A group seen for the first time starts as false, and one range with a later expiry makes
        // it true for good. An old expired range therefore raises no question while a newer one of
        // the same group is in force. A range that expires on the issue date itself does not count
        // as later.
        bool &valido = grupos[rst.Texto(QStringLiteral("CLAVE")).left(12)];
        valido = valido || (!vencimiento.isEmpty() && anioPrimero(vencimiento) > fecha);
    }
    const QString s = sucursal.trimmed();
    const TextosPais textos = textosDe(p);
    int respuesta = 6;
    for (const auto &[grupo, valido] : grupos) {
        // In "SI271FC0001A" the branch is at position 7, the kind at 5 and the letter at 11, so
        // the question names "FC-0001-A". With an empty branch nothing is asked.
        if (valido || s.isEmpty() || grupo.mid(7, 4) != s)
            continue;
        const auto r =
            Dialogos::MsgBox(textos.vencida + grupo.mid(5, 2) + QLatin1Char('-') + grupo.mid(7, 4) +
                                 QLatin1Char('-') + grupo.mid(11, 1) + QStringLiteral(".\n\n") +
                                 QStringLiteral("Desea Continuar ?"),
                             Dialogos::Icono::Informacion, textos.titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No);
        respuesta = r == Dialogos::Respuesta::Si ? 6 : 7;
    }
    return respuesta;
}

// Gives a 40-digit barcode for the empty country, a control code for "B", and an empty text for
// other countries or whenever a piece is missing. Some of those endings show a message and others
// are silent, so the caller can only test for empty.
QString ArmoCodigoBarrasFiscal(const QString &codigo, const QString &letra, const QString &numero,
                               const QDate &fechaEmision, const QString &cuitCliente,
                               double totalML, double cotizacion, const QString &monedaComprobante,
                               const QString &monedaImpresion, const QString &cai,
                               const QString &vencimiento, const QString &pais,
                               const RutinasGenerales::DecimalesEmpresa &decimales)
{
    const QString p = RutinasGenerales::PaisNormalizado(pais);
    const bool bolivia = p == QLatin1String("B");
    // A number without its leading zeros still has its branch in the first four of twelve.
    const QString digitos = soloDigitos(numero).rightJustified(12, QLatin1Char('0'));
    if ((!p.isEmpty() && !bolivia) || digitos.left(4) == kInterno || !fechaEmision.isValid() ||
        fechaEmision < QDate(2005, 1, 1))
        return {};
    const QString llave = bolivia ? RutinasGenerales::LlaveDosificacion() : QString();
    if (bolivia && llave.isEmpty())
        return {};

    const QString tituloCodigo =
        bolivia ? QStringLiteral("Código de Control") : QStringLiteral("Código de Barras AFIP");
    const std::optional<QString> leida = LeoComprobanteFacturable(codigo, tituloCodigo);
    if (!leida)
        return {};
    const QString &funcion = *leida;
    // The kind comes from the voucher's own table row, not from `codigo`, and serves both the
    // authorisation search and the messages.
    const QString tipo = funcion.mid(15, 2);
    QString tipoAfip;
    if (!bolivia) {
        tipoAfip = TraduzcoComprobanteAfip(funcion.mid(28, 2), tipo, letra);
        if (tipoAfip.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("Código de tipo de comprobante Inexistente."),
                             Dialogos::Icono::Critico, tituloCodigo);
            return {};
        }
    }

    QString autorizacion = cai.trimmed();
    QString expira = vencimiento.trimmed();
    // A code given by the caller is used as it is; the rows are searched only when it is blank,
    // and then the expiry given is replaced too. The empty date keeps the search silent, because
    // the reasons are told below under this function's title.
    if (autorizacion.isEmpty() &&
        !BuscoCAIComprobante(tipo, digitos, letra, autorizacion, expira, {}, false, p))
        return {};
    // A code or a date that cannot be printed as digits counts as missing, so the barcode is
    // never built from it.
    const bool codigoImprimible =
        !bolivia ? soloDigitos(autorizacion) == autorizacion && autorizacion.size() <= 14 : true;
    // The expiry as the authorisation rows keep it, day first.
    const QDate fechaExpira = QDate::fromString(expira, QStringLiteral("dd/MM/yyyy"));
    // Only the first reason is told, in this order: code missing, date missing or unreadable, date
    // passed. An authorisation that expires on the issue date is still accepted.
    QString motivo;
    if (autorizacion.isEmpty() || !codigoImprimible)
        motivo = bolivia ? QStringLiteral("Número de Autorización Inexistente para el comprobante ")
                         : QStringLiteral("C.A.I. Inexistente para el comprobante ");
    else if (expira.isEmpty() || !fechaExpira.isValid())
        motivo = bolivia ? QStringLiteral("Fecha de Vencimiento del Número de Autorización "
                                          "Inexistente para el comprobante ")
                         : QStringLiteral(
                               "Fecha de Vencimiento del C.A.I. Inexistente para el comprobante ");
    else if (fechaExpira < fechaEmision)
        motivo =
            bolivia
                ? QStringLiteral("Fecha de Vencimiento del Número de Autorización "
                                 "vencida para el comprobante ")
                : QStringLiteral("Fecha de Vencimiento del C.A.I. vencida para el comprobante ");
    if (!motivo.isEmpty()) {
        Dialogos::MsgBox(motivo + tipo + QLatin1Char(' ') + letra + QLatin1Char(' ') +
                             soloDigitos(numero) + QLatin1Char('.'),
                         Dialogos::Icono::Critico, tituloCodigo);
        return {};
    }

    if (bolivia) {
        // For "B" only the kinds "FC" and "FO" carry a control code, and none with letter "E" or
        // "Z". This comes after the authorisation checks, so their messages can appear for the
        // other kinds as well.
        if ((tipo != QLatin1String("FC") && tipo != QLatin1String("FO")) ||
            letra == QLatin1String("E") || letra == QLatin1String("Z"))
            return {};
        return RutinasGenerales::GeneroCodigoControl(
            autorizacion, digitos, cuitCliente, enOcho(fechaEmision), totalML, cotizacion,
            monedaComprobante, monedaImpresion, llave, decimales);
    }
    const QString empresa = RutinasGenerales::NumeroFiscalEmpresa(p);
    // Type, branch, code and expiry take 2 + 4 + 14 + 8 = 28 digits, which leaves 11 for the tax
    // number in the 39 checked below. The code is zero-padded on the left to keep its width.
    const QString cuerpo = empresa + tipoAfip + digitos.left(4) +
                           autorizacion.rightJustified(14, QLatin1Char('0')) + enOcho(fechaExpira);
    // A tax number or type of another length would shift every field of the barcode.
    if (cuerpo.size() != 39 || soloDigitos(cuerpo) != cuerpo)
        return {};
    // The check digit is computed over the 39 digits before it and becomes the fortieth.
    return cuerpo + digitoVerificador(cuerpo);
}

// Writes the date in the day-first form that the text overload parses. An invalid date becomes
// empty, so it counts as missing unless a blank `cai` makes the search supply both.
QString ArmoCodigoBarrasFiscal(const QString &codigo, const QString &letra, const QString &numero,
                               const QDate &fechaEmision, const QString &cuitCliente,
                               double totalML, double cotizacion, const QString &monedaComprobante,
                               const QString &monedaImpresion, const QString &cai,
                               const QDate &vencimiento, const QString &pais,
                               const RutinasGenerales::DecimalesEmpresa &decimales)
{
    return ArmoCodigoBarrasFiscal(
        codigo, letra, numero, fechaEmision, cuitCliente, totalML, cotizacion, monedaComprobante,
        monedaImpresion, cai,
        vencimiento.isValid() ? vencimiento.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
        pais, decimales);
}

// Each entry is a caption, a semicolon and one letter. The same letter changes meaning with the
// country: "N" is a non-fiscal voucher for the empty country and a stamped one for "P" and "C", so
// a letter must be read together with its country.
void CargoComboTipoFiscal(ControlDeLista &combo, bool listaCompleta, const QString &pais)
{
    const QString p = RutinasGenerales::PaisNormalizado(pais);
    QStringList primeros;
    QStringList resto;
    if (p.isEmpty()) {
        primeros = {QStringLiteral("Tique Fiscal;T"), QStringLiteral("Tique-Factura Fiscal;F"),
                    QStringLiteral("Factura/Crédito/Débito Fiscal;C")};
        resto = {QStringLiteral("Comprobante No Fiscal;N"), QStringLiteral("Liquidación;L"),
                 QStringLiteral("Comprobante Electrónico;E")};
    } else if (p == QLatin1String("P")) {
        primeros = {QStringLiteral("Tique No Timbrado;T"), QStringLiteral("Tique Timbrado;F"),
                    QStringLiteral("Comprobante No Timbrado;S")};
        resto = {QStringLiteral("Comprobante Timbrado;N")};
    } else if (p == QLatin1String("C")) {
        primeros = {QStringLiteral("Comprobante No Timbrado;S")};
        resto = {QStringLiteral("Comprobante Timbrado;N"),
                 QStringLiteral("Comprobante Electrónico;E")};
    } else if (p == QLatin1String("B")) {
        primeros = {QStringLiteral("Comprobante Computarizado/Registradora;C")};
        resto = {QStringLiteral("Comprobante Manual;N")};
    } else {
        // A country not listed above still gets one entry, so the list is not left empty.
        primeros = {QStringLiteral("Comprobante No Fiscal;N")};
    }
    // Cleared first so that filling the same combo again, for another country or list length, does
    // not add to the old entries.
    combo.Clear();
    for (const QString &fila : primeros)
        combo.AddItem(fila);
    // For "P" the short list has three entries and the full one four.
    if (listaCompleta)
        for (const QString &fila : resto)
            combo.AddItem(fila);
    // Index 0 exists in every case, since each branch puts at least one entry in `primeros`.
    combo.setListIndex(0);
}

} // namespace RutinasDorsel
