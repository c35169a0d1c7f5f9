/*
 * Converts a voucher code between the Codigo structure and its stored text of 100 fixed positions,
 * and saves or deletes it. MatrizDe() tells which properties a kind of voucher has, and
 * AplicablesDe() corrects that with the stock movement. ArmoFuncion() uses the result to blank or
 * switch off what does not apply, and Grabo() writes that text with copies of some of its fields.
 * LeoFuncion() is the way back, so a position changed in one of the two must change in the other.
 * Positions are counted from 1 throughout.
 */
#include "CodigosComprobante.h"

#include "GrabacionFilas.h"
#include "RutinasDorselDuplicados.h"
#include "TablasFilas.h"

#include <QStringList>

namespace CodigosComprobante {

namespace {

// Every key here is this prefix with the code after it: code "01" is stored under "SI12101".
constexpr QLatin1String kPrefijo("SI121");

// Compares whole words, not fragments: "F" is not found in "FC FF". The lists are separated by
// single blanks, so an empty kind is not found either.
bool es(const QString &tipo, const char *tipos)
{
    return QString::fromLatin1(tipos).split(QLatin1Char(' ')).contains(tipo);
}

QString marca(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

// Reduces an option to exactly one character: an empty value becomes a blank and a longer one
// keeps its first character.
QString opcion(const QString &valor)
{
    return valor.left(1).leftJustified(1, QLatin1Char(' '));
}

// Cuts or pads the value to the exact width, so that the fields after it never move. With position
// 16 and width 2, "F" replaces indexes 15 and 16 with "F ". The text must already reach that
// position, which is why ArmoFuncion() pads it first.
void pongo(QString &f, int posicion, int ancho, const QString &valor)
{
    f.replace(posicion - 1, ancho, valor.left(ancho).leftJustified(ancho, QLatin1Char(' ')));
}

} // namespace

// What each kind of voucher admits by itself. The subdiarioIva argument is the switch set on the
// code, while a.subdiarioIva says whether the kind may have it at all.
Aplicables MatrizDe(const QString &tipo, const QString &pais, bool subdiarioIva)
{
    // Everything starts as false. The two deposits are not touched here and stay so until
    // AplicablesDe() decides them.
    Aplicables a{};
    a.estadoPedido = es(tipo, "FC NC RP RE DR FO");
    a.movimientoStock = es(tipo, "FC TQ ND NC RP RE DR VM AI VP FP DP CP RF FO");
    a.actualizaPPP = a.movimientoStock;
    a.actualizaUltimaCompra = es(tipo, "VM AI VP FP DP CP RF");
    a.costoSalida = es(tipo, "FC TQ ND NC RP RE DR VM AI VP FO");
    a.subdiarioIva = es(tipo, "FC TQ ND NC RC FP DP CP RF FF RR FO FN");
    a.subdiarioClientes = es(tipo, "FC TQ ND NC RC FP DP CP OP RF FF RR FO FN");
    a.diferenciaPrecio = es(tipo, "ND NC DP CP");
    a.grupoFacturas = es(tipo, "FC TQ ND NC FO");
    a.condicionVenta = a.grupoFacturas;
    a.estadisticas = es(tipo, "FC TQ ND NC RE FP DP CP RF FF FO FN");
    a.moneda = es(tipo, "FC TQ ND NC RC DC RP RE DR FP DP CP OP DA RF FR RR FD FO");
    a.asiento = es(tipo, "FC TQ ND NC RC DC RP RE DR VM AI VP FP DP CP OP DA BD CF DF RF FR RR "
                         "FD FO");
    a.imputacion = es(tipo, "FC TQ ND NC RC DC VM AI VP FP DP CP OP DA RF FF FR RR FD FO FN");
    a.comisionVentas = a.grupoFacturas;
    a.comisionCobranzas = es(tipo, "RC RR");
    a.fondosYValor = tipo == QLatin1String("BD");
    a.numeracionCertificados = tipo == QLatin1String("OP");
    a.noDiscriminaIva = pais == QLatin1String("P") && es(tipo, "FC NC ND TQ FP CP DP FO");
    // The document type needs both the kind's permission and the code's own switch. With a blank
    // country the kind must also be in the shorter list: "FC" qualifies and "RC" does not. With
    // country "R" both qualify, and with any other country none does.
    const bool conIva = a.subdiarioIva && subdiarioIva;
    if (pais.trimmed().isEmpty())
        a.tipoDocumento = conIva && es(tipo, "FC TQ ND NC CP DP FP RF FF FN FO");
    else
        a.tipoDocumento = conIva && pais == QLatin1String("R");
    return a;
}

Aplicables AplicablesDe(const QString &tipo, const QString &movimientoStock, const QString &pais,
                        bool subdiarioIva)
{
    Aplicables a = MatrizDe(tipo, pais, subdiarioIva);
    // The stock movement then decides the deposits and the three stock switches, whatever the
    // kind's own row said of the switches.
    const QString movimiento = a.movimientoStock ? movimientoStock : QStringLiteral(" ");
    // A kind without stock movement arrives here as a blank, whatever the code says, and falls to
    // the last branch: no deposits and no stock switches. "RC" with "E" is such a case.
    if (movimiento == QLatin1String("E")) {
        a.depositoEntrada = true;
        a.actualizaPPP = a.actualizaUltimaCompra = a.costoSalida = true;
    } else if (movimiento == QLatin1String("S")) {
        a.depositoSalida = true;
        // For an exit only these two kinds keep the switch: "FC" with "S" gets the exit deposit
        // and costoSalida, but not actualizaPPP.
        a.actualizaPPP = tipo == QLatin1String("CP") || tipo == QLatin1String("VM");
        a.actualizaUltimaCompra = false;
        a.costoSalida = true;
    } else if (movimiento == QLatin1String("T")) {
        // This movement uses both deposits at once and leaves the three switches off.
        a.depositoEntrada = a.depositoSalida = true;
        a.actualizaPPP = a.actualizaUltimaCompra = a.costoSalida = false;
    } else {
        a.actualizaPPP = a.actualizaUltimaCompra = a.costoSalida = false;
    }
    return a;
}

// The comparison is exact, capitals included. The kinds named in MatrizDe() are all in this list,
// and one added there has to be added here too.
bool TipoConocido(const QString &tipo)
{
    return es(tipo, "FC TQ ND NC RC DC RP RE DR VM AI VP FP DP CP OP DA BD CF DF RF FF FR RR FD "
                    "FO FN");
}

QStringList TiposDocumento(const QString &pais)
{
    // Text shown and code stored; the tax authority's document types of each country.
    static const char *const kArgentina[] = {
        "Según Tipo;  ",
        "Facturas;01",
        "Notas de Débito;02",
        "Notas de Crédito;03",
        "Recibos;04",
        "Notas de Venta al Contado;05",
        "Documento Aduanero;14",
        "Facturas-Permiso Exportación simplificado-Dto.855/97;22",
        "Comprobantes de compra de bienes usados;30",
        "Comprobantes del Anexo I, Apartado A,Inc.F),R.G.1415;34",
        "N.D. o documento equivalente que cumplan la R.G.1415;37",
        "N.C. o documento equivalente que cumplan la R.G.1415;38",
        "Otros Comprobantes que cumplan con la R.G.1415;39",
        "Cuenta de Venta y Liquido producto;60",
        "Liquidación;63",
        "Comprobante diario de cierre(zeta);80",
        "Tique-Factura;81",
        "Tique;83",
        "Comprobante/Factura de servicios públicos;84",
        "Nota de Crédito - servicios públicos;85",
        "Nota de Débito - servicios públicos;86",
        "Otros comprobantes - servicios del exterior;87",
        "Ajustes contables que incrementan el débito fiscal;92",
        "Ajustes contables que disminuyen el débito fiscal;93",
        "Ajustes contables que incrementan el crédito fiscal;94",
        "Ajustes contables que disminuyen el crédito fiscal;95",
    };
    static const char *const kPeru[] = {
        "FACTURA;01",
        "RECIBOS POR HONORARIOS PROFESIONALES;02",
        "BOLETA DE VENTA;03",
        "LIQUIDACIONES DE COMPRA;04",
        "BOLETO DE TRANSPORTE AEREO;05",
        "CARTA DE PORTE AEREO;06",
        "NOTA DE CREDITO;07",
        "NOTA DE DEBITO;08",
        "RECIBO DE ARRENDAMIENTO;10",
        "POLIZAS EMITIDAS POR BOLSAS DE VALORES;11",
        "TICKET DE MAQUINA REGISTRADORA;12",
        "DOCUMENTOS EMITIDOS POR BANCOS;13",
        "SERVICIOS PUBLICOS;14",
        "BOLETO EMITIDO POR LAS EMPRESAS DE TRANSPORTE;15",
        "BOLETO DE VIAJE;16",
        "DOCUMENTO EMITIDO POR LA IGLESIA;17",
        "DOCUMENTOS EMITIDOS POR LAS AFP;18",
        "BOLETO DE ESPECTACULOS;19",
        "CONOCIMIENTO DE EMBARQUE;21",
        "OPERACIONES NO HABITUALES;22",
        "POLIZA DE ADJUDICACION;23",
        "CERT. DE REGALIAS EMITIDAS POR PERUPETRO S.A.;24",
        "DOCUMENTO DE ATRIBUCION;25",
        "RECIBO POR EL PAGO DE TARIFA POR USO DE AGUA SUPERFICIAL;26",
        "SEGURO COMPLEMENTARIO DE TRABAJO DE RIESGO;27",
        "TARIFA UNIFICADA DE USO AEROPUERTO;28",
        "DOCUMENTOS EMITIDOS POR LA COFOPRI;29",
        "DOCUMENTOS EMITIDOS POR LAS EMPRESAS ADQUIRIENTES EN LOS SIST.;30",
    };
    // A blank country takes the first list and "R" the second; any other gets an empty list, in
    // step with MatrizDe(), which then allows no document type. The first Argentine entry has two
    // blanks as its code, just what ArmoFuncion() stores when no type is given.
    QStringList lista;
    if (pais.trimmed().isEmpty())
        for (const char *t : kArgentina)
            lista << QString::fromUtf8(t);
    else if (pais == QLatin1String("R"))
        for (const char *t : kPeru)
            lista << QString::fromUtf8(t);
    return lista;
}

// Six kinds carry the minus sign; any other text, even an unknown kind, gives "+". So "RC" is "-"
// and "FC" is "+".
QString SignoCuenta(const QString &tipo)
{
    return QStringLiteral("NC/RC/CP/OP/RR/FN").split(QLatin1Char('/')).contains(tipo)
               ? QStringLiteral("-")
               : QStringLiteral("+");
}

// Builds the text to store over the one already stored. Positions that are not written below, such
// as 18, 31 to 38 or 66 to 70, keep what they had; starting from an empty text would lose them.
QString ArmoFuncion(const Codigo &c, const QString &almacenada, const QString &pais)
{
    const Aplicables a = AplicablesDe(c.tipo, c.movimientoStock, pais, c.subdiarioIva);
    // Brings the text to exactly 100 characters, cutting or padding, so that each position written
    // below exists.
    QString f = almacenada.leftJustified(100, QLatin1Char(' '), true);
    const QString vacio;
    pongo(f, 1, 15, c.descripcion);
    pongo(f, 16, 2, c.tipo);
    // A counter outside 1 to 8 is stored as 1: both 0 and 12 become "1".
    const int contador = c.numeracion >= 1 && c.numeracion <= 8 ? c.numeracion : 1;
    pongo(f, 19, 1, QString::number(contador));
    // Here an invalid number is left blank instead of becoming 1, as for any kind without
    // certificates. LeoFuncion() reads that blank as the main counter.
    pongo(f, 20, 1,
          a.numeracionCertificados && c.numeracionCertificados >= 1 && c.numeracionCertificados <= 8
              ? QString::number(c.numeracionCertificados)
              : QStringLiteral(" "));
    pongo(f, 21, 1, opcion(c.impresion));
    pongo(f, 22, 1, a.movimientoStock ? opcion(c.movimientoStock) : QStringLiteral(" "));
    // A switch is "S" only if it is both allowed and set. Asking for actualizaPPP in an "FC" with
    // movement "S" still stores "N".
    pongo(f, 23, 1, marca(a.actualizaPPP && c.actualizaPPP));
    pongo(f, 24, 1, marca(a.actualizaUltimaCompra && c.actualizaUltimaCompra));
    pongo(f, 25, 1, marca(a.costoSalida && c.costoSalida));
    pongo(f, 26, 1, marca(a.subdiarioIva && c.subdiarioIva));
    pongo(f, 27, 1, a.comisionVentas ? opcion(c.comisionVentas) : QStringLiteral(" "));
    pongo(f, 28, 1, a.comisionCobranzas ? opcion(c.comisionCobranzas) : QStringLiteral(" "));
    pongo(f, 29, 2, a.tipoDocumento ? c.tipoDocumento : vacio);
    pongo(f, 39, 1, marca(a.diferenciaPrecio && c.diferenciaPrecio));
    pongo(f, 40, 1, marca(a.grupoFacturas && c.grupoFacturas));
    pongo(f, 41, 2, a.estadisticas ? c.grupoEstadisticas : vacio);
    pongo(f, 43, 1, a.estadisticas ? opcion(c.direccionEstadisticas) : QStringLiteral(" "));
    pongo(f, 45, 2, a.estadoPedido ? c.estadoPedido : vacio);
    pongo(f, 48, 1, a.moneda ? opcion(c.moneda) : QStringLiteral(" "));
    pongo(f, 49, 1, a.noDiscriminaIva && c.noDiscriminaIva ? QStringLiteral("B") : vacio);
    pongo(f, 50, 1, a.asiento ? opcion(c.asiento) : QStringLiteral(" "));
    pongo(f, 51, 2, a.asiento ? c.codigoAsiento : vacio);
    pongo(f, 54, 2, a.depositoEntrada ? c.depositoEntrada : vacio);
    pongo(f, 56, 2, a.depositoSalida ? c.depositoSalida : vacio);
    // The sign comes from the kind and not from the structure, so changing the kind changes it.
    // The position after it is blanked on every save.
    pongo(f, 60, 1, SignoCuenta(c.tipo));
    pongo(f, 61, 1, vacio);
    pongo(f, 62, 2, a.condicionVenta ? c.condicionVenta : vacio);
    pongo(f, 65, 1, marca(a.subdiarioClientes && c.subdiarioClientes));
    pongo(f, 71, 12, a.imputacion ? c.imputacion : vacio);
    // Stored for any kind: no condition of the matrix applies to this field.
    pongo(f, 83, 3, c.flujoEfectivo);
    pongo(f, 86, 12, a.fondosYValor ? c.cuentaFondos : vacio);
    pongo(f, 99, 2, a.fondosYValor ? c.codigoValor : vacio);
    return f;
}

// Reverse of ArmoFuncion(). A short or empty text is padded first, so each field has its full
// width; an empty one gives both counters as 1 and the switches as false.
Codigo LeoFuncion(const QString &codigo, const QString &funcion)
{
    const QString f = funcion.leftJustified(100, QLatin1Char(' '), true);
    const auto en = [&f](int posicion, int ancho) { return f.mid(posicion - 1, ancho); };
    // Removes the blanks at the end only; those at the start are part of the value and stay.
    const auto texto = [&en](int posicion, int ancho) {
        QString t = en(posicion, ancho);
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    };
    const auto si = [&en](int posicion) { return en(posicion, 1) == QLatin1String("S"); };
    // Anything that is not a digit from 1 to 8 counts as 1, so "9", a letter or a blank do not
    // leave an unusable counter.
    const auto contador = [](const QString &digito) {
        bool ok = false;
        const int n = digito.toInt(&ok);
        return ok && n >= 1 && n <= 8 ? n : 1;
    };
    Codigo c;
    c.codigo = codigo;
    c.descripcion = texto(1, 15);
    c.tipo = texto(16, 2);
    c.numeracion = contador(en(19, 1));
    c.numeracionCertificados = en(20, 1) == QLatin1String(" ") ? c.numeracion : contador(en(20, 1));
    c.impresion = en(21, 1);
    c.movimientoStock = en(22, 1);
    c.actualizaPPP = si(23);
    c.actualizaUltimaCompra = si(24);
    c.costoSalida = si(25);
    c.subdiarioIva = si(26);
    c.comisionVentas = en(27, 1);
    c.comisionCobranzas = en(28, 1);
    // Not trimmed, unlike the texts: two blanks are themselves a code in the list of
    // TiposDocumento().
    c.tipoDocumento = en(29, 2);
    c.diferenciaPrecio = si(39);
    c.grupoFacturas = si(40);
    c.grupoEstadisticas = texto(41, 2);
    c.direccionEstadisticas = en(43, 1);
    c.estadoPedido = texto(45, 2);
    c.moneda = en(48, 1);
    c.noDiscriminaIva = en(49, 1) == QLatin1String("B");
    c.asiento = en(50, 1);
    c.codigoAsiento = texto(51, 2);
    c.depositoEntrada = texto(54, 2);
    c.depositoSalida = texto(56, 2);
    c.condicionVenta = en(62, 2);
    c.subdiarioClientes = si(65);
    c.imputacion = texto(71, 12);
    c.flujoEfectivo = en(83, 3);
    c.cuentaFondos = texto(86, 12);
    c.codigoValor = texto(99, 2);
    return c;
}

// No value means that the code is acceptable; otherwise the result is the message to show. The
// stored text must have "C" in position 16 and "C" or "T" in position 18, which are indexes 15 and
// 17 here.
std::optional<QString> RechazoCodigoValor(const QString &codigoValor)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigoValor);
    if (f.isEmpty())
        return QStringLiteral("Codigo de Valor Inexistente");
    if (f.mid(15, 1) != QLatin1String("C") ||
        (f.mid(17, 1) != QLatin1String("C") && f.mid(17, 1) != QLatin1String("T")))
        return QStringLiteral("Codigo de Valor Erroneo");
    return std::nullopt;
}

// Judged by the stored text: a row whose text is empty counts as not existing.
bool Existe(const QString &codigo)
{
    return !RutinasPemrin::LeoFuncionTablas(kPrefijo + codigo).isEmpty();
}

// With leida, the save builds on the text the window read and passes it on to be compared. Without
// it, the text is read at this moment and no comparison is requested.
bool Grabo(const Codigo &c, const QString &pais, const QString *leida, const QString &titulo,
           bool *releer)
{
    const QString clave = kPrefijo + c.codigo;
    const QString almacenada = leida != nullptr ? *leida : RutinasPemrin::LeoFuncionTablas(clave);
    const QString f = ArmoFuncion(c, almacenada, pais);
    const auto en = [&f](int posicion, int ancho) { return f.mid(posicion - 1, ancho); };
    const QString direccion = en(43, 1);
    // The copies come from the finished text, not from the structure, so a field blanked for this
    // kind is blank in them too; only the description is taken as given. The two numbers are the
    // statistics direction and the account sign. An "FC" with "+" gives 1 and 1; an "RC", which
    // has no statistics, gives 0 and -1.
    GrabacionFilas::Fila fila{GrabacionFilas::OperacionPara(almacenada),
                              clave,
                              f,
                              {c.descripcion, en(16, 2), en(22, 1), en(25, 1), en(26, 1), en(27, 1),
                               en(28, 1), en(43, 1), en(50, 1), en(51, 2), en(60, 1), en(71, 12),
                               en(65, 1), en(29, 2)},
                              {direccion == QLatin1String("+")   ? 1.0
                               : direccion == QLatin1String("-") ? -1.0
                                                                 : 0.0,
                               en(60, 1) == QLatin1String("-") ? -1.0 : 1.0}};
    // The copies in ALFA and NUME follow FUNCION, so the row is written whole: another
    // workstation's change of it since the window read it refuses the save.
    const GrabacionFilas::Leidas leidas{{clave, almacenada}};
    return GrabacionFilas::Grabo(
        {fila}, titulo,
        QStringLiteral("No se grabó el Código ") + c.codigo.trimmed() + QLatin1Char('.'),
        leida != nullptr ? &leidas : nullptr,
        QStringLiteral("el Código de Comprobante ") + c.codigo.trimmed(), releer);
}

// The use check comes first, and a false answer ends here with the row untouched. It receives the
// table's shorter prefix and the code separately, while the deletion needs the whole key.
bool Elimino(const QString &codigo, const QString &titulo, OtrasTablas::Lectura *lectura)
{
    if (!RutinasDorsel::ControloCodigoEnUso(QStringLiteral("SI12"), codigo))
        return false;
    return OtrasTablas::Elimino(kPrefijo + codigo, titulo, lectura);
}

} // namespace CodigosComprobante
