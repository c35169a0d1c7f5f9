/*
 * Answers yes-or-no questions about vouchers by building parameterised conditions from small
 * pieces and asking the database whether rows match. ControloNumeroDuplicado and
 * ProximoNumeroLibre share one search, lugarDelNumero, which goes through the tables in a fixed
 * order and stops at the first hit. ControloNumeroRealDuplicado joins vouchers to TABLAS instead,
 * to compare them by kind. The date and code checks stand apart. Nothing is written here except
 * through ObtengoProximoNumero, which takes numbers from the caller's numbering slot.
 */
#include "RutinasDorselDuplicados.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelTiposComprobante.h"

#include <algorithm>
#include <optional>

namespace RutinasDorsel {

namespace {

// A condition of a statement with the values bound to its placeholders.
struct Condicion
{
    // Column names and operators are spliced in as text; compared values go in as question marks.
    QString texto;
    // One value for each question mark of the text, in the same order.
    QVariantList valores;
};

// Relies on ApoyoRutinas::Abro answering true only when there is a row to read. The table name is
// spliced into the statement, so it must come from the code and not from typed input.
bool hayFilas(const QString &tabla, const Condicion &condicion)
{
    Recordset rst;
    return ApoyoRutinas::Abro(rst,
                              QStringLiteral("SELECT 1 AS HAY FROM ") + tabla +
                                  QStringLiteral(" WHERE ") + condicion.texto,
                              condicion.valores);
}

// The usual comparison, with the value passed through ValorTexto; exacta is the variant for
// columns where blanks count.
Condicion igual(const QString &columna, const QString &valor)
{
    return {columna + QStringLiteral("=?"), {RutinasBaseDatos::ValorTexto(valor)}};
}

// The text compared exactly as given, trailing blanks included.
Condicion exacta(const QString &columna, const QString &valor)
{
    // Each NUL character becomes a blank, so the length of the text does not change.
    QString t = valor;
    t.replace(QChar(0), QLatin1Char(' '));
    return {columna + QStringLiteral("=?"), {t}};
}

// Texts and values are appended in the same pass, which keeps each value beside its placeholder
// even when one result is nested in another. No parentheses are added, so a piece containing OR
// would change the meaning of the whole. An empty list gives an empty text, which cannot follow
// WHERE.
Condicion y(const QList<Condicion> &condiciones)
{
    Condicion todas;
    QStringList textos;
    for (const Condicion &c : condiciones) {
        textos << c.texto;
        todas.valores += c.valores;
    }
    todas.texto = textos.join(QStringLiteral(" AND "));
    return todas;
}

// Where the internal number was found; empty when it is free.
QString lugarDelNumero(const QString &lado, const QString &parte, const QString &numero,
                       const QString &codigo, const QString &cabeza, const QString &codigoCabeza,
                       const QString &clienteRemito, const QDate &fechaEmision,
                       const QString &letra, const QString &tipo)
{
    const QString l = lado.toUpper();
    const QString n = numero.trimmed();
    // "C" and "CU" select the customer tables and column; other sides fall to the supplier ones,
    // though "S" reaches neither the ledger nor the voucher lookup.
    const bool cliente = l.startsWith(QLatin1Char('C'));
    const QString columnaParte = cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR");
    if (l == QLatin1String("C") || l == QLatin1String("P")) {
        const QString c = cabeza.trimmed();
        // An applied voucher is stored under its head: number 9 applied to head 5 is sought as
        // CABEZA=5, APLICADO=9. One that is not applied is its own head, so number 9 is sought as
        // CABEZA=9 with the kSinAplicar mark in APLICADO. In both cases CODAPLICAD holds the
        // voucher's own code.
        const bool aplicacion = !c.isEmpty() && c != ApoyoRutinas::kSinAplicar;
        const Condicion condicion =
            y({igual(columnaParte, parte),
               aplicacion ? y({igual(QStringLiteral("CABEZA"), c),
                               igual(QStringLiteral("CODCABEZA"), codigoCabeza),
                               igual(QStringLiteral("APLICADO"), n)})
                          : y({igual(QStringLiteral("CABEZA"), n),
                               igual(QStringLiteral("CODCABEZA"), codigo),
                               igual(QStringLiteral("APLICADO"), ApoyoRutinas::kSinAplicar)}),
               igual(QStringLiteral("CODAPLICAD"), codigo)});
        if (hayFilas(cliente ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO"), condicion))
            return QStringLiteral("Cuenta Corriente");
    }
    // A second lookup, since the ledger and the voucher table are separate; "CU" and "PU" start
    // here.
    if (l == QLatin1String("C") || l == QLatin1String("P") || l == QLatin1String("CU") ||
        l == QLatin1String("PU")) {
        if (hayFilas(cliente ? QStringLiteral("CTACLICOMP") : QStringLiteral("CTAPROCOMP"),
                     y({igual(columnaParte, parte), igual(QStringLiteral("NROINTERNO"), n),
                        igual(QStringLiteral("CODIGO"), codigo)})))
            return QStringLiteral("Comprobante Unico");
    }
    // Goods vouchers are identified by date as well, so without a valid date both lookups are
    // skipped.
    if (fechaEmision.isValid()) {
        // Uses the number as received, not the trimmed one, because exacta compares blanks too.
        const Condicion condicion = y({{QStringLiteral("FECEMISION=?"), {fechaEmision}},
                                       exacta(QStringLiteral("CODMOV"), codigo),
                                       exacta(QStringLiteral("NROCOMP"), numero),
                                       exacta(QStringLiteral("LETRA"), letra)});
        if (hayFilas(QStringLiteral("ITCABEZA"), condicion))
            return QStringLiteral("Items");
        if (l != QLatin1String("S") && hayFilas(QStringLiteral("ITITEMS"), condicion))
            return QStringLiteral("Items/Items");
    }
    // Only these two kinds look at delivery notes, and only when a customer is given, as the same
    // number under another customer is no clash here.
    if ((tipo == QLatin1String("RE") || tipo == QLatin1String("RP")) &&
        !clienteRemito.trimmed().isEmpty() &&
        hayFilas(QStringLiteral("PDCABEZA"), y({{QStringLiteral("TIPO='R'"), {}},
                                                igual(QStringLiteral("CLIENTE"), clienteRemito),
                                                igual(QStringLiteral("NROPED"), n)})))
        return QStringLiteral("Remitos");
    // The branch is the first four characters of the number: "000300000012" asks about "0003".
    // This exit must stay ahead of the control table lookup and after the others, so an electronic
    // invoice is still checked against the ledger, vouchers and items.
    static const QStringList facturas = {QStringLiteral("FC"), QStringLiteral("NC"),
                                         QStringLiteral("ND"), QStringLiteral("FO")};
    // An electronic branch's invoices are numbered by the tax authority, not by this table.
    if (facturas.contains(tipo) && VerificoSucursalElectronica(n.left(4), QString()))
        return {};
    // The last place to look: a voucher registered by GraboControl whose row is still there.
    // Neither the party nor the voucher code takes part, only kind, letter and number.
    if (hayFilas(QStringLiteral("CONTROL"),
                 y({igual(QStringLiteral("TIPO"), tipo), igual(QStringLiteral("LETRA"), letra),
                    igual(QStringLiteral("COMPROBANTE"), n)})))
        return QStringLiteral("Archivo de Control");
    return {};
}

// The voucher's kind is that of its code: ALFA02 of the code's row of TABLAS.
Condicion conTipo(const QString &alias, const Condicion &condicionTipo)
{
    // The key of TABLAS is the prefix SI121 followed by the voucher code, so code "FA" joins to
    // "SI121FA". The condition passed in holds only the operator and operand, such as "=?" or " IN
    // (...)", because it is appended straight to T.ALFA02. The statement must name TABLAS as T.
    return {QStringLiteral("T.CLAVE=") +
                RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                               alias + QStringLiteral(".CODIGO")) +
                QStringLiteral(" AND T.ALFA02") + condicionTipo.texto,
            condicionTipo.valores};
}

// The party of the first voucher that matches (blank when the row names none); nothing when no
// voucher matches.
std::optional<QString> parteDuplicada(const QString &tabla, const QString &columnaParte,
                                      const Condicion &condicion)
{
    // The two tables are listed without a join of their own, so the condition has to include
    // conTipo; otherwise each voucher would pair with every row of TABLAS. There is no ORDER BY,
    // so with several matches the party reported is whichever row comes first.
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst,
                            QStringLiteral("SELECT C.") + columnaParte +
                                QStringLiteral(" AS PARTE FROM ") + tabla +
                                QStringLiteral(" C, TABLAS T WHERE ") + condicion.texto,
                            condicion.valores))
        return std::nullopt;
    return rst.Texto(QStringLiteral("PARTE")).trimmed();
}

bool opcionExime(const QString &formulario, int posicion)
{
    // The options of the logged-in profile (its profile user's when it names one).
    QString usuario;
    // Positions count from 1 while mid counts from 0: position 17 reads index 16. An "N" there
    // means the area is checked.
    return LeoOpcionesUsuario(usuario, formulario, PerfilUsuario).mid(posicion - 1, 1) !=
           QLatin1String("N");
}

bool dentroDelRango(const QDate &fecha, const QString &fila)
{
    // A limit that is not set leaves that side open, and both limits belong to the range. With a
    // start of 1 March and no end, 1 March passes and 28 February does not.
    const RutinasGenerales::RangoFechas rango = RutinasGenerales::LeoRangoFechas(fila);
    return !(rango.desde.isValid() && fecha < rango.desde) &&
           !(rango.hasta.isValid() && fecha > rango.hasta);
}

qint64 cuenta(const QString &tabla, const Condicion &condicion)
{
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst,
                            QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM ") + tabla +
                                QStringLiteral(" WHERE ") + condicion.texto,
                            condicion.valores))
        return 0;
    return rst.Fields(QStringLiteral("CANTIDAD")).toLongLong();
}

} // namespace

bool ControloNumeroDuplicado(const QString &lado, const QString &parte, const QString &numero,
                             const QString &codigo, const QString &cabeza,
                             const QString &codigoCabeza, const QString &clienteRemito,
                             const QDate &fechaEmision, const QString &letra, const QString &tipo,
                             bool mostrar, const QString &pais)
{
    // The place found serves both as the answer and as the end of the message. The country only
    // affects how the number is shown, not the search.
    const QString lugar = lugarDelNumero(lado, parte, numero, codigo, cabeza, codigoCabeza,
                                         clienteRemito, fechaEmision, letra, tipo);
    if (lugar.isEmpty())
        return false;
    if (mostrar)
        Dialogos::MsgBox(QStringLiteral("Comprobante ") + letra + QLatin1Char(' ') +
                             FormateoNumeroComprobante(numero, pais) +
                             QStringLiteral(" duplicado en ") + lugar,
                         Dialogos::Icono::Informacion, QStringLiteral("Control Número"));
    return true;
}

bool ControloNumeroRealDuplicado(const QString &proveedor, const QString &numeroReal,
                                 const QString &tipo, const QString &letra, bool mostrar)
{
    const QString n = numeroReal.trimmed();
    // Starts with the operator because conTipo appends it to a column name.
    const Condicion delTipo{QStringLiteral("=?"), {RutinasBaseDatos::ValorTexto(tipo)}};
    // The columns carry the alias C because parteDuplicada reads the vouchers under that name,
    // next to TABLAS.
    const Condicion mismoNumero =
        y({igual(QStringLiteral("C.NROREAL"), n), igual(QStringLiteral("C.LETRA"), letra)});
    static const QStringList deProveedor = {QStringLiteral("FP"), QStringLiteral("CP"),
                                            QStringLiteral("DP"), QStringLiteral("RF")};
    static const QStringList facturas = {QStringLiteral("FC"), QStringLiteral("NC"),
                                         QStringLiteral("ND"), QStringLiteral("FO")};
    static const QStringList deCliente = {QStringLiteral("RC"), QStringLiteral("TQ"),
                                          QStringLiteral("FR"), QStringLiteral("RR")};
    // Kept apart from a blank text: a matching voucher without a party is still a duplicate, and
    // only the absence of a value means that none was found.
    std::optional<QString> encontrado;
    QString texto;
    if (deProveedor.contains(tipo)) {
        // Suppliers number their own documents, so two of them may share a number; only the same
        // supplier's vouchers count. This branch comes before the switch below, so it runs even
        // with the control turned off.
        encontrado = parteDuplicada(QStringLiteral("CTAPROCOMP"), QStringLiteral("PROVEEDOR"),
                                    y({mismoNumero, igual(QStringLiteral("C.PROVEEDOR"), proveedor),
                                       conTipo(QStringLiteral("C"), delTipo)}));
        texto = QStringLiteral("El Comprobante ") + n +
                QStringLiteral(" esta Duplicado para el proveedor ");
    } else if (!RutinasGenerales::ControlaDuplicacion()) {
        return false;
    } else if (facturas.contains(tipo) || deCliente.contains(tipo)) {
        // Under single numbering an FC also clashes with an NC or ND of the same number and
        // letter; otherwise only with another FC. The IN text holds its values itself, so it binds
        // none.
        const Condicion condicionTipo =
            facturas.contains(tipo) && RutinasGenerales::EsNumeracionUnica()
                ? Condicion{QStringLiteral(" IN ('FC','NC','ND')"), {}}
                : delTipo;
        // No customer is given as a filter: the number may not repeat under any customer, and the
        // one found is named in the message.
        encontrado = parteDuplicada(QStringLiteral("CTACLICOMP"), QStringLiteral("CLIENTE"),
                                    y({mismoNumero, conTipo(QStringLiteral("C"), condicionTipo)}));
        texto = QStringLiteral("El Comprobante ") + n +
                QStringLiteral(" esta Duplicado en el cliente ");
    } else if (tipo == QLatin1String("RE")) {
        // Delivery notes are kept in PDCABEZA and marked by TIPO 'R', so no join to TABLAS is
        // needed. The letter is not compared.
        Recordset rst;
        if (ApoyoRutinas::Abro(
                rst, QStringLiteral("SELECT CLIENTE FROM PDCABEZA WHERE TIPO='R' AND NROPED=?"),
                {RutinasBaseDatos::ValorTexto(n)}))
            encontrado = rst.Texto(QStringLiteral("CLIENTE")).trimmed();
        texto = QStringLiteral("El Remito ") + n + QStringLiteral(" esta Duplicado en el cliente ");
    } else if (tipo == QLatin1String("OP")) {
        // Payment orders share the supplier table but are compared across all suppliers, unlike
        // the supplier invoices above.
        encontrado = parteDuplicada(QStringLiteral("CTAPROCOMP"), QStringLiteral("PROVEEDOR"),
                                    y({mismoNumero, conTipo(QStringLiteral("C"), delTipo)}));
        texto = QStringLiteral("El Comprobante ") + n +
                QStringLiteral(" esta Duplicado en el proveedor ");
    } else {
        // A kind outside these lists is not checked and counts as not repeated.
        return false;
    }
    if (!encontrado)
        return false;
    if (mostrar)
        Dialogos::MsgBox(texto + *encontrado, Dialogos::Icono::Critico,
                         QStringLiteral("Control de Comprobante"));
    return true;
}

bool ControloFechaEmision(const QDate &fecha, bool clientes, bool proveedores, bool fondos,
                          bool stock, bool conExenciones)
{
    // One line of the table below: whether the caller asked for the area, where its date range is
    // kept and which user option can exempt it.
    struct Area
    {
        bool pedida;
        // Key of the row that LeoRangoFechas reads.
        const char *fila;
        const char *formulario; // empty: the area has no exemption
        // Counted from 1 in the form's options; 0 goes with an empty form and stops opcionExime
        // from being called.
        int posicion;
    };
    // The order decides which area is tested first, and the first failure ends the check, so the
    // user sees one message even when several areas would refuse the date.
    const Area areas[] = {{clientes, "50", "CC", 17},
                          {stock, "53", "ST", 17},
                          {proveedores, "51", "CP", 10},
                          {fondos, "52", "", 0}};
    // A day the calendar has not (31/02) is no date of any range, and no exemption lets it by.
    if (!fecha.isValid() &&
        std::any_of(std::begin(areas), std::end(areas), [](const Area &a) { return a.pedida; })) {
        // Reached only when at least one area was asked for; otherwise an invalid date passes. The
        // test is needed here because a range with both sides open would let such a date through.
        Dialogos::MsgBox(QStringLiteral("La fecha de emisión no existe: revise el día y el mes."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Control de Fechas"));
        return false;
    }
    for (const Area &a : areas) {
        if (!a.pedida)
            continue;
        // The options are read only when exemptions are on, and an exempt area goes to the next
        // one without its range being read.
        if (conExenciones && a.posicion > 0 &&
            opcionExime(QString::fromLatin1(a.formulario), a.posicion))
            continue;
        if (!dentroDelRango(fecha, QString::fromLatin1(a.fila))) {
            Dialogos::MsgBox(QStringLiteral("La fecha de emisión no se encuentra dentro del "
                                            "rango de fechas definido en Control de Fechas."),
                             Dialogos::Icono::Critico, QStringLiteral("Control de Fechas"));
            return false;
        }
    }
    return true;
}

QString ProximoNumeroLibre(const QString &lado, QString &clave, int &casilla, const QString &parte,
                           const QString &sucursal, const QString &codigo, const QString &cabeza,
                           const QString &codigoCabeza, const QString &letra, const QString &tipo,
                           const QString &titulo)
{
    for (;;) {
        // Each turn takes a new number from the slot, which moves the counter on; that is what
        // brings the loop to an end. The key and the slot index go in by reference, so the callee
        // can change the caller's variables.
        const QString numero = ObtengoProximoNumero(clave, casilla, 1);
        if (numero.isEmpty())
            return {};
        // Tables hold the branch and number together: "0001" and "00000123" are checked as
        // "000100000123", but only "00000123" is returned.
        const QString interno = sucursal + numero;
        // The empty customer and the invalid date turn off the delivery note and goods lookups.
        // The control table is still searched, so a number printed but not posted is passed over
        // as well. The flag is false because this loop shows its own message.
        if (!ControloNumeroDuplicado(lado, parte, interno, codigo, cabeza, codigoCabeza, QString(),
                                     QDate(), letra, tipo, false, DatosGenerales.PAIS))
            return numero;
        if (!titulo.isEmpty())
            Dialogos::MsgBox(QStringLiteral("El número ") + letra + QLatin1Char(' ') +
                                 FormateoNumeroComprobante(interno, DatosGenerales.PAIS) +
                                 QStringLiteral(" ya estaba usado: se toma el siguiente."),
                             Dialogos::Icono::Informacion, titulo);
    }
}

QString LeoNroRealCabeza(const QString &cliente, const QString &cabeza, const QString &codigoCabeza,
                         const QString &aplicado)
{
    // A row with this mark is itself a head, so there is no other voucher to read from.
    if (aplicado == ApoyoRutinas::kSinAplicar)
        return {};
    Recordset rst;
    // Finds the head's own row, not one of those applied to it: the code is the same in CODCABEZA
    // and CODAPLICAD, and APLICADO has the mark. It is the same form lugarDelNumero expects of a
    // voucher that is not applied.
    const Condicion condicion =
        y({igual(QStringLiteral("CLIENTE"), cliente), igual(QStringLiteral("CABEZA"), cabeza),
           igual(QStringLiteral("CODCABEZA"), codigoCabeza),
           igual(QStringLiteral("APLICADO"), ApoyoRutinas::kSinAplicar),
           igual(QStringLiteral("CODAPLICAD"), codigoCabeza)});
    if (!ApoyoRutinas::Abro(rst,
                            QStringLiteral("SELECT NROREAL FROM CTACLI WHERE ") + condicion.texto,
                            condicion.valores))
        return {};
    return rst.Texto(QStringLiteral("NROREAL")).trimmed();
}

bool ControloCodigoEnUso(const QString &familia, const QString &codigo)
{
    // Left empty for an unknown family or tax letter; the loop then runs no query and the code may
    // be deleted.
    QList<std::pair<QString, QString>> usos; // table and column
    QString valor = codigo.trimmed();
    if (familia == QLatin1String("SI02")) {
        // The first character picks the master and the rest is the value stored there: "A21" looks
        // for "21" in ARTICULO.IMPUESTOS. It is taken before trimming, so a leading blank would
        // count as the letter.
        const QString letra = codigo.left(1);
        valor = codigo.mid(1).trimmed();
        if (letra == QLatin1String("A"))
            usos = {{QStringLiteral("ARTICULO"), QStringLiteral("IMPUESTOS")}};
        else if (letra == QLatin1String("C"))
            usos = {{QStringLiteral("CLIENTES"), QStringLiteral("IMPUESTO")}};
        else if (letra == QLatin1String("P"))
            usos = {{QStringLiteral("PROVEEDO"), QStringLiteral("IMPUESTO")}};
    } else if (familia == QLatin1String("SI12")) {
        // Voucher codes are looked for in all four tables; ITCABEZA keeps the code in a column of
        // another name, which is why each table is paired with its column.
        usos = {{QStringLiteral("CTAPROCOMP"), QStringLiteral("CODIGO")},
                {QStringLiteral("CTACLICOMP"), QStringLiteral("CODIGO")},
                {QStringLiteral("MOVFDOSC"), QStringLiteral("CODIGO")},
                {QStringLiteral("ITCABEZA"), QStringLiteral("CODMOV")}};
    }
    // Stops at the first table that uses the code, so one message is shown at most. It names the
    // code as received, letter included, not the shortened value that was searched.
    for (const auto &[tabla, columna] : usos) {
        if (cuenta(tabla, igual(columna, valor)) > 0) {
            Dialogos::MsgBox(QStringLiteral("El Código ") + codigo +
                                 QStringLiteral(" está en uso, NO puede ser Eliminado"),
                             Dialogos::Icono::Informacion, QStringLiteral("Eliminar Código"));
            return false;
        }
    }
    return true;
}

} // namespace RutinasDorsel
