#include "RegistroBase.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QLocale>

namespace {

QDateTime fechaHoraDe(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString t = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

} // namespace

RegistroBase::RegistroBase(QString tabla, QString entidad, std::vector<Columna> columnas,
                           std::optional<Sellos> sellos)
    : m_tabla(std::move(tabla)), m_entidad(std::move(entidad)), m_columnas(std::move(columnas)),
      m_sellos(std::move(sellos)), m_valores(m_columnas.size())
{
    Limpiar();
    tomoFoto();
}

RegistroBase::~RegistroBase() = default;

QVariant RegistroBase::porDefecto(int columna) const
{
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return QString();
    case Tipo::Doble:
        return 0.0;
    case Tipo::Simple:
        return 0.0f;
    case Tipo::Fecha:
        return QDate();
    case Tipo::FechaHora:
        return QDateTime();
    }
    return {};
}

QVariant RegistroBase::convertido(int columna, const QVariant &v) const
{
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return v.toString();
    case Tipo::Doble:
        return v.toDouble();
    case Tipo::Simple:
        return v.toFloat();
    case Tipo::Fecha: {
        // Anything that is no date (0, empty, null) is the empty date.
        const QDateTime dt = fechaHoraDe(v);
        return dt.isValid() ? dt.date() : QDate();
    }
    case Tipo::FechaHora:
        return fechaHoraDe(v);
    }
    return {};
}

void RegistroBase::asigno(int columna, const QVariant &v)
{
    m_valores[static_cast<std::size_t>(columna)] = convertido(columna, v);
}

void RegistroBase::Limpiar()
{
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        m_valores[i] = porDefecto(static_cast<int>(i));
}

void RegistroBase::tomoFoto()
{
    m_leidos = m_valores;
    m_escritos = m_valores;
}

int RegistroBase::indiceDe(const QString &nombre) const
{
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        if (m_columnas[i].nombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QVariant RegistroBase::Propiedad(const QString &nombre) const
{
    const int i = indiceDe(nombre);
    if (i >= 0)
        return valor(i);
    m_error = ErrorBaseDatos{
        kPropiedadInexistente, QStringLiteral("La propiedad no existe"), m_tabla, {}, 0, {}, {}};
    return {};
}

bool RegistroBase::setPropiedad(const QString &nombre, const QVariant &v)
{
    const int i = indiceDe(nombre);
    if (i < 0) {
        m_error = ErrorBaseDatos{kPropiedadInexistente,
                                 QStringLiteral("La propiedad no existe"),
                                 m_tabla,
                                 {},
                                 0,
                                 {},
                                 {}};
        return false;
    }
    asigno(i, v);
    return true;
}

QString RegistroBase::literal(int columna) const
{
    const QVariant v = valor(columna);
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return m_conexion->Comillas(v.toString());
    case Tipo::Doble:
        return Dialecto::NumeroSql(v.toDouble());
    case Tipo::Simple:
        return Dialecto::NumeroSql(v.toFloat(), true);
    case Tipo::Fecha:
        return m_conexion->Fecha(v.toDate());
    case Tipo::FechaHora:
        return m_conexion->FechaHora(v.toDateTime());
    }
    return {};
}

QStringList RegistroBase::clavesEfectivas(const QStringList &ids) const
{
    QStringList claves;
    int k = 0;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        if (!m_columnas[i].clave)
            continue;
        const QString id = ids.value(k++);
        claves << (id.trimmed().isEmpty() ? textoDe(static_cast<int>(i)) : id);
    }
    return claves;
}

QString RegistroBase::condicion(const QStringList &claves) const
{
    QStringList partes;
    int k = 0;
    for (const Columna &c : m_columnas)
        if (c.clave)
            partes << c.nombre + QStringLiteral(" = ") + m_conexion->Comillas(claves.value(k++));
    return partes.join(QStringLiteral(" AND "));
}

QString RegistroBase::TextoDeClave(const QStringList &claves) const
{
    return claves.join(QStringLiteral(" - "));
}

void RegistroBase::informo(const QString &titulo, bool fatal)
{
    const ErrorBaseDatos &e = m_conexion->Error();
    QString texto;
    if (!m_conexion->MostrarErrores) {
        texto = QStringLiteral("Error Nº: ") + QString::number(e.Number) + QStringLiteral("\n\n") +
                e.Description + QStringLiteral("\n\n");
        if (!e.Source.isEmpty())
            texto += QStringLiteral("(Origen: ") + e.Source + QStringLiteral(")\n\n");
        Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
    }
    if (!m_conexion->ClaseServidora)
        RutinasBaseDatos::EnvioErrorPorMail(titulo, texto);
    if (fatal)
        RutinasBaseDatos::FinPorErrorFatal();
}

bool RegistroBase::abro(const QString &sentencia, const QString &titulo, Recordset &rst)
{
    const bool conFilas = m_conexion->OpenRecordset(sentencia, rst, m_conexion->TipoDeCursor,
                                                    m_conexion->UbicacionCursor, titulo);
    if (m_conexion->Fallo())
        informo(titulo, true);
    return conFilas && !m_conexion->Fallo();
}

bool RegistroBase::ejecuto(const QString &sentencia, const QString &titulo)
{
    if (m_conexion->Execute(sentencia, titulo))
        return true;
    informo(titulo, false);
    return false;
}

bool RegistroBase::LeerPorClave(const QStringList &ids, bool mensajeInexistente,
                                const QString &poClausula)
{
    const QString titulo = QStringLiteral("Leyendo ") + m_entidad;
    const QStringList claves = clavesEfectivas(ids);
    const QString sentencia = poClausula.trimmed().isEmpty()
                                  ? QStringLiteral("SELECT * FROM ") + m_tabla +
                                        QStringLiteral(" WHERE ") + condicion(claves)
                                  : poClausula;
    Recordset rst;
    if (!abro(sentencia, titulo, rst)) {
        if (mensajeInexistente && !m_conexion->Fallo())
            Dialogos::MsgBox(m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
                                 QStringLiteral(" Inexistente."),
                             Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    Limpiar();
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const Columna &c = m_columnas[i];
        const QVariant leido = rst.Fields(c.nombre);
        // A column the statement did not select, or a NULL number or date, keeps its default.
        if (!leido.isValid() || (leido.isNull() && c.tipo != Tipo::Texto))
            continue;
        if (c.tipo == Tipo::Texto) {
            const QString t = leido.toString();
            m_valores[i] =
                c.conservaBlancosIniciales ? Dialecto::SinBlancosFinales(t) : t.trimmed();
        } else {
            m_valores[i] = convertido(static_cast<int>(i), leido);
        }
    }
    tomoFoto();
    return true;
}

bool RegistroBase::ExistePorClave(const QStringList &ids, bool mensajeExistente)
{
    const QString titulo = QStringLiteral("Leyendo ") + m_entidad;
    const QStringList claves = clavesEfectivas(ids);
    QString primera;
    for (const Columna &c : m_columnas)
        if (c.clave) {
            primera = c.nombre;
            break;
        }
    Recordset rst;
    const bool existe = abro(QStringLiteral("SELECT ") + primera + QStringLiteral(" FROM ") +
                                 m_tabla + QStringLiteral(" WHERE ") + condicion(claves),
                             titulo, rst);
    if (existe && mensajeExistente)
        Dialogos::MsgBox(m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
                             QStringLiteral(" Existente."),
                         Dialogos::Icono::Exclamacion, titulo);
    return existe;
}

bool RegistroBase::EliminarPorClave(const QStringList &ids)
{
    return ejecuto(m_conexion->DeleteFrom + QLatin1Char(' ') + m_tabla + QStringLiteral(" WHERE ") +
                       condicion(clavesEfectivas(ids)),
                   QStringLiteral("Eliminando ") + m_entidad);
}

bool RegistroBase::distinto(int columna) const
{
    return distintoDe(columna, m_leidos);
}

bool RegistroBase::distintoDe(int columna, const std::vector<QVariant> &referencia) const
{
    const QVariant &a = m_valores[static_cast<std::size_t>(columna)];
    const QVariant &b = referencia[static_cast<std::size_t>(columna)];
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return a.toString() != b.toString();
    case Tipo::Doble:
        return a.toDouble() != b.toDouble();
    case Tipo::Simple:
        return a.toFloat() != b.toFloat();
    case Tipo::Fecha:
        return a.toDate() != b.toDate();
    case Tipo::FechaHora:
        return a.toDateTime() != b.toDateTime();
    }
    return false;
}

QString RegistroBase::textoAuditoria(int columna, const QVariant &v) const
{
    QLocale regional = QLocale::system();
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return v.toString();
    case Tipo::Doble:
        return regional.toString(v.toDouble(), 'g', 15);
    case Tipo::Simple:
        return regional.toString(static_cast<double>(v.toFloat()), 'g', 7);
    case Tipo::Fecha:
        return regional.toString(v.toDate(), QLocale::ShortFormat);
    case Tipo::FechaHora:
        return regional.toString(v.toDateTime(), QLocale::ShortFormat);
    }
    return {};
}

QString RegistroBase::Diferencias() const
{
    QString texto;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const int c = static_cast<int>(i);
        if (distinto(c))
            texto += QStringLiteral(" ; ") + m_columnas[i].nombre + QStringLiteral(" = ") +
                     textoAuditoria(c, m_leidos[i]) + QStringLiteral(" - ") +
                     textoAuditoria(c, m_valores[i]);
    }
    return texto.mid(3);
}

bool RegistroBase::Grabar(const QString &opcion, const QString &poClausula)
{
    if (!poClausula.trimmed().isEmpty())
        return ejecuto(poClausula, m_entidad);

    const auto esSello = [&](const QString &nombre) {
        return m_sellos &&
               (nombre == m_sellos->alta || nombre == m_sellos->usuario ||
                nombre == m_sellos->modificacion || nombre == m_sellos->usuarioModificacion);
    };
    QString sentencia;
    QString titulo;
    if (opcion == QLatin1String("I")) {
        if (m_sellos) {
            setPropiedad(m_sellos->modificacion, QVariant());
            setPropiedad(m_sellos->usuarioModificacion, QString());
        }
        QStringList nombres;
        QStringList valores;
        for (std::size_t i = 0; i < m_columnas.size(); ++i) {
            const QString &nombre = m_columnas[i].nombre;
            nombres << nombre;
            if (m_sellos && nombre == m_sellos->alta)
                valores << m_conexion->FechaHoraNow();
            else if (m_sellos && nombre == m_sellos->usuario)
                valores << m_conexion->Comillas(m_conexion->AppUserLoggin);
            else if (m_sellos &&
                     (nombre == m_sellos->modificacion || nombre == m_sellos->usuarioModificacion))
                valores << QStringLiteral("NULL");
            else
                valores << literal(static_cast<int>(i));
        }
        sentencia = QStringLiteral("INSERT INTO ") + m_tabla + QStringLiteral(" (") +
                    nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                    valores.join(QLatin1Char(',')) + QLatin1Char(')');
        titulo = QStringLiteral("Insertando ") + m_entidad;
        tomoFoto();
    } else if (opcion == QLatin1String("U")) {
        QString cambios;
        QStringList claves;
        for (std::size_t i = 0; i < m_columnas.size(); ++i) {
            const Columna &c = m_columnas[i];
            if (c.clave) {
                claves << textoDe(static_cast<int>(i));
                continue;
            }
            const int col = static_cast<int>(i);
            if (!esSello(c.nombre) && (distinto(col) || distintoDe(col, m_escritos)))
                cambios +=
                    QLatin1Char(',') + c.nombre + QLatin1Char('=') + literal(static_cast<int>(i));
        }
        if (cambios.isEmpty())
            return true;
        if (m_sellos)
            cambios += QLatin1Char(',') + m_sellos->usuarioModificacion + QLatin1Char('=') +
                       m_conexion->Comillas(m_conexion->AppUserLoggin) + QLatin1Char(',') +
                       m_sellos->modificacion + QLatin1Char('=') + m_conexion->FechaHoraNow();
        sentencia = QStringLiteral("UPDATE ") + m_tabla + QStringLiteral(" SET ") + cambios.mid(1) +
                    QStringLiteral(" WHERE ") + condicion(claves);
        if (!ejecuto(sentencia, QStringLiteral("Actualizando ") + m_entidad))
            return false;
        m_escritos = m_valores;
        return true;
    } else {
        return true;
    }
    return ejecuto(sentencia, titulo);
}
