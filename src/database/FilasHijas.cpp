#include "FilasHijas.h"

#include "GrabacionRegistro.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDateTime>
#include <QSet>

namespace {

using Tipo = FilasHijas::Tipo;

// A value as the database keeps it and a read gives it back: texts without their blanks at
// either end, no number as 0, no date as the empty date.
QVariant comoSeGuarda(Tipo tipo, const QVariant &v)
{
    switch (tipo) {
    case Tipo::Texto:
        return v.toString().trimmed();
    case Tipo::Doble:
    case Tipo::Simple:
        return v.toDouble();
    case Tipo::Entero:
        return v.toInt();
    case Tipo::Fecha:
        return v.toDate();
    case Tipo::FechaHora:
        return v.toDateTime();
    }
    return v;
}

// As it is bound to a statement: an empty text is NULL, as every writer of the program binds it.
QVariant enlazado(Tipo tipo, const QVariant &v)
{
    if (tipo == Tipo::Texto)
        return RutinasBaseDatos::ValorTexto(v.toString());
    return v;
}

} // namespace

FilasHijas::FilasHijas(QString tabla, std::vector<Columna> padre, std::vector<Columna> clave,
                       std::vector<Columna> datos, std::vector<std::pair<QString, QVariant>> fijas)
    : m_tabla(std::move(tabla)), m_padre(std::move(padre)), m_columnas(std::move(clave)),
      m_claves(qsizetype(m_columnas.size())), m_fijas(std::move(fijas))
{
    m_columnas.insert(m_columnas.end(), datos.begin(), datos.end());
}

const FilasHijas::Columna &FilasHijas::columna(qsizetype i) const
{
    return m_columnas[std::size_t(i)];
}

FilasHijas::Fila FilasHijas::normalizada(const Fila &fila) const
{
    Fila n;
    for (qsizetype i = 0; i < qsizetype(m_columnas.size()); ++i)
        n << comoSeGuarda(columna(i).tipo, fila.value(i));
    return n;
}

QString FilasHijas::claveDe(const Fila &fila) const
{
    // The database compares texts without regard to case, and so do the rows of a record.
    QStringList partes;
    for (qsizetype i = 0; i < m_claves; ++i)
        partes << fila.value(i).toString().toUpper();
    return partes.join(QChar(0x1F));
}

bool FilasHijas::mismosDatos(const Fila &a, const Fila &b) const
{
    for (qsizetype i = m_claves; i < qsizetype(m_columnas.size()); ++i)
        if (a.value(i) != b.value(i))
            return false;
    return true;
}

bool FilasHijas::Leo(clsConexion &cn, const QVariantList &padre)
{
    m_leidas.clear();
    QStringList nombres;
    for (const Columna &c : m_columnas)
        nombres << c.nombre;
    QStringList condiciones;
    QVariantList valores;
    for (std::size_t i = 0; i < m_padre.size(); ++i) {
        condiciones << m_padre[i].nombre + QStringLiteral(" = ?");
        valores << enlazado(m_padre[i].tipo,
                            comoSeGuarda(m_padre[i].tipo, padre.value(qsizetype(i))));
    }
    const QString sentencia =
        QStringLiteral("SELECT ") + nombres.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
        m_tabla + QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND ")) +
        QStringLiteral(" ORDER BY ") + nombres.mid(0, m_claves).join(QLatin1Char(','));
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn) == 0)
        return !cn.Fallo();
    for (; !rst.Eof(); rst.MoveNext()) {
        Fila f;
        for (const Columna &c : m_columnas)
            f << rst.Fields(c.nombre);
        m_leidas << normalizada(f);
    }
    return true;
}

void FilasHijas::Supongo(const QList<Fila> &filas)
{
    m_leidas.clear();
    for (const Fila &f : filas)
        m_leidas << normalizada(f);
}

QString FilasHijas::donde(const QVariantList &padre, const Fila &fila, QVariantList &valores) const
{
    QStringList condiciones;
    for (std::size_t i = 0; i < m_padre.size(); ++i) {
        condiciones << m_padre[i].nombre + QStringLiteral(" = ?");
        valores << enlazado(m_padre[i].tipo,
                            comoSeGuarda(m_padre[i].tipo, padre.value(qsizetype(i))));
    }
    for (qsizetype i = 0; i < m_claves; ++i) {
        condiciones << columna(i).nombre + QStringLiteral(" = ?");
        valores << enlazado(columna(i).tipo, fila.value(i));
    }
    return condiciones.join(QStringLiteral(" AND "));
}

QString FilasHijas::comoEra(const Fila &fila, QVariantList &valores) const
{
    QString condiciones;
    for (qsizetype i = m_claves; i < qsizetype(m_columnas.size()); ++i) {
        const Columna &c = columna(i);
        condiciones +=
            QStringLiteral(" AND ") +
            RegistroBase::ComoSeLeyo({.nombre = c.nombre, .tipo = c.tipo}, fila.value(i), valores);
    }
    return condiciones;
}

bool FilasHijas::cambioAjeno(clsConexion &cn, const QString &titulo, const QString &sentencia) const
{
    // Inside a save the save tells the user, naming the record; elsewhere the connection does.
    if (!GrabacionRegistro::AvisoCambioAjeno(cn, titulo, sentencia))
        cn.InformoFilaCambiada(titulo, sentencia);
    return false;
}

std::optional<FilasHijas::Fila> FilasHijas::hallada(clsConexion &cn, const QVariantList &padre,
                                                    const Fila &fila, const QString &titulo) const
{
    QStringList nombres;
    for (const Columna &c : m_columnas)
        nombres << c.nombre;
    QVariantList valores;
    const QString consulta = QStringLiteral("SELECT ") + nombres.join(QLatin1Char(',')) +
                             QStringLiteral(" FROM ") + m_tabla + QStringLiteral(" WHERE ") +
                             donde(padre, fila, valores);
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(rst, consulta, valores, cn, titulo) == 0)
        return std::nullopt;
    Fila leida;
    for (const Columna &c : m_columnas)
        leida << rst.Fields(c.nombre);
    return normalizada(leida);
}

bool FilasHijas::Grabo(clsConexion &cn, const QVariantList &padre, const QList<Fila> &filas,
                       const QString &titulo)
{
    QList<Fila> nuevas;
    QSet<QString> vistas;
    for (const Fila &f : filas) {
        const Fila n = normalizada(f);
        if (!vistas.contains(claveDe(n))) {
            vistas.insert(claveDe(n));
            nuevas << n;
        }
    }
    QHash<QString, const Fila *> leidas;
    for (const Fila &f : m_leidas)
        leidas.insert(claveDe(f), &f);

    // Rows the window took away: each deleted only while it is as it was read.
    for (const Fila &f : m_leidas) {
        if (vistas.contains(claveDe(f)))
            continue;
        QVariantList valores;
        QString sentencia = cn.DeleteFrom + QLatin1Char(' ') + m_tabla + QStringLiteral(" WHERE ") +
                            donde(padre, f, valores);
        sentencia += comoEra(f, valores);
        qint32 afectados = 0;
        if (!RutinasBaseDatos::EjecutoContando(sentencia, valores, cn, titulo, afectados))
            return false;
        // Gone already is what the window wanted; still there with other values is not.
        if (afectados == 0 && hallada(cn, padre, f, titulo))
            return cambioAjeno(cn, titulo, sentencia);
        if (cn.Fallo())
            return false;
    }
    for (const Fila &n : nuevas) {
        const auto leida = leidas.constFind(claveDe(n));
        if (leida != leidas.constEnd()) {
            // A row the window kept: written only when it changed it, over the row as read.
            if (mismosDatos(**leida, n))
                continue;
            QStringList asignaciones;
            QVariantList valores;
            for (qsizetype i = m_claves; i < qsizetype(m_columnas.size()); ++i) {
                asignaciones << columna(i).nombre + QStringLiteral("=?");
                valores << enlazado(columna(i).tipo, n.value(i));
            }
            QString sentencia = QStringLiteral("UPDATE ") + m_tabla + QStringLiteral(" SET ") +
                                asignaciones.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
                                donde(padre, n, valores);
            sentencia += comoEra(**leida, valores);
            qint32 afectados = 0;
            if (!RutinasBaseDatos::EjecutoContando(sentencia, valores, cn, titulo, afectados))
                return false;
            // Another workstation that left it as this one would is no change undone.
            if (afectados == 0) {
                const auto ahora = hallada(cn, padre, n, titulo);
                if (cn.Fallo())
                    return false;
                if (!ahora || !mismosDatos(*ahora, n))
                    return cambioAjeno(cn, titulo, sentencia);
            }
            continue;
        }
        // A row the window added: another workstation may have added it meanwhile; with the
        // same values both meant the same, with others the save cannot choose between them.
        if (const auto otra = hallada(cn, padre, n, titulo)) {
            if (mismosDatos(*otra, n))
                continue;
            return cambioAjeno(cn, titulo, m_tabla);
        }
        if (cn.Fallo())
            return false;
        QStringList columnas;
        QVariantList valores;
        for (std::size_t i = 0; i < m_padre.size(); ++i) {
            columnas << m_padre[i].nombre;
            valores << enlazado(m_padre[i].tipo,
                                comoSeGuarda(m_padre[i].tipo, padre.value(qsizetype(i))));
        }
        for (qsizetype i = 0; i < qsizetype(m_columnas.size()); ++i) {
            columnas << columna(i).nombre;
            valores << enlazado(columna(i).tipo, n.value(i));
        }
        for (const auto &[nombre, valor] : m_fijas) {
            columnas << nombre;
            valores << valor;
        }
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("INSERT INTO ") + m_tabla + QStringLiteral(" (") +
                    columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                    QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                    QLatin1Char(')'),
                valores, cn, titulo))
            return false;
    }
    m_leidas = nuevas;
    return true;
}
