#include "ClsPlanctas.h"

#include "DescripcionTabla.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDateTime>

#include <vector>

namespace {

std::vector<RegistroBase::Columna> columnasPlanctas()
{
    using Tipo = RegistroBase::Tipo;
    return {
        {.nombre = QStringLiteral("NROCUENTA"), .clave = true},
        {.nombre = QStringLiteral("TIPOCUENTA")},
        {.nombre = QStringLiteral("NOMCUENTA")},
        {.nombre = QStringLiteral("CTCONTABLE")},
        {.nombre = QStringLiteral("CODMONEDA")},
        {.nombre = QStringLiteral("GENCCOSTO")},
        {.nombre = QStringLiteral("MODELOCHEQ")},
        {.nombre = QStringLiteral("EQUIVALENC")},
        {.nombre = QStringLiteral("IMPUTABLE")},
        {.nombre = QStringLiteral("CHKCCOSTO")},
        {.nombre = QStringLiteral("DATANET")},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("FECMODI"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMODI")},
        {.nombre = QStringLiteral("GENANEGOC")},
        {.nombre = QStringLiteral("CHKANEGOC")},
        {.nombre = QStringLiteral("CTAEFE")},
        {.nombre = QStringLiteral("FILLER")},
    };
}

// Where the coded table names a funds account: in the key of some families (after the family's
// prefix, blank-filled to 12) and in 12-character fields of the record of others.
constexpr int kLargoCuenta = 12;
struct CuentaEnCampos
{
    const char *familia;
    std::vector<int> posiciones;
};
const char *const kEnClaves[] = {"SI381", "SI711"}; // chequebooks, statement codes
const CuentaEnCampos kEnCampos[] = {
    {"SI121", {86}},                            // a voucher code's contra account
    {"SI351", {32, 50}},                        // a bank's two accounts
    {"SI581", {1, 13, 25, 37, 49, 61, 76, 89}}, // the accounts a voucher code posts to
    {"SI721", {1}}};                            // an account of a group

// The code after "=" of an account given by its equivalence; empty for one given by number.
QString equivalenciaDeCuenta(const QString &clave)
{
    const QString equivalencia = clave.mid(1);
    return clave.startsWith(QLatin1Char('=')) && !equivalencia.trimmed().isEmpty() ? equivalencia
                                                                                   : QString();
}

struct FilaTablas
{
    QString clave;
    QString funcion;
};

} // namespace

ClsPlanctas::ClsPlanctas()
    : RegistroBase(QStringLiteral("PLANCTAS"), QStringLiteral("Ctas de Fondos"),
                   DescripcionTabla::Compartidas<columnasPlanctas>(),
                   Sellos{.modificacion = QStringLiteral("FECMODI"),
                          .usuarioModificacion = QStringLiteral("USRMODI")})
{
}

QString ClsPlanctas::Aviso(bool existente, const QStringList &claves) const
{
    return QStringLiteral("Cuenta ") + claves.value(0) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

QString ClsPlanctas::Titulo(Operacion operacion) const
{
    return operacion == Operacion::Eliminar ? QStringLiteral("Eliminando Cuenta de Fondos")
                                            : RegistroBase::Titulo(operacion);
}

bool ClsPlanctas::Leer(const QString &IDNrocuenta, bool MensajeInexistente,
                       const QString &poClausula)
{
    const QString clave = clavesEfectivas({IDNrocuenta}).value(0);
    const QString equivalencia = equivalenciaDeCuenta(clave);
    if (poClausula.trimmed().isEmpty() && !equivalencia.isEmpty())
        return LeerConsulta(QStringLiteral("SELECT * FROM PLANCTAS WHERE EQUIVALENC = ?"),
                            {RutinasBaseDatos::ValorTexto(equivalencia)}, MensajeInexistente,
                            Aviso(false, {clave}));
    return LeerPorClave({IDNrocuenta}, MensajeInexistente, poClausula);
}

bool ClsPlanctas::LeerParaRenglon(const QString &IDNrocuenta)
{
    // Number, type, currency and cash-flow mark: the statement selects them and the read loads
    // them by the same list.
    static const QStringList nombres{QStringLiteral("NROCUENTA"), QStringLiteral("TIPOCUENTA"),
                                     QStringLiteral("CODMONEDA"), QStringLiteral("CTAEFE")};
    static const std::vector<int> columnas = DescripcionTabla::Indices(columnasPlanctas(), nombres);
    static const QString lectura =
        QStringLiteral("SELECT ") +
        DescripcionTabla::Nombres(columnasPlanctas(), columnas).join(QLatin1Char(',')) +
        QStringLiteral(" FROM PLANCTAS WHERE ");
    const QString clave = clavesEfectivas({IDNrocuenta}).value(0);
    const QString equivalencia = equivalenciaDeCuenta(clave);
    return ReleoColumnas(
        lectura + (equivalencia.isEmpty() ? QStringLiteral("NROCUENTA = ?")
                                          : QStringLiteral("EQUIVALENC = ?")),
        {RutinasBaseDatos::ValorTexto(equivalencia.isEmpty() ? clave : equivalencia)}, columnas);
}

bool ClsPlanctas::Existe(const QString &IDNrocuenta, bool MensajeExistente)
{
    return ExistePorClave({IDNrocuenta}, MensajeExistente);
}

bool ClsPlanctas::Eliminar(const QString &IDNrocuenta)
{
    return EliminarPorClave({IDNrocuenta});
}

bool ClsPlanctas::VerificarEliminacion(const QString &IDNrocuenta, bool MensajeEliminacion)
{
    const QString cuenta = clavesEfectivas({IDNrocuenta}).value(0);
    return NadaImpide({{QStringLiteral("SELECT CUENTA FROM MOVFDOSI WHERE CUENTA = ?"),
                        {RutinasBaseDatos::ValorTexto(cuenta)},
                        QStringLiteral(" con Movimientos. No puede ser Eliminada.")}},
                      MensajeEliminacion, QStringLiteral("Cuenta ") + cuenta);
}

bool ClsPlanctas::Renumerar(const QString &IDNroCuentaAnterior, const QString &IDNrocuenta)
{
    const QString nueva = clavesEfectivas({IDNrocuenta}).value(0);
    const QVariantList cambio{RutinasBaseDatos::ValorTexto(nueva),
                              RutinasBaseDatos::ValorTexto(IDNroCuentaAnterior)};
    const QString lineas = QStringLiteral("Renumerando Cuenta - Renglones");
    const QString extractos = QStringLiteral("Renumerando Cuenta - Extractos");
    if (!ejecuto(QStringLiteral("UPDATE MOVFDOSI SET CUENTA = ? WHERE CUENTA = ?"), cambio,
                 lineas) ||
        !ejecuto(QStringLiteral("UPDATE EXTRACTC SET CUENTA = ? WHERE CUENTA = ?"), cambio,
                 extractos) ||
        !ejecuto(QStringLiteral("UPDATE EXTRACTI SET CUENTA = ? WHERE CUENTA = ?"), cambio,
                 extractos) ||
        !renumeroTablas(IDNroCuentaAnterior, nueva))
        return false;
    return ejecuto(QStringLiteral("UPDATE PLANCTAS SET NROCUENTA = ?, FECMODI = ?, USRMODI = ? "
                                  "WHERE NROCUENTA = ?"),
                   {RutinasBaseDatos::ValorTexto(nueva), QDateTime::currentDateTime(),
                    RutinasBaseDatos::ValorTexto(ConexionActiva()->AppUserLoggin),
                    RutinasBaseDatos::ValorTexto(IDNroCuentaAnterior)},
                   QStringLiteral("Renumerando Cuenta"));
}

bool ClsPlanctas::renumeroTablas(const QString &anterior, const QString &nueva)
{
    const QString titulo = QStringLiteral("Renumerando Cuenta - Tablas");
    const QString vieja = anterior.trimmed();
    const QString puesta = nueva.leftJustified(kLargoCuenta, QLatin1Char(' '), true);
    // The rows of a family, read whole before any of them is rewritten.
    const auto filas = [&](const char *familia) {
        const QString desde = QString::fromLatin1(familia);
        const QString hasta = desde.left(4) + QChar(desde.at(4).unicode() + 1);
        std::vector<FilaTablas> leidas;
        Recordset rst;
        const QVariantList valores{desde, hasta};
        if (abro(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE >= ? AND "
                                "CLAVE < ? ORDER BY CLAVE"),
                 &valores, titulo, rst))
            for (; !rst.Eof(); rst.MoveNext())
                leidas.push_back(
                    {rst.Texto(QStringLiteral("CLAVE")), rst.Texto(QStringLiteral("FUNCION"))});
        return leidas;
    };
    if (vieja.isEmpty())
        return true;
    for (const char *familia : kEnClaves)
        for (const FilaTablas &fila : filas(familia)) {
            if (fila.clave.mid(5, kLargoCuenta).trimmed() != vieja)
                continue;
            const QString clave = fila.clave.left(5) + puesta + fila.clave.mid(5 + kLargoCuenta);
            if (!ejecuto(QStringLiteral("UPDATE TABLAS SET CLAVE = ? WHERE CLAVE = ?"),
                         {clave, fila.clave}, titulo))
                return false;
        }
    for (const CuentaEnCampos &f : kEnCampos)
        for (const FilaTablas &fila : filas(f.familia)) {
            QString funcion = fila.funcion.leftJustified(100, QLatin1Char(' '));
            bool cambio = false;
            for (const int p : f.posiciones)
                if (funcion.mid(p - 1, kLargoCuenta).trimmed() == vieja) {
                    funcion.replace(p - 1, kLargoCuenta, puesta);
                    cambio = true;
                }
            if (cambio && !ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"),
                                   {RutinasBaseDatos::ValorTexto(funcion), fila.clave}, titulo))
                return false;
        }
    return true;
}
