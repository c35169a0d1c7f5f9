/*
 * Reads, deletes, annuls, purges and renumbers fund movements, whose header lives in MOVFDOSC and
 * whose lines live in MOVFDOSI under the same five-part key. Borrar walks the lines, has
 * ClsMovfdosi undo their effect on VALOR, deletes each one and then settles the header. Renumerar
 * runs the statements that SentenciasRenumerar builds, which a caller can also run itself. Key
 * clause, placeholders and bound values share one order, so they have to change together. No
 * transaction is opened or rolled back here: a false result leaves the earlier statements for the
 * caller to undo.
 */
#include "ClsMovfdosc.h"

#include "ClsMovfdosi.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "clsConexion.h"

#include <QDateTime>
#include <QHash>

#include <optional>
#include <utility>

namespace {

std::vector<RegistroBase::Columna> columnasMovfdosc()
{
    using Tipo = RegistroBase::Tipo;
    // The positions count: the accessors address columns by number, with TEXTO at 4 behind the key
    // columns that Columnas puts in front, so LETRA is 6 and FILLER 13. Inserting or moving an
    // entry shifts the accessors and the two constants below.
    return ClaveMovimientoFondos::Columnas({
        {.nombre = QStringLiteral("TEXTO")},
        {.nombre = QStringLiteral("COD")},
        {.nombre = QStringLiteral("LETRA"), .clave = true},
        {.nombre = QStringLiteral("ORIGMOV")},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("FECMODI"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMODI")},
        {.nombre = QStringLiteral("GENERADO")},
        {.nombre = QStringLiteral("FILLER")},
    });
}

using RutinasBaseDatos::ValorTexto;

// A movement's key in the order of its statements: date, code, branch, number, letter.
QVariantList claveMovimiento(const QDate &fecha, const QString &codigo, const QString &casa,
                             const QString &numero, const QString &letra)
{
    // One value for each placeholder of kDonde, so the list can be appended as it is to a
    // statement ending in that clause.
    return {fecha, ValorTexto(codigo), ValorTexto(casa), ValorTexto(numero), ValorTexto(letra)};
}

// SentenciasRenumerar rewrites this text by replacing " = ?", so the blanks around the equals sign
// matter.
const QString kDonde =
    QStringLiteral(" WHERE FECHA = ? AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ?");

// Indexes into the column list above, as EscriboEnActualizacion receives them.
constexpr int kGenerado = 12;
constexpr int kFiller = 13;

// The lines as the deletion needs them.
struct Linea
{
    QString rng, cuenta, dh, codComp, sucComp, nroComp;
};

} // namespace

ClsMovfdosc::ClsMovfdosc()
    : ClaveMovimientoFondos(QStringLiteral("MOVFDOSC"), QStringLiteral("Mov. Fondos"),
                            columnasMovfdosc(),
                            Sellos{.modificacion = QStringLiteral("FECMODI"),
                                   .usuarioModificacion = QStringLiteral("USRMODI")})
{
}

QString ClsMovfdosc::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Movimiento Existente.")
                     : QStringLiteral("Movimiento Inexistente.");
}

// The match is exact apart from surrounding blanks: " NOMOD " counts, "nomod" does not.
bool ClsMovfdosc::sinModificacion() const
{
    return FILLER().trimmed() == QLatin1String("NOMOD");
}

// Decides column by column what an update writes. With "**ANULAR**" in FILLER, column 13 is
// skipped and 12 is still written; with "NOMOD" both are skipped; with other contents FILLER is
// written like ordinary data.
bool ClsMovfdosc::EscriboEnActualizacion(int columna) const
{
    // The instructions are the class's, not data; under "NOMOD" the generated mark stays too.
    if (columna == kFiller)
        return FILLER().trimmed() != QLatin1String("**ANULAR**") && !sinModificacion();
    if (columna == kGenerado)
        return !sinModificacion();
    return RegistroBase::EscriboEnActualizacion(columna);
}

bool ClsMovfdosc::SelloActualizacion() const
{
    return !sinModificacion();
}

bool ClsMovfdosc::Leer(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                       const QString &IDNumero, const QString &IDLetra, bool MensajeInexistente,
                       const QString &poClausula)
{
    // The base takes its keys as text, so the date goes in ISO form: 5 March 2024 becomes
    // "2024-03-05".
    return LeerPorClave({IDFecha.toString(Qt::ISODate), IDCodigo, IDCasa, IDNumero, IDLetra},
                        MensajeInexistente, poClausula);
}

bool ClsMovfdosc::Existe(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                         const QString &IDNumero, const QString &IDLetra, bool MensajeExistente)
{
    return ExistePorClave({IDFecha.toString(Qt::ISODate), IDCodigo, IDCasa, IDNumero, IDLetra},
                          MensajeExistente);
}

bool ClsMovfdosc::Eliminar(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                           const QString &IDNumero, const QString &IDLetra)
{
    return EliminarPorClave({IDFecha.toString(Qt::ISODate), IDCodigo, IDCasa, IDNumero, IDLetra});
}

// Reads the lines into memory, then takes them one by one: look up the account, look up the value
// code, undo the value, delete the line. A movement without lines goes straight to the header.
// BajaCabeza matters only when the header is not being annulled.
bool ClsMovfdosc::Borrar(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                         const QString &IDNumero, const QString &IDLetra, bool BajaCabeza)
{
    clsConexion &cn = *ConexionActiva();
    const QVariantList clave = claveMovimiento(IDFecha, IDCodigo, IDCasa, IDNumero, IDLetra);
    std::vector<Linea> lineas;
    {
        // The inner block ends the recordset's life before the deletions on the same table begin.
        Recordset rst;
        if (abro(QStringLiteral("SELECT * FROM MOVFDOSI") + kDonde, &clave,
                 QStringLiteral("Leyendo Renglones"), rst, false))
            for (; !rst.Eof(); rst.MoveNext()) {
                const auto t = [&](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
                lineas.push_back(
                    {t("RNG"), t("CUENTA"), t("DH"), t("CODCOMP"), t("SUCCOMP"), t("NROCOMP")});
            }
        // abro also answers false when there are no rows, so the connection is asked. Otherwise a
        // failed read would pass for a movement without lines, and the header could go while its
        // lines stayed.
        if (cn.Fallo())
            return false;
    }

    // What each account and value code says, read once per movement.
    struct Cuenta
    {
        bool conValores = false;
        QString moneda;
    };
    struct CodigoValor
    {
        bool existe = false;
        QString lado, clase;
    };
    // Keyed by account number and by value code: ten lines on one account read PLANCTAS once.
    QHash<QString, Cuenta> cuentas;
    QHash<QString, CodigoValor> codigos;
    // Three outcomes: nothing when the read failed, false when there is no such row, true when rst
    // holds it. The callers below stop on the first and remember the other two.
    const auto leo = [&](const QString &sentencia, const QString &valor, const QString &titulo,
                         Recordset &rst) {
        const QVariantList valores{ValorTexto(valor)};
        const bool hay = abro(sentencia, &valores, titulo, rst, false);
        return cn.Fallo() ? std::optional<bool>() : std::optional<bool>(hay);
    };
    // One record serves all the lines. Only the movement's key, RNG and the value's code, branch
    // and number are filled in, because undoing reads no other field.
    ClsMovfdosi linea;
    linea.setConexionActiva(cn);
    for (const Linea &l : lineas) {
        if (!cuentas.contains(l.cuenta)) {
            Recordset rst;
            const auto hay = leo(QStringLiteral("SELECT * FROM PLANCTAS WHERE NROCUENTA = ?"),
                                 l.cuenta, QStringLiteral("Leyendo Cuenta"), rst);
            if (!hay)
                return false;
            // Types "V" and "T" mark the accounts that carry values. An account missing from
            // PLANCTAS is remembered as carrying none, so its lines are deleted without touching
            // VALOR.
            const QString tipo =
                *hay ? rst.Texto(QStringLiteral("TIPOCUENTA")).trimmed() : QString();
            cuentas.insert(l.cuenta,
                           {tipo == QLatin1String("V") || tipo == QLatin1String("T"),
                            *hay ? rst.Texto(QStringLiteral("CODMONEDA")).trimmed() : QString()});
        }
        const Cuenta cuenta = cuentas.value(l.cuenta);
        if (cuenta.conValores) {
            if (!codigos.contains(l.codComp)) {
                Recordset rst;
                const auto hay =
                    leo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?"),
                        QStringLiteral("SI341") + l.codComp, QStringLiteral("Leyendo Tabla"), rst);
                if (!hay)
                    return false;
                // Padding to 100 gives positions 15 and 17, counted from 0, a character even in a
                // short text: a FUNCION of 10 characters yields a blank side and a blank class.
                const QString f =
                    rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '));
                codigos.insert(l.codComp, {*hay, f.mid(15, 1), f.mid(17, 1)});
            }
            // A line whose value code is gone leaves its value alone.
            const CodigoValor codigo = codigos.value(l.codComp);
            if (codigo.existe) {
                linea.setFecha(IDFecha);
                linea.setCODIGO(IDCodigo);
                linea.setCASA(IDCasa);
                linea.setNUMERO(IDNumero);
                linea.setLetra(IDLetra);
                linea.setRNG(l.rng);
                linea.setCodComp(l.codComp);
                linea.setSUCCOMP(l.sucComp);
                linea.setNROCOMP(l.nroComp);
                // "B" undoes: for direction "E" the value is deleted, for "S" its exit is cleared.
                // It comes before the line's own deletion, so a value that cannot be undone stops
                // the movement with its line still there.
                if (!linea.ActualizarValores(QStringLiteral("B"), codigo.clase,
                                             RutinasPemrin::SentidoDeValor(codigo.lado, l.dh),
                                             codigo.lado, cuenta.moneda))
                    return false;
            }
        }
        // RNG is the sixth value, behind the five of kDonde, and narrows the deletion to this
        // line.
        QVariantList valores = clave;
        valores << ValorTexto(l.rng);
        if (!ejecuto(cn.DeleteFrom + QStringLiteral(" MOVFDOSI") + kDonde +
                         QStringLiteral(" AND RNG = ?"),
                     valores, QStringLiteral("Borrando Mov. Fondos - Renglones")))
            return false;
    }

    // Annulling wins over BajaCabeza: the header is kept even if its deletion was asked for.
    // FILLER and Texto are taken from this object, so both must be in place before the call.
    if (FILLER().trimmed() == QLatin1String("**ANULAR**")) {
        QVariantList valores{ValorTexto(Texto()), ValorTexto(cn.AppUserLoggin),
                             QDateTime::currentDateTime()};
        valores << clave;
        return ejecuto(QStringLiteral("UPDATE MOVFDOSC SET TEXTO=?,USRMODI=?,FECMODI=?") + kDonde,
                       valores, QStringLiteral("Actualizando Mov. Fondos - Cabeza"));
    }
    if (BajaCabeza)
        return ejecuto(cn.DeleteFrom + QStringLiteral(" MOVFDOSC") + kDonde, clave,
                       QStringLiteral("Borrando Mov. Fondos - Cabeza"));
    return true;
}

bool ClsMovfdosc::Depurar(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                          const QString &IDNumero, const QString &IDLetra)
{
    QVariantList valores;
    // condicion returns the clause and fills valores with its parameters. Both tables are filtered
    // by the same clause, so one list serves the two deletions.
    const QString donde = QStringLiteral(" WHERE ") +
                          condicion(clavesEfectivas({IDFecha.toString(Qt::ISODate), IDCodigo,
                                                     IDCasa, IDNumero, IDLetra}),
                                    valores);
    const QString borro = ConexionActiva()->DeleteFrom;
    // Counted, so that each is waited for also inside a whole transaction (see
    // clsConexion::Entera): a refused one is told as the deletion's, not by what comes after.
    qint32 borradas = 0;
    return ejecuto(borro + QStringLiteral(" MOVFDOSI") + donde, valores,
                   QStringLiteral("Depurando Mov. Fondos - Renglones"), &borradas) &&
           ejecuto(borro + QStringLiteral(" MOVFDOSC") + donde, valores,
                   QStringLiteral("Depurando Mov. Fondos - Cabezas"), &borradas);
}

bool ClsMovfdosc::Renumerar(const QDate &IDFechaAnterior, const QString &IDCodigoAnterior,
                            const QString &IDCasaAnterior, const QString &IDNumeroAnterior,
                            const QString &IDLetraAnterior, const QDate &IDFecha,
                            const QString &IDCodigo, const QString &IDCasa, const QString &IDNumero,
                            const QString &IDLetra)
{
    const std::vector<Sentencia> sentencias =
        SentenciasRenumerar(IDFechaAnterior, IDCodigoAnterior, IDCasaAnterior, IDNumeroAnterior,
                            IDLetraAnterior, IDFecha, IDCodigo, IDCasa, IDNumero, IDLetra);
    for (const Sentencia &s : sentencias) {
        // The count is judged for the header alone. The other statements may well touch no row, as
        // a movement need not have values.
        qint32 afectados = 0;
        if (!ejecuto(s.texto, s.valores, s.titulo, &afectados))
            return false;
        // The header, last, is the movement: gone, another workstation renumbered or deleted it
        // since it was read, and the caller rolls back what moved before it.
        if (&s == &sentencias.back() && afectados == 0) {
            aviso(QStringLiteral("El registro ya no existe"), s.titulo);
            return false;
        }
    }
    return true;
}

std::vector<ClsMovfdosc::Sentencia> ClsMovfdosc::SentenciasRenumerar(
    const QDate &IDFechaAnterior, const QString &IDCodigoAnterior, const QString &IDCasaAnterior,
    const QString &IDNumeroAnterior, const QString &IDLetraAnterior, const QDate &IDFecha,
    const QString &IDCodigo, const QString &IDCasa, const QString &IDNumero, const QString &IDLetra)
{
    const QVariantList anterior = claveMovimiento(IDFechaAnterior, IDCodigoAnterior, IDCasaAnterior,
                                                  IDNumeroAnterior, IDLetraAnterior);
    QVariantList valores = claveMovimiento(IDFecha, IDCodigo, IDCasa, IDNumero, IDLetra);
    // Ten values now, the new key for SET and then the old one for WHERE. The four statements that
    // move a key share this list, each having five assignments and five conditions.
    valores << anterior;
    const QString lineas = QStringLiteral("Renumerando Mov. Fondos - Renglones");
    const QString enValores = QStringLiteral("Renumerando Mov. Fondos - Valores");
    std::vector<Sentencia> sentencias;
    // A value line without a branch of its own named its value by the movement's branch: it
    // keeps naming it by the old one.
    if (IDCasa.trimmed() != IDCasaAnterior.trimmed()) {
        // Moving from branch 0001 to 0002, a line with a blank SUCCOMP gets 0001 written in; left
        // blank, ActualizarValores would later seek its value under 0002. The eight values are the
        // branch, the five old key parts and the two account types. This has to run before the
        // lines are rekeyed, because it finds them by the old key.
        QVariantList sucursal{ValorTexto(IDCasaAnterior)};
        sucursal << anterior << QStringLiteral("V") << QStringLiteral("T");
        sentencias.push_back({QStringLiteral("UPDATE MOVFDOSI SET SUCCOMP = ?") + kDonde +
                                  QStringLiteral(" AND COALESCE(TRIM(SUCCOMP),'') = '' AND CUENTA "
                                                 "IN (SELECT NROCUENTA FROM PLANCTAS WHERE "
                                                 "TIPOCUENTA IN (?,?))"),
                              sucursal, lineas});
    }
    const QString asignaciones = QStringLiteral("FECHA = ?, CODIGO = ?, CASA = ?, NUMERO = ?, "
                                                "LETRA = ?");
    QString salidas = asignaciones;
    // Turns "FECHA = ?" into "FECHASAL = ?" and so on, the columns where VALOR keeps the movement
    // that took the value out.
    salidas.replace(QStringLiteral(" = ?"), QStringLiteral("SAL = ?"));
    QString dondeSalidas = kDonde;
    dondeSalidas.replace(QStringLiteral(" = ?"), QStringLiteral("SAL = ?"));
    // Entry and exit keys move in separate statements, because a value may have come in by one
    // movement and left by another.
    sentencias.push_back(
        {QStringLiteral("UPDATE VALOR SET ") + asignaciones + kDonde, valores, enValores});
    sentencias.push_back(
        {QStringLiteral("UPDATE VALOR SET ") + salidas + dondeSalidas, valores, enValores});
    sentencias.push_back(
        {QStringLiteral("UPDATE MOVFDOSI SET ") + asignaciones + kDonde, valores, lineas});
    // Must stay last: Renumerar takes the final statement for the header's, and its row count for
    // whether the movement still exists.
    sentencias.push_back({QStringLiteral("UPDATE MOVFDOSC SET ") + asignaciones + kDonde, valores,
                          QStringLiteral("Renumerando Mov. Fondos - Cabeza")});
    return sentencias;
}

std::optional<QString> ClsMovfdosc::LetraDelComprobante(clsConexion &cn, const QDate &fecha,
                                                        const QString &codigo,
                                                        const QString &numero, const QString &letra,
                                                        const QString &titulo)
{
    // For a voucher with letter "A" this tries "A" and then "F"; the first one found ends the
    // search.
    for (const QString &l : {letra, QStringLiteral("F")}) {
        Recordset rst;
        // Error display is off for this read alone. The former setting is put back before the
        // result is looked at, so no return leaves it off.
        const bool mostrar = std::exchange(cn.MostrarErrores, false);
        // The first four digits are the branch: "000100001234" is sought as CASA "0001" and NUMERO
        // "00001234".
        cn.OpenRecordset(QStringLiteral("SELECT FECHA FROM MOVFDOSC WHERE FECHA=? AND CODIGO=? "
                                        "AND CASA=? AND NUMERO=? AND LETRA=?"),
                         {fecha, codigo, numero.left(4), numero.mid(4), l}, rst, cn.TipoDeCursor,
                         cn.UbicacionCursor, titulo);
        cn.MostrarErrores = mostrar;
        if (cn.Fallo() || rst.Fallo())
            return std::nullopt;
        if (!rst.Eof())
            return l;
    }
    // Empty but present: the reads worked and found neither letter, which a caller can tell apart
    // from nullopt.
    return QString();
}
