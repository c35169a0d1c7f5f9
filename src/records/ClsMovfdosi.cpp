/*
 * Keeps the lines of fund movements in MOVFDOSI and carries their effect over to the values in
 * VALOR. ActualizarValores is the way into the second part: from its flags it creates a value,
 * marks it as gone, clears that exit or deletes it, using the fields already set on this record.
 * Changes to an existing value put the expected state into the WHERE clause, and alValor works out
 * why no row matched. CDE holds that state: "C" from creation until an exit writes "D" or "E". The
 * other updates change one line's own columns, found by the record's key.
 */
#include "ClsMovfdosi.h"

#include "ClsValor.h"
#include "DescripcionTabla.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace {

std::vector<RegistroBase::Columna> columnasMovfdosi()
{
    using Tipo = RegistroBase::Tipo;
    // LETRA and RNG complete the key, so one movement can hold several lines. ORIGDEST is limited
    // to 20 characters, the same cut that creoValor and sacoValor make before copying it to VALOR.
    return ClaveMovimientoFondos::Columnas({
        {.nombre = QStringLiteral("LETRA"), .clave = true},
        {.nombre = QStringLiteral("RNG"), .clave = true},
        {.nombre = QStringLiteral("CUENTA")},
        {.nombre = QStringLiteral("CCOSTO")},
        {.nombre = QStringLiteral("DH")},
        {.nombre = QStringLiteral("IMPLOCAL"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("IMPEXTR"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("COTIZACION"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("IMPSLOCAL"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("IMPSEXTR"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("CODCOMP")},
        {.nombre = QStringLiteral("SUCCOMP")},
        {.nombre = QStringLiteral("NROCOMP")},
        {.nombre = QStringLiteral("COPASOC")},
        {.nombre = QStringLiteral("CTAASOC")},
        {.nombre = QStringLiteral("TALON")},
        {.nombre = QStringLiteral("BANCO")},
        {.nombre = QStringLiteral("CLEARING")},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("FVTO"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("CANTCUOTAS")},
        {.nombre = QStringLiteral("AUTORIZ")},
        {.nombre = QStringLiteral("ORIGDEST"), .largoAlGrabar = 20},
        {.nombre = QStringLiteral("CONCEPTO")},
        {.nombre = QStringLiteral("FECCONCIL"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("NUMTARJ")},
        {.nombre = QStringLiteral("FECMODI"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("ORDENCHEQ")},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMODI")},
        {.nombre = QStringLiteral("ANEGOC")},
        {.nombre = QStringLiteral("FILLER")},
        {.nombre = QStringLiteral("FECBANCO"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("CUITFIRM")},
        {.nombre = QStringLiteral("CODEFE")},
    });
}

// The insertion order, FILLER last, as column indexes worked out once: a movement's lines are
// written one record each.
const std::vector<int> &ordenDeInsercion()
{
    static const std::vector<int> orden = [] {
        // The same shared description the constructor uses, so the indexes found here fit the
        // columns of the records.
        const std::vector<RegistroBase::Columna> &columnas =
            DescripcionTabla::Compartidas<columnasMovfdosi>()->columnas;
        const QStringList nombres{QStringLiteral("FECHA"),      QStringLiteral("CODIGO"),
                                  QStringLiteral("CASA"),       QStringLiteral("NUMERO"),
                                  QStringLiteral("LETRA"),      QStringLiteral("RNG"),
                                  QStringLiteral("CUENTA"),     QStringLiteral("CCOSTO"),
                                  QStringLiteral("DH"),         QStringLiteral("IMPLOCAL"),
                                  QStringLiteral("IMPEXTR"),    QStringLiteral("COTIZACION"),
                                  QStringLiteral("IMPSLOCAL"),  QStringLiteral("IMPSEXTR"),
                                  QStringLiteral("CODCOMP"),    QStringLiteral("SUCCOMP"),
                                  QStringLiteral("NROCOMP"),    QStringLiteral("COPASOC"),
                                  QStringLiteral("CTAASOC"),    QStringLiteral("TALON"),
                                  QStringLiteral("BANCO"),      QStringLiteral("CLEARING"),
                                  QStringLiteral("FECEMISION"), QStringLiteral("FVTO"),
                                  QStringLiteral("CANTCUOTAS"), QStringLiteral("AUTORIZ"),
                                  QStringLiteral("ORIGDEST"),   QStringLiteral("CONCEPTO"),
                                  QStringLiteral("FECCONCIL"),  QStringLiteral("NUMTARJ"),
                                  QStringLiteral("FECMODI"),    QStringLiteral("USUARIO"),
                                  QStringLiteral("ORDENCHEQ"),  QStringLiteral("FECALTA"),
                                  QStringLiteral("USRMODI"),    QStringLiteral("ANEGOC"),
                                  QStringLiteral("FECBANCO"),   QStringLiteral("CUITFIRM"),
                                  QStringLiteral("CODEFE"),     QStringLiteral("FILLER")};
        std::vector<int> indices;
        // The outer loop follows nombres, so the result has that order: FILLER, which the column
        // list places before FECBANCO, ends up behind CODEFE. A name gets an index only if it
        // equals a column's name, so a new column enters this order only when both lists name it.
        for (const QString &nombre : nombres)
            for (std::size_t i = 0; i < columnas.size(); ++i)
                if (columnas[i].nombre == nombre)
                    indices.push_back(static_cast<int>(i));
        return indices;
    }();
    return orden;
}

using RutinasBaseDatos::ValorTexto;

const QString kTituloValor = QStringLiteral("Actualizando Valor");
// Takes code, branch and number in the order in which ActualizarValores puts them in clave.
const QString kDondeValor = QStringLiteral(" WHERE CODVALOR = ? AND SUCVALOR = ? AND NROVALOR = ?");

} // namespace

ClsMovfdosi::ClsMovfdosi()
    : ClaveMovimientoFondos(QStringLiteral("MOVFDOSI"), QStringLiteral("Renglones de Fondos"),
                            DescripcionTabla::Compartidas<columnasMovfdosi>(),
                            Sellos{.modificacion = QStringLiteral("FECMODI"),
                                   .usuarioModificacion = QStringLiteral("USRMODI")})
{
    setOrdenDeInsercion(ordenDeInsercion());
}

QString ClsMovfdosi::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Renglón Existente.")
                     : QStringLiteral("Renglón Inexistente.");
}

bool ClsMovfdosi::Leer(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                       const QString &IDNumero, const QString &IDLetra, const QString &IDRng,
                       bool MensajeInexistente, const QString &poClausula)
{
    // RNG follows the movement's five key parts, and the date travels as ISO text.
    return LeerPorClave({IDFecha.toString(Qt::ISODate), IDCodigo, IDCasa, IDNumero, IDLetra, IDRng},
                        MensajeInexistente, poClausula);
}

bool ClsMovfdosi::Existe(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                         const QString &IDNumero, const QString &IDLetra, const QString &IDRng,
                         bool MensajeExistente)
{
    return ExistePorClave(
        {IDFecha.toString(Qt::ISODate), IDCodigo, IDCasa, IDNumero, IDLetra, IDRng},
        MensajeExistente);
}

bool ClsMovfdosi::Eliminar(const QDate &IDFecha, const QString &IDCodigo, const QString &IDCasa,
                           const QString &IDNumero, const QString &IDLetra, const QString &IDRng)
{
    return EliminarPorClave(
        {IDFecha.toString(Qt::ISODate), IDCodigo, IDCasa, IDNumero, IDLetra, IDRng});
}

// Writes the reconciliation date held in this record, with user and time, whatever date the line
// had before. ActualizarConciliacionSi is the variant that looks at the earlier date.
bool ClsMovfdosi::ActualizarConciliacion()
{
    QVariantList valores{FECCONCIL(), ValorTexto(ConexionActiva()->AppUserLoggin),
                         QDateTime::currentDateTime()};
    // condicion appends the key's values behind the three assigned ones, so valores must already
    // hold those when it is called.
    const QString donde = condicion(clavesEfectivas({}), valores);
    return ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL=?,USRMODI=?,FECMODI=? WHERE ") +
                       donde,
                   valores, QStringLiteral("Actualizando Fecha de Conciliación"));
}

// Sets the date only if the line is still in a state the caller expects: open (abierta) or
// reconciled on sellada. True with afectados at 0 means that the statement ran but the line was in
// another state or gone, so a caller needs both results.
bool ClsMovfdosi::ActualizarConciliacionSi(bool abierta, const QDate &sellada,
                                           qint32 &afectados)
{
    QVariantList valores{FECCONCIL(), ValorTexto(ConexionActiva()->AppUserLoggin),
                         QDateTime::currentDateTime()};
    const QString donde = condicion(clavesEfectivas({}), valores);
    QStringList estados;
    // With abierta and a valid sellada the clause ends in (FECCONCIL IS NULL OR FECCONCIL = ?).
    // NULL needs a test of its own because an SQL equals never matches it. At least one of the two
    // has to be given, as the parentheses need a condition.
    if (abierta)
        estados << QStringLiteral("FECCONCIL IS NULL");
    if (sellada.isValid()) {
        estados << QStringLiteral("FECCONCIL = ?");
        // Its placeholder stands behind those of the key, so the date is appended last.
        valores << sellada;
    }
    afectados = 0;
    return ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL=?,USRMODI=?,FECMODI=? WHERE ") +
                       donde + QStringLiteral(" AND (") +
                       estados.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                   valores, QStringLiteral("Actualizando Fecha de Conciliación"), &afectados);
}

// Writes NROCOMP and TALON on the line alone; the row in VALOR is not touched here.
bool ClsMovfdosi::ActualizarNroComp()
{
    QVariantList valores{ValorTexto(NROCOMP()), ValorTexto(TALON()),
                         ValorTexto(ConexionActiva()->AppUserLoggin), QDateTime::currentDateTime()};
    const QString donde = condicion(clavesEfectivas({}), valores);
    return ejecuto(
        QStringLiteral("UPDATE MOVFDOSI SET NROCOMP=?,TALON=?,USRMODI=?,FECMODI=? WHERE ") + donde,
        valores, QStringLiteral("Actualizando Nro.Comprobante Renglón"));
}

// Routes by two flags. AB "A" applies the line: CODEOS "E" creates the value, "S" takes it out.
// Another AB, such as the "B" that Borrar passes, undoes it: "E" deletes the value, "S" brings it
// back. The record must already hold the movement's key, RNG and the value's code, branch and
// number.
bool ClsMovfdosi::ActualizarValores(const QString &AB, const QString &CODCDT, const QString &CODEOS,
                                    const QString &CliPro, const QString &CODMONEDA)
{
    const bool entra = CODEOS == QLatin1String("E");
    // Neither in nor out: the line moves no value, and that counts as success.
    if (!entra && CODEOS != QLatin1String("S"))
        return true;
    // A value line with no branch of its own took the movement's when it created the value.
    const QString sucursal = SUCCOMP().trimmed().isEmpty() ? CASA() : SUCCOMP();
    // With CASA 0001 and a blank SUCCOMP the value is sought under 0001. Creating and undoing
    // share this rule, so both reach the same row.
    const QVariantList clave{ValorTexto(CodComp()), ValorTexto(sucursal), ValorTexto(NROCOMP())};
    if (AB == QLatin1String("A"))
        return entra ? creoValor(sucursal, CODCDT, CODMONEDA) : sacoValor(clave, CliPro);
    return entra ? quitoValor(clave) : devuelvoValor(clave, CliPro);
}

bool ClsMovfdosi::creoValor(const QString &sucursal, const QString &clase, const QString &moneda)
{
    ClsValor v;
    // The value goes through this record's connection, so it shares the transaction open there.
    v.setConexionActiva(*ConexionActiva());
    v.setCodValor(CodComp());
    v.setSucValor(sucursal);
    v.setNroValor(NROCOMP());
    // The six fields from here to RNG record which line brought the value in. Renumbering a
    // movement finds its values by the first five.
    v.setFecha(Fecha());
    v.setCODIGO(CODIGO());
    v.setCASA(CASA());
    v.setNUMERO(NUMERO());
    v.setLetra(Letra());
    v.setRNG(RNG());
    v.setIMPLOCAL(IMPLOCAL());
    v.setIMPEXTR(IMPEXTR());
    v.setCOPORIGEN(COPASOC());
    v.setCTAORIGEN(CTAASOC());
    v.setOrigen(ORIGDEST().left(20));
    v.setTALON(TALON());
    v.setBANCO(BANCO());
    v.setCLEARING(CLEARING());
    v.setCANTCUOTAS(CANTCUOTAS());
    v.setAUTORIZ(AUTORIZ());
    v.setNUMTARJ(NUMTARJ());
    v.setFVto(FVto());
    v.setFECEMISION(FECEMISION());
    v.setCUITFIRM(CUITFIRM());
    // The starting state, which sacoValor and quitoValor require before they change the row.
    v.setCDE(QStringLiteral("C"));
    v.setCDT(clase);
    v.setMONEDA(moneda);
    return v.Grabar(QStringLiteral("I"));
}

// Nothing means that the read failed, which alValor must not mistake for a missing value.
std::optional<bool> ClsMovfdosi::existeValor(const QVariantList &clave)
{
    Recordset rst;
    const bool existe = abro(QStringLiteral("SELECT CDE FROM VALOR") + kDondeValor, &clave,
                             kTituloValor, rst, false);
    if (ConexionActiva()->Fallo())
        return std::nullopt;
    return existe;
}

bool ClsMovfdosi::sacoValor(const QVariantList &clave, const QString &lado)
{
    // The movement's kind: "BD", a bank deposit, deposits the value; any other delivers it.
    Recordset rst;
    const QVariantList codigo{QString(QStringLiteral("SI121") + CODIGO())};
    const bool hallado = abro(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?"), &codigo,
                              QStringLiteral("Leyendo Tabla"), rst, false);
    if (ConexionActiva()->Fallo())
        return false;
    // A movement code missing from TABLAS counts as a delivery. The padding makes a short FUNCION
    // read as blanks at positions 15 and 16, counted from 0, and blanks do not equal "BD".
    const bool deposito =
        hallado &&
        rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' ')).mid(15, 2) ==
            QLatin1String("BD");
    // A deposit gets the fixed text, a value of side "C" the line's ORIGDEST, and the rest leave
    // destino empty. Empty drops DESTINO from the UPDATE, so the column keeps what it had.
    QString destino;
    if (deposito)
        destino = QStringLiteral("DEPOSITADO");
    else if (lado == QLatin1String("C"))
        destino = ORIGDEST().trimmed().left(20);

    QString asignaciones = QStringLiteral("CTADESTINO=?,COPDESTINO=?,");
    QVariantList valores{ValorTexto(CTAASOC()), ValorTexto(COPASOC())};
    if (!destino.isEmpty()) {
        asignaciones += QStringLiteral("DESTINO=?,");
        valores << destino;
    }
    asignaciones += QStringLiteral(
        "FECHASAL=?,CODIGOSAL=?,CASASAL=?,NUMEROSAL=?,LETRASAL=?,RNGSAL=?,CDE=?,FECDEN=?");
    // Assignments and values grow in step: 11 assigned values with a destination, 10 without.
    valores << Fecha() << ValorTexto(CODIGO()) << ValorTexto(CASA()) << ValorTexto(NUMERO())
            << ValorTexto(Letra()) << ValorTexto(RNG())
            << (deposito ? QStringLiteral("D") : QStringLiteral("E")) << Fecha();
    // The state is tested in the UPDATE itself and not in a read beforehand. If two workstations
    // take out the same value, the second one matches 0 rows and gets the notice from alValor.
    valores << clave << QStringLiteral("C");
    // Only a value in portfolio leaves it.
    return alValor(QStringLiteral("UPDATE VALOR SET ") + asignaciones + kDondeValor +
                       QStringLiteral(" AND CDE = ?"),
                   valores, kTituloValor, clave, QStringLiteral("El Valor No Existe."),
                   QStringLiteral("Valor Depositado o Entregado."));
}

// Reverses sacoValor: the exit columns go back to NULL and CDE to "C". The row is matched by the
// value's key and by the six exit fields, so this record must carry the same key and RNG as the
// line that took the value out.
bool ClsMovfdosi::devuelvoValor(const QVariantList &clave, const QString &lado)
{
    const QVariant nulo;
    QString asignaciones = QStringLiteral("CTADESTINO=?,COPDESTINO=?,");
    QVariantList valores{nulo, nulo};
    // An own value keeps the destination its exit did not write.
    if (lado == QLatin1String("C")) {
        asignaciones += QStringLiteral("DESTINO=?,");
        valores << nulo;
    }
    asignaciones += QStringLiteral(
        "FECHASAL=?,CODIGOSAL=?,CASASAL=?,NUMEROSAL=?,LETRASAL=?,RNGSAL=?,CDE=?,FECDEN=?");
    // Six nulls for the exit key, "C" for CDE and one more null for FECDEN. The nine values
    // appended next belong to the WHERE clause.
    valores << nulo << nulo << nulo << nulo << nulo << nulo << QStringLiteral("C") << nulo;
    valores << clave << Fecha() << ValorTexto(CODIGO()) << ValorTexto(CASA())
            << ValorTexto(NUMERO()) << ValorTexto(Letra()) << ValorTexto(RNG());
    // A value purged meanwhile has nothing to undo; one that left by another line (or never
    // left) is not this line's to bring back.
    return alValor(QStringLiteral("UPDATE VALOR SET ") + asignaciones + kDondeValor +
                       QStringLiteral(" AND FECHASAL = ? AND CODIGOSAL = ? AND CASASAL = ? AND "
                                      "NUMEROSAL = ? AND LETRASAL = ? AND RNGSAL = ?"),
                   valores, kTituloValor, clave, {},
                   QStringLiteral("La salida del Valor no corresponde a este renglón."));
}

// Reverses creoValor. A value that is already missing counts as done, which the empty siFalta
// tells alValor.
bool ClsMovfdosi::quitoValor(const QVariantList &clave)
{
    QVariantList valores = clave;
    valores << QStringLiteral("C");
    // A deposited or delivered value stays: its exit must be undone first.
    return alValor(ConexionActiva()->DeleteFrom + QStringLiteral(" VALOR") + kDondeValor +
                       QStringLiteral(" AND CDE = ?"),
                   valores, QStringLiteral("Eliminando Valor"), clave, {},
                   QStringLiteral("Valor Depositado o Entregado."));
}

// Runs a guarded statement and explains a count of 0. If the value is missing, the result is true
// when siFalta is empty, else that notice and false. If it exists but did not match the guard, the
// notice is siEsta and the result false.
bool ClsMovfdosi::alValor(const QString &sentencia, const QVariantList &valores,
                          const QString &titulo, const QVariantList &clave, const QString &siFalta,
                          const QString &siEsta)
{
    qint32 afectados = 0;
    if (!ejecuto(sentencia, valores, titulo, &afectados))
        return false;
    if (afectados > 0)
        return true;
    // Asked only after 0 rows, so the usual case costs no second query.
    const std::optional<bool> existe = existeValor(clave);
    if (!existe)
        return false;
    if (!*existe && siFalta.isEmpty())
        return true;
    // When quitoValor meets a value whose CDE is "D", it deletes 0 rows, finds the value present
    // and shows "Valor Depositado o Entregado."; the false then stops Borrar before it deletes the
    // line.
    aviso(*existe ? siEsta : siFalta, kTituloValor);
    return false;
}
