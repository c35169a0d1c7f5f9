/*
 * Gives the tables of an import order version their common key, the text of that key for warnings,
 * and the deletion of a whole version. LineaOrdenImportacion adds the line number as a fourth key
 * part for reading and existence, and inherits the deletion unchanged, so Eliminar on a line
 * record removes all the lines of the version and not just one.
 */
#include "RegistroOrdenImportacion.h"

#include "RutinasBaseDatos.h"
#include "clsConexion.h"

RegistroOrdenImportacion::RegistroOrdenImportacion(QString tabla, QString entidad,
                                                   std::shared_ptr<const Descripcion> descripcion)
    : RegistroBase(std::move(tabla), std::move(entidad), std::move(descripcion))
{
}

// These must open each table's description, in this order: the accessors read ORDENIMP, SECUENCIA
// and HISTORICO at 0, 1 and 2, and a line's ITEM at 3.
std::vector<DescripcionTabla::Campo> RegistroOrdenImportacion::CamposDeVersion()
{
    return {{.nombre = QStringLiteral("ORDENIMP"), .largo = 8, .clave = true},
            {.nombre = QStringLiteral("SECUENCIA"), .largo = 2, .clave = true},
            {.nombre = QStringLiteral("HISTORICO"), .largo = 2, .clave = true}};
}

// Joins as many parts as it is given, three for a version or four for a line. An empty part still
// leaves its hyphen.
QString RegistroOrdenImportacion::TextoDeClave(const QStringList &claves) const
{
    return claves.join(QLatin1Char('-'));
}

bool RegistroOrdenImportacion::Eliminar(const QString &IDOrden, const QString &IDSecuencia,
                                        const QString &IDHistorico)
{
    // Resolved before the statement is built, so the record's own key can complete a partial call.
    // The three values then follow the order of the placeholders in the WHERE.
    const QStringList claves = clavesEfectivas({IDOrden, IDSecuencia, IDHistorico});
    QVariantList valores;
    for (int k = 0; k < 3; ++k)
        valores << RutinasBaseDatos::ValorTexto(claves.value(k));
    // A version may have no rows of this table at all.
    return ejecuto(ConexionActiva()->DeleteFrom + QLatin1Char(' ') + tabla() +
                       QStringLiteral(" WHERE ORDENIMP = ? AND SECUENCIA = ? AND HISTORICO = ?"),
                   valores, Titulo(Operacion::Eliminar));
}

// `palabra` is kept apart from `entidad` because the warnings of a line start with it.
LineaOrdenImportacion::LineaOrdenImportacion(QString tabla, QString entidad, QString palabra,
                                             std::shared_ptr<const Descripcion> descripcion)
    : RegistroOrdenImportacion(std::move(tabla), std::move(entidad), std::move(descripcion)),
      m_palabra(std::move(palabra))
{
}

QString LineaOrdenImportacion::Aviso(bool existente, const QStringList &claves) const
{
    return m_palabra + QLatin1Char(' ') + TextoDeClave(claves) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

bool LineaOrdenImportacion::Leer(const QString &IDOrden, const QString &IDSecuencia,
                                 const QString &IDHistorico, const QString &IDItem,
                                 bool MensajeInexistente, const QString &poClausula)
{
    // The four parts go in key order, version first and line last; swapping two would compile,
    // since all are strings.
    return LeerPorClave({IDOrden, IDSecuencia, IDHistorico, IDItem}, MensajeInexistente,
                        poClausula);
}

bool LineaOrdenImportacion::Existe(const QString &IDOrden, const QString &IDSecuencia,
                                   const QString &IDHistorico, const QString &IDItem,
                                   bool MensajeExistente)
{
    return ExistePorClave({IDOrden, IDSecuencia, IDHistorico, IDItem}, MensajeExistente);
}
