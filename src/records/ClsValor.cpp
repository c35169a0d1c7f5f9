/*
 * Maps the values of the table VALOR to records keyed by CODVALOR, SUCVALOR and NROVALOR, and
 * purges old ones in bulk. Reading, checking and deleting one value pass the three-part key to the
 * base class, which gets the wording of keys and notices from the two overrides here. Depurar
 * stands apart: it works on the table by date and state, and neither uses nor changes the record's
 * own columns.
 */
#include "ClsValor.h"

#include "DescripcionTabla.h"

#include "clsConexion.h"

#include <memory>
#include <vector>

namespace {

// The accessors in the header find each column by its position in this list, from 0 for CODVALOR
// to 41 for FILLER, so both must change together. Columns given no type are read as text, among
// them CANTCUOTAS, although it holds a count.
std::vector<RegistroBase::Columna> columnasValor()
{
    using Tipo = RegistroBase::Tipo;
    return {
        {.nombre = QStringLiteral("CODVALOR"), .clave = true},
        {.nombre = QStringLiteral("SUCVALOR"), .clave = true},
        {.nombre = QStringLiteral("NROVALOR"), .clave = true},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("FECHA"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("CODIGO")},
        {.nombre = QStringLiteral("CASA")},
        {.nombre = QStringLiteral("NUMERO")},
        {.nombre = QStringLiteral("LETRA")},
        {.nombre = QStringLiteral("RNG")},
        {.nombre = QStringLiteral("FECHASAL"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("CODIGOSAL")},
        {.nombre = QStringLiteral("CASASAL")},
        {.nombre = QStringLiteral("NUMEROSAL")},
        {.nombre = QStringLiteral("LETRASAL")},
        {.nombre = QStringLiteral("RNGSAL")},
        {.nombre = QStringLiteral("TALON")},
        {.nombre = QStringLiteral("BANCO")},
        {.nombre = QStringLiteral("CLEARING")},
        {.nombre = QStringLiteral("FVTO"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("CANTCUOTAS")},
        {.nombre = QStringLiteral("AUTORIZ")},
        {.nombre = QStringLiteral("IMPLOCAL"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("IMPEXTR"), .tipo = Tipo::Doble},
        {.nombre = QStringLiteral("COPORIGEN")},
        {.nombre = QStringLiteral("CTAORIGEN")},
        {.nombre = QStringLiteral("ORIGEN")},
        {.nombre = QStringLiteral("COPDESTINO")},
        {.nombre = QStringLiteral("CTADESTINO")},
        {.nombre = QStringLiteral("DESTINO")},
        {.nombre = QStringLiteral("FECDEN"), .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("CDE")},
        {.nombre = QStringLiteral("CODRECH")},
        {.nombre = QStringLiteral("CDT")},
        {.nombre = QStringLiteral("MONEDA")},
        {.nombre = QStringLiteral("NUMTARJ")},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("FECMODI"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMODI")},
        {.nombre = QStringLiteral("CUITFIRM")},
        {.nombre = QStringLiteral("FILLER")},
    };
}

} // namespace

// The two stamp columns are named by text, not by position, so renaming FECMODI or USRMODI in the
// list means renaming it here as well. FECALTA and USUARIO are not among the stamps given to the
// base class.
ClsValor::ClsValor()
    : RegistroBase(QStringLiteral("VALOR"), QStringLiteral("Valores"),
                   DescripcionTabla::Compartidas<columnasValor>(),
                   Sellos{.modificacion = QStringLiteral("FECMODI"),
                          .usuarioModificacion = QStringLiteral("USRMODI")})
{
}

QString ClsValor::TextoDeClave(const QStringList &claves) const
{
    // The parts keep the order of the key and are not padded or trimmed: "A", "1" and "25" give
    // "A-1-25".
    return claves.join(QLatin1Char('-'));
}

QString ClsValor::Aviso(bool existente, const QStringList &claves) const
{
    // Unlike the notices of service contracts, this one names the key, as in "Valor A-1-25
    // Inexistente."
    return QStringLiteral("Valor ") + TextoDeClave(claves) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

bool ClsValor::Leer(const QString &IDCodvalor, const QString &IDSucvalor, const QString &IDNrovalor,
                    bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDCodvalor, IDSucvalor, IDNrovalor}, MensajeInexistente, poClausula);
}

bool ClsValor::Existe(const QString &IDCodvalor, const QString &IDSucvalor,
                      const QString &IDNrovalor, bool MensajeExistente)
{
    return ExistePorClave({IDCodvalor, IDSucvalor, IDNrovalor}, MensajeExistente);
}

bool ClsValor::Eliminar(const QString &IDCodvalor, const QString &IDSucvalor,
                        const QString &IDNrovalor)
{
    return EliminarPorClave({IDCodvalor, IDSucvalor, IDNrovalor});
}

bool ClsValor::Depurar(const QDate &FechaDesde, const QDate &FechaHasta)
{
    // BETWEEN takes in both end dates, and a range whose start is later than its end matches
    // nothing. A row with a null CDE also stays, because in SQL comparing null with "C" is not
    // true. The state is bound as a parameter like the dates, and the rows go in one statement,
    // without the record checks of a deletion by key.
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" VALOR WHERE FECDEN BETWEEN ? AND ? AND CDE <> ? AND "
                                      "FECDEN IS NOT NULL"),
                   {FechaDesde, FechaHasta, QStringLiteral("C")},
                   QStringLiteral("Depurando Valores"));
}
